#include "core/EventTracker.h"

#include "core/BrimoManager.h"
#include "core/PFJava.h"
#include "core/Saturating.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr const char* kVersionWhenMissing = "1.001.5066";
constexpr const char* kAdjustSeparator = "+:::::+";
constexpr std::size_t kAdjustPieces = 5;
constexpr const char* kLevelsPlayedTotalFile = "adjust_level_played_total";
constexpr const char* kLevelsPlayedTodayFile = "today_level_played_";
constexpr const char* kContinueCountFile = "qvk_goon_count_save_file_001";
// The first-day token counts only within this many seconds of the first open.
constexpr std::int64_t kFirstDaySeconds = 86400;
constexpr int kTokenEvery = 5;
constexpr std::array<int, 4> kContinueMilestones = {5, 10, 20, 50};

constexpr const char* kMaxLevelKey = "_qqq_vvv_kkk_item_0749";
constexpr const char* kLastLevelKey = "_qqq_vvv_kkk_item_0750";

// The ten text fields of the state file, in the order they are saved.
struct TextField {
    const char* key;
    std::string EventTracker::*field;
};
constexpr std::array<TextField, 10> kTextFields = {{
    {"_qqq_vvv_kkk_item_0717", &EventTracker::mode},
    {"_qqq_vvv_kkk_item_0751", &EventTracker::sub_mode},
    {"_qqq_vvv_kkk_item_0752", &EventTracker::track_token},
    {"_qqq_vvv_kkk_item_0753", &EventTracker::network},
    {"_qqq_vvv_kkk_item_0754", &EventTracker::campaign},
    {"_qqq_vvv_kkk_item_0755", &EventTracker::ad_group},
    {"_qqq_vvv_kkk_item_0756", &EventTracker::creative},
    {"_qqq_vvv_kkk_item_0757", &EventTracker::install_date},
    {"_qqq_vvv_kkk_item_0758", &EventTracker::install_version},
    {"_qqq_vvv_kkk_item_0762", &EventTracker::first_open_time},
}};

// The attribution fields, in the order the Java side's answer lists them.
constexpr std::array<std::string EventTracker::*, kAdjustPieces> kAdjustFields = {
    &EventTracker::track_token, &EventTracker::network, &EventTracker::campaign,
    &EventTracker::ad_group, &EventTracker::creative};

// A text as the state file can hold it: up to its first NUL (where the writer stops) and
// without line breaks or the file's tags, so that it reads back as it was saved.
std::string stored_text(const std::string& text) {
    return PF::of_plain_field(text.substr(0, text.find('\0')));
}

std::int64_t now_seconds() {
    return plat::Stage::get().clock().whole_seconds();
}

} // namespace

void EventTracker::of_load() {
    const std::string text = PF::read_string(kFileName);
    max_level = PF::to_int64(PF::key(text, kMaxLevelKey));
    last_level = PF::to_int64(PF::key(text, kLastLevelKey));
    for (const TextField& entry : kTextFields)
        this->*entry.field = stored_text(PF::key_format(text, entry.key));
    if (first_open_time.empty()) first_open_time = PF::tostring(now_seconds());
    if (!install_date.empty() && !install_version.empty()) return;
    install_date = PF::tostring(g->of_today_number());
    // The version is stored in the state file, so it may not carry the file's tags.
    install_version = PF::of_plain_field(PFJava::of_static_app_version_name(kVersionWhenMissing));
    of_save();
}

void EventTracker::of_save() const {
    std::string text = PF::create_key(kMaxLevelKey, max_level);
    text += PF::create_key(kLastLevelKey, last_level);
    for (const TextField& entry : kTextFields)
        text += PF::create_key(entry.key, this->*entry.field);
    PF::write_string(kFileName, text);
}

void EventTracker::of_set_level_start() {
    if (g->mode == "001") max_level = std::max<std::int64_t>(max_level, g->current_level);
    last_level = g->current_level;
    mode = g->mode;
    sub_mode = g->mode_copy;
    of_save();
    level_seconds = 0;
    level_tools_used.clear();
}

// The answer comes from outside; its pieces are stored in the state file and written into
// every record, so they may carry neither line breaks nor the file's or the record's marks.
void EventTracker::of_set_adjust_user_info(const std::string& message) {
    const std::vector<std::string> pieces = PF::spilt(message, kAdjustSeparator);
    if (pieces.size() < kAdjustPieces) return;
    for (std::size_t i = 0; i < kAdjustPieces; ++i)
        this->*kAdjustFields[i] = stored_text(pieces[i]);
    of_save();
}

void EventTracker::of_add_magic_used(const std::string& name) {
    level_tools_used += name + ",";
    of_track_magic_use(name);
}

std::int64_t EventTracker::of_raise_counter_file(const std::string& name) {
    const std::int64_t count = PSat::add(PF::to_int64(PF::read_string(name)), 1);
    PF::write_string(name, PF::tostring(count));
    return count;
}

void EventTracker::of_count_level_played() const {
    const std::int64_t day = g->of_today_number();
    const std::int64_t total = of_raise_counter_file(kLevelsPlayedTotalFile);
    const std::int64_t today = of_raise_counter_file(kLevelsPlayedTodayFile + PF::tostring(day));
    const std::int64_t since_first_open = PSat::sub(now_seconds(), PF::to_int64(first_open_time));
    if (total % kTokenEvery == 0 && since_first_open <= kFirstDaySeconds)
        PFJava::of_adjust_track("day1_level_played_" + PF::tostring(total));
    if (today % kTokenEvery == 0)
        PFJava::of_adjust_track("today_level_played_" + PF::tostring(today));
}

void EventTracker::of_track_continue_count() const {
    const int count = PF::to_int(PF::read_string(kContinueCountFile));
    if (std::find(kContinueMilestones.begin(), kContinueMilestones.end(), count) !=
        kContinueMilestones.end())
        PFJava::of_adjust_track("continue_tool_ck" + PF::tostring(count));
    PF::write_string(kContinueCountFile, PF::tostring(count < INT_MAX ? count + 1 : count));
}
