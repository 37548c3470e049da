/*
 * Runs a timed event that counts levels passed in a row and turns the streak into a tier. Starting
 * opens the window and resets the streak, passing a level extends or breaks it, and failing clears
 * it. Each of these changes is saved at once. The level last started is saved too, so that loading
 * can notice a level that was begun but not passed.
 */
#include "progress/WinStreakEvent.h"

#include "core/PF.h"
#include "core/Saturating.h"
#include "platform/runtime/Stage.h"
#include "progress/PlayerProfile.h"
#include "progress/SavedRecord.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* kStartKey = "_qqq_vvv_kkk_item_0713";
constexpr const char* kEndKey = "_qqq_vvv_kkk_item_0737";
constexpr const char* kLastPassedKey = "_qqq_vvv_kkk_item_0744";
constexpr const char* kStreakKey = "_qqq_vvv_kkk_item_0716";
constexpr const char* kLastStartedKey = "_qqq_vvv_kkk_item_0724";

constexpr int kFirstOfferLevel = 20;

std::int64_t now() {
    return plat::Stage::get().clock().whole_seconds();
}

// A 32-bit field of the file; a damaged value is held at the ends of the range.
int stored_int(const std::string& text, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(saved::number(text, key), INT_MIN, INT_MAX));
}

// Counts the tier starts reached: a streak of 7 has reached 1, 3 and 6, so it is tier 3; 0 gives
// tier 0 and 15 or more gives tier 5.
int tier_of(int streak) {
    // The smallest streak of each tier from 1 up.
    constexpr int kTierStarts[] = {1, 3, 6, 10, 15};
    int tier = 0;
    for (int start : kTierStarts)
        if (streak >= start) ++tier;
    return tier;
}

} // namespace

void WinStreakEvent::of_load() {
    const std::string text = saved::read_record(file_name);
    if (text.empty()) return;
    start_time = saved::number(text, kStartKey);
    end_time = saved::number(text, kEndKey);
    last_passed_level = stored_int(text, kLastPassedKey);
    streak = stored_int(text, kStreakKey);
    last_started_level = stored_int(text, kLastStartedKey);
    // If level 24 was passed and 25 started but not passed before the game closed, 25 differs from
    // 24 and the streak is lost.
    if (last_started_level != last_passed_level) streak = 0;
}

void WinStreakEvent::of_save() const {
    PF::write_string(file_name, PF::create_key(kStartKey, start_time) +
                                    PF::create_key(kEndKey, end_time) +
                                    PF::create_key(kLastPassedKey, last_passed_level) +
                                    PF::create_key(kStreakKey, streak) +
                                    PF::create_key(kLastStartedKey, last_started_level));
}

bool WinStreakEvent::is_active() const {
    const std::int64_t at = now();
    return start_time <= at && at <= end_time;
}

// Once the window closes the tier is 0, although the stored streak remains until it is reset.
int WinStreakEvent::of_get_tier() const {
    return is_active() ? tier_of(streak) : 0;
}

// After a window ends, a pause of at least another kWindowSeconds must pass before the next offer.
bool WinStreakEvent::of_need_start(int level) const {
    return level >= kFirstOfferLevel && !is_active() &&
           PSat::sub(now(), end_time) >= kWindowSeconds;
}

void WinStreakEvent::of_start() {
    // -1 means no level came before, so the next level passed counts as the first of a streak
    // whatever its number.
    last_passed_level = -1;
    streak = 0;
    start_time = now();
    end_time = PSat::add(start_time, kWindowSeconds);
    of_save();
}

bool WinStreakEvent::of_pass_level(int level) {
    if (!is_active()) return false;
    const int tier_before = tier_of(streak);
    // Widening to 64 bits keeps the + 1 from overflowing at INT_MAX.
    const bool follows =
        last_passed_level == -1 || std::int64_t{level} == std::int64_t{last_passed_level} + 1;
    // A level out of order gives 0, not 1: after 24, passing 25 adds one, while passing 30 clears
    // the streak and 31 then makes it 1.
    streak = !follows ? 0 : streak < INT_MAX ? streak + 1 : streak;
    last_passed_level = level;
    of_save();
    // True only when this pass reaches a new tier, as from streak 5 to 6. The window is checked
    // again because it may have closed since the first check.
    return is_active() && tier_of(streak) > tier_before;
}

void WinStreakEvent::of_fail() {
    last_passed_level = -1;
    streak = 0;
    of_save();
}

// Saved immediately, since of_load needs this level to judge the streak after a restart.
void WinStreakEvent::of_last_start_set(int level) {
    last_started_level = level;
    of_save();
}

std::string WinStreakEvent::of_get_left_second_string() const {
    if (!is_active()) return "00:00";
    return PlayerProfile::of_countdown_text(PSat::sub(end_time, now()));
}
