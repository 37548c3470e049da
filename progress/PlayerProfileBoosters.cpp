/*
 * Prepares the boosters and the role charge for a level, and spends and counts boosters during
 * play. of_set_level_config resets each booster from the level text and then sets the charge
 * through of_init_magic_charge. of_use_magic takes one from the stock, saves, and passes the name
 * on to the use counts, which live in files of their own and not in the profile. When a count
 * reaches a milestone, a name built from it goes to the Java side and into a list of names already
 * sent.
 */
#include "progress/PlayerProfile.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/PFJava.h"
#include "core/RandomSource.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kDefaultOffered = "beforelineline,beforesame,beforebombbomb";
constexpr const char* kDefaultUsable = "hammer,bomb";
constexpr int kDefaultChargeNeed = 150;
constexpr int kDefaultChargeTool = 5;
constexpr int kDefaultChargePrice = 100;
constexpr int kLastChargeColor = 7;
constexpr int kAnyColor = 8;

// Use counts and the milestones already sent, in the writable directory.
constexpr const char* kBeforeUseFile = "qqq_vvv_kkk_magic_use_before";
constexpr const char* kGameUseFile = "qqq_vvv_kkk_magic_use_game";
constexpr const char* kSentMilestonesFile = "qqq_vvv_kkk_magic_use_already_track";

// An empty list gives the fallback too, so a level cannot offer no boosters by leaving the value
// empty.
std::string listed_or(const std::string& text, const char* key, const char* fallback) {
    std::string list = PF::key_format(text, key);
    return list.empty() ? fallback : list;
}

// The tools a full charge may give: the line, bomb and colour specials (3 is no tool of its
// own and gives the colour bomb).
bool is_charge_tool(int tool) {
    return tool >= 1 && tool <= 7 && tool != 3;
}

} // namespace

BoosterItem* PlayerProfile::of_get_magic(const std::string& name) {
    if (BoosterItem* found = of_find_magic(name)) return found;
    return magics.empty() ? nullptr : &magics.front();
}

BoosterItem* PlayerProfile::of_find_magic(const std::string& name) {
    auto found = std::find_if(magics.begin(), magics.end(),
                              [&name](const BoosterItem& item) { return item.name == name; });
    // Points into magics, so it holds only as long as the list does not change size.
    return found == magics.end() ? nullptr : &*found;
}

// The lists are searched as plain text, so "bomb" and "same" also count as listed by
// "beforebombbomb" and "beforesame", as the level files expect.
void PlayerProfile::of_set_level_config(const std::string& level_text) {
    const std::string offered = listed_or(level_text, "magic_select", kDefaultOffered);
    const std::string usable = listed_or(level_text, "magic_gaming", kDefaultUsable);
    for (BoosterItem& item : magics) {
        item.selected = false;
        item.widget = nullptr; // the node belonged to the previous level's layout
        item.offered = offered.find(item.name) != std::string::npos;
        item.usable = usable.find(item.name) != std::string::npos;
    }
    of_init_magic_charge(level_text);
}

void PlayerProfile::of_init_magic_charge(const std::string& level_text) {
    auto number = [&level_text](const char* key) { return PF::to_int(PF::key(level_text, key)); };
    // Only the exact text "false" turns the charge off; any other value leaves it on.
    charge_on = PF::key_format(level_text, "magic_charge_use") != "false";
    charge_need = number("magic_charge_need");
    charge_tool = number("magic_charge_tool");
    charge_price = number("magic_charge_price");
    if (!PF::key(level_text, "magic_charge_color").empty()) {
        charge_color = number("magic_charge_color");
    } else {
        // With no colour given, one is drawn among the level's colours: a color_count of 5 draws
        // from 0 to 4, and a count below 3 is taken as 3.
        charge_color = RandomSource::next_below(std::clamp(number("color_count"), 3, 8));
    }
    charge_now = 0;
    if (charge_need <= 0) charge_need = kDefaultChargeNeed;
    if (!is_charge_tool(charge_tool)) charge_tool = kDefaultChargeTool;
    if (charge_price <= 0) charge_price = kDefaultChargePrice;
    // This clamp has to come before the next line, because kAnyColor is 8 and would be cut to 7.
    charge_color = std::clamp(charge_color, 0, kLastChargeColor);
    if (charge_tool == 5 || charge_tool == 7) charge_color = kAnyColor;
}

int PlayerProfile::of_use_magic(const std::string& name) {
    BoosterItem* item = of_get_magic(name);
    if (!item || item->count <= 0) return 0;
    --item->count;
    of_save();
    g->tracker->of_add_magic_used(name);
    of_add_after_use_tool(name);
    return 1;
}

bool PlayerProfile::is_any_magic_selected() const {
    return std::any_of(magics.begin(), magics.end(),
                       [](const BoosterItem& item) { return item.selected && item.usable; });
}

void PlayerProfile::of_add_after_use_tool(const std::string& name) {
    const bool before =
        name == "beforesame" || name == "beforebombbomb" || name == "beforelineline";
    const bool game = name == "hammer" || name == "bomb";
    if (!before && !game) return;
    const std::int64_t count =
        EventTracker::of_raise_counter_file(before ? kBeforeUseFile : kGameUseFile);
    if (before) {
        of_track_after_use_tool_before(count);
    } else {
        of_track_after_use_tool_game(count);
    }
}

void PlayerProfile::of_track_after_use_tool_before(std::int64_t count) {
    // The two prefixes keep the milestones of both counts apart in the one shared file.
    of_track_use_milestone("front_tool_ck", count);
}

void PlayerProfile::of_track_after_use_tool_game(std::int64_t count) {
    of_track_use_milestone("level_tool_ck", count);
}

// The milestone a use count has reached is sent to the Java side once ever; the file lists
// those already sent.
void PlayerProfile::of_track_use_milestone(const char* prefix, std::int64_t count) {
    // Highest first, so the search stops at the largest milestone reached: a count of 23 gives 20,
    // and a jump from 4 to 12 would send 10 and not 5.
    constexpr std::int64_t kMilestones[] = {50, 20, 10, 5};
    const auto* reached = std::find_if(std::begin(kMilestones), std::end(kMilestones),
                                       [count](std::int64_t step) { return count >= step; });
    if (reached == std::end(kMilestones)) return;
    const std::string name = prefix + PF::tostring(*reached);
    std::vector<std::string> sent = PF::spilt(PF::read_string(kSentMilestonesFile), ";");
    // Whole names are compared, so an entry ending in 50 does not hide the one ending in 5. Later
    // uses find the same milestone again and stop here.
    if (std::find(sent.begin(), sent.end(), name) != sent.end()) return;
    PFJava::of_adjust_track(name);
    sent.push_back(name);
    std::string list;
    // Each name is written with a semicolon after it, so splitting the list can leave an empty
    // part at the end; dropping it keeps stray separators from piling up.
    for (const std::string& each : sent)
        if (!each.empty()) list += each + ";";
    PF::write_string(kSentMilestonesFile, list);
}
