/*
 * Builds each analytics record as text and hands it to the Java side within the same call. An
 * event method gathers its own lines in a TrackLines, and of_send puts the common block in front
 * of them and passes the joined text on. That block is read from the game manager, the player
 * profile and the tracker's own fields at the moment of sending, so a caller has to update those
 * before it tracks an event. Finished levels, booster uses and coin spending also raise counters
 * once their record is sent.
 */
#include "core/EventTracker.h"

#include "core/BrimoManager.h"
#include "core/PFJava.h"
#include "level/LevelTargets.h"
#include "progress/BoosterItem.h"
#include "progress/CompetitionState.h"
#include "progress/PlayerProfile.h"
#include "progress/SnowmanTask.h"
#include "progress/WinStreakEvent.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <utility>

namespace {

constexpr const char* kPurchaseSeparator = "+:::::+";
constexpr std::size_t kAdPieces = 5;
constexpr std::size_t kPurchasePieces = 3;
// Ad messages carry their value in millionths.
constexpr float kAdValueUnit = 1000000.0f;

// The boosters whose owned counts every record reports, by line name.
constexpr std::array<std::pair<const char*, const char*>, 6> kBoosterLines = {{
    {"tool_hammer_left", "hammer"},
    {"tool_bomb_left", "bomb"},
    {"tool_same_left", "same"},
    {"tool_beforelineline_left", "beforelineline"},
    {"tool_beforebombbomb_left", "beforebombbomb"},
    {"tool_beforesame_left", "beforesame"},
}};

// The level counters reported while a level's targets exist, by line name.
constexpr std::array<std::pair<const char*, TargetSlot>, 14> kLevelCountLines = {{
    {"level_count_color_0", TargetSlot::count_s0},
    {"level_count_color_1", TargetSlot(int(TargetSlot::count_s0) + 1)},
    {"level_count_color_2", TargetSlot(int(TargetSlot::count_s0) + 2)},
    {"level_count_color_3", TargetSlot(int(TargetSlot::count_s0) + 3)},
    {"level_count_color_4", TargetSlot(int(TargetSlot::count_s0) + 4)},
    {"level_count_color_5", TargetSlot(int(TargetSlot::count_s0) + 5)},
    {"level_count_same", TargetSlot::count_same},
    {"level_count_fish", TargetSlot::count_fish},
    {"level_count_bomb", TargetSlot::count_bomb},
    {"level_count_line", TargetSlot::count_line},
    {"level_count_same_same", TargetSlot::count_same_same},
    {"level_count_same_line", TargetSlot::count_same_line},
    {"level_count_same_bomb", TargetSlot::count_same_bomb},
    {"level_count_same_fish", TargetSlot::count_fish_same},
}};

// Builds a record's lines in order.
class TrackLines {
public:
    // Returns the builder itself so that calls chain; lines stand in the record in the order of
    // the calls.
    template <class T> TrackLines& add(const std::string& name, const T& value) {
        text_ += PF::create_track_line(name, value);
        return *this;
    }
    // The reference is valid only while the builder lives. A temporary builder passed straight to
    // of_send lasts until that whole statement ends, so its text outlives the call.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A booster the profile has no item for is reported as 0, so its line is still written.
std::int64_t owned_count(PlayerProfile& profile, const char* booster) {
    const BoosterItem* item = profile.of_get_magic(booster);
    return item ? item->count : 0;
}

// The ad value in whole units as a 32-bit float; a value beyond the float range is held at
// its end, since narrowing it would be undefined (the parse gives no infinity or NaN).
float ad_value(const std::string& micro_units) {
    // The clamp has to come before the cast, while the value is still a double. A text of
    // "2500000" passes it unchanged and gives 2.5 after the division.
    const double value = std::clamp<double>(PF::to_double(micro_units), -FLT_MAX, FLT_MAX);
    return static_cast<float>(value) / kAdValueUnit;
}

// A kind other than these two still gets a record, under the event name "none".
const char* ad_event(const std::string& kind) {
    if (kind == "ON_AD_CLICK") return "ad_click";
    if (kind == "ON_AD_SHOW") return "ad_show";
    return "none";
}

} // namespace

std::string EventTracker::of_get_pub_string(const std::string& event) const {
    // The profile, and the three activity objects read further down, are used without a null
    // check, so they must exist before the first event is sent.
    PlayerProfile& profile = *g->player_profile;
    profile.of_regenerate_lives();
    TrackLines lines;
    lines.add("u_event", event)
        .add("__store", "Google Play")
        .add("install_date", install_date)
        .add("install_version_name", install_version)
        .add("u_model", g->mode)
        .add("u_level", std::int64_t{g->current_level})
        .add("u_page", page)
        .add("max_level", max_level)
        .add("life_count", profile.lives)
        .add("user_tracktoken", track_token)
        .add("user_network", network)
        .add("user_campaign", campaign)
        .add("user_adgroup", ad_group)
        .add("user_creative", creative)
        .add("money1_count", profile.money1)
        .add("money2_count", profile.money2);
    // Written as a constant 0, so these four lines are present in every record.
    for (const char* unused : {"money3_count", "money4_count", "money5_count", "money6_count"})
        lines.add(unused, 0);
    for (const auto& [name, booster] : kBoosterLines)
        lines.add(name, owned_count(profile, booster));
    // These lines go into every record, whichever event it is, with the values the manager and the
    // tracker hold at that moment.
    lines.add("activity_treasure", g->win_streak->is_active())
        .add("activity_littlebuilding", g->snowman_task->can_build())
        .add("activity_ranking", g->competition->is_running())
        .add("level_timestamp", g->level_start_time)
        .add("level_move_used", g->moves_used)
        .add("level_move_left", g->moves_left)
        .add("level_move_total", g->moves_total)
        .add("level_second_used", level_seconds)
        .add("level_time_used", g->time_used)
        .add("level_time_total", g->time_total)
        .add("level_tools_used", level_tools_used)
        .add("level_goon_count", g->continues_this_level);
    // Without targets the level counter lines are left out altogether, not sent as 0. The six
    // colour lines rely on the colour slots being consecutive from count_s0.
    if (const LevelTargets* targets = g->level_targets)
        for (const auto& [name, slot] : kLevelCountLines)
            lines.add(name, targets->of_get(slot));
    return lines.text();
}

// The common block is built anew for each event, so two records sent in a row can differ in lives
// or counts.
void EventTracker::of_send(const std::string& event, const std::string& lines) const {
    PFJava::of_satcic_ostrel_track(of_get_pub_string(event) + lines);
}

void EventTracker::of_track_level_start() const {
    of_send("level_start");
}

void EventTracker::of_track_level_succ() const {
    of_send("level_succ");
    of_count_level_played();
}

// A failed level counts as played just like a won one, while a retry or an exit does not. If this
// call raises the total from 4 to 5 within 86400 seconds of the first open, the token
// "day1_level_played_5" follows the record.
void EventTracker::of_track_level_fail() const {
    of_send("level_fail");
    of_count_level_played();
}

void EventTracker::of_track_level_retry() const {
    of_send("level_retry");
}

void EventTracker::of_track_level_exit() const {
    of_send("level_exit");
}

// One call stands for one use, hence the fixed count of 1. When the call comes through
// of_add_magic_used, the name has already been appended to level_tools_used, so the common block
// of this record includes it.
void EventTracker::of_track_magic_use(const std::string& name) const {
    of_send("tool_use", TrackLines().add("tool_name", name).add("tool_use_count", 1).text());
    g->of_adjust_event_time("n_use_magic");
}

int EventTracker::of_track_ad(const std::string& message) const {
    const std::vector<std::string> pieces = PF::spilt(message, ":");
    // Too short a message is dropped before anything is sent. Five pieces give a record without a
    // value line, a sixth adds "ad_value", and pieces beyond that are ignored.
    if (pieces.size() < kAdPieces) return 0;
    TrackLines lines;
    lines.add("ad_pid", pieces[1])
        .add("ad_adtype", pieces[2])
        .add("ad_adnet", pieces[3])
        .add("ad_page", pieces[4]);
    if (pieces.size() > kAdPieces) lines.add("ad_value", ad_value(pieces[5]));
    of_send(ad_event(pieces[0]), lines.text());
    return 1;
}

int EventTracker::of_track_purchase_verified(const std::string& message) const {
    const std::vector<std::string> pieces = PF::spilt(message, kPurchaseSeparator);
    // Pieces after the third are ignored; with fewer, no record is sent.
    if (pieces.size() < kPurchasePieces) return 0;
    of_send("purchase_succ", TrackLines()
                                 .add("purchase_good_id", pieces[0])
                                 .add("purchase_order_id", pieces[1])
                                 .add("purchase_price", pieces[2])
                                 .text());
    return 1;
}

// The reason is fixed here and the tool is named on its own line, with "tool_add_count" written as
// 1 whatever count is passed. In of_track_money2_use the caller gives the reason instead.
void EventTracker::of_track_money1_use(const std::string& tool_name, std::int64_t /*count*/,
                                       std::int64_t amount) const {
    of_send("money1_use", TrackLines()
                              .add("money_use_reason", "buytool")
                              .add("money1_use", amount)
                              .add("tool_name", tool_name)
                              .add("tool_add_count", 1)
                              .text());
    g->of_adjust_event_time("n_use_coin");
}

void EventTracker::of_track_money2_use(std::int64_t amount, const std::string& reason) const {
    of_send("money2_use",
            TrackLines().add("money_use_reason", reason).add("money2_use", amount).text());
}

void EventTracker::of_track_function_event(const std::string& name) const {
    of_send("function_event", TrackLines().add("u_function", name).text());
}

void EventTracker::of_track_error_event(const std::string& info) const {
    of_send("error_event", TrackLines().add("error_info", info).text());
}
