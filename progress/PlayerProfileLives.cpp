/*
 * Everything here is worked out from whole-second timestamps at the moment of the call; no timer
 * runs. Methods that depend on the life or wheel start time first pull it back to now if it lies
 * ahead. Lives are added only by of_regenerate_lives, which of_lose_life runs before taking one.
 * The text methods share of_countdown_text and add no lives.
 */
#include "progress/PlayerProfile.h"

#include "core/Saturating.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <limits>

namespace {

// Cool-down of the wheel of fortune.
constexpr std::int64_t kTigerSeconds = 300;
constexpr std::int64_t kSecondsPerHour = 3600;

} // namespace

std::int64_t PlayerProfile::of_now() {
    return plat::Stage::get().clock().whole_seconds();
}

// A start time ahead of now, as after the device clock was set back, would give a negative elapsed
// time and a wait longer than the full interval.
void PlayerProfile::of_clamp_clock_times(std::int64_t now) {
    life_base_time = std::min(life_base_time, now);
    tiger_time = std::min(tiger_time, now);
}

int PlayerProfile::of_regenerate_lives() {
    const std::int64_t now = of_now();
    of_clamp_clock_times(now);
    // With full lives the base follows the clock in memory, so the wait for a new life starts when
    // one is lost, not earlier.
    if (lives >= max_lives) {
        life_base_time = now;
        return 0;
    }
    if (life_seconds <= 0) return 0;
    const std::int64_t gained = PSat::sub(now, life_base_time) / life_seconds;
    if (gained <= 0) return 0;
    // With 1 of 5 lives, life_seconds 600 and 1500 seconds passed, gained is 2: lives become 3 and
    // the base moves on by 1200, keeping 300 seconds.
    if (gained < PSat::sub(max_lives, lives)) {
        lives += gained;
        // The rest of the interval counts towards the next life; the lives added fit into the
        // time passed, so the base stays at or before now.
        life_base_time += gained * life_seconds;
    } else {
        lives = max_lives;
        life_base_time = now;
    }
    of_save();
    return 1;
}

int PlayerProfile::of_lose_life() {
    of_regenerate_lives();
    // Saving follows even when unlimited lives leave the number unchanged.
    if (!is_life_unlimited()) lives = lives > 0 ? lives - 1 : 0;
    of_save();
    return 1;
}

bool PlayerProfile::is_life_unlimited() const {
    return life_unlimited_end_time >= of_now();
}

std::string PlayerProfile::of_get_life_second_string(const std::string& language) {
    const std::int64_t now = of_now();
    of_clamp_clock_times(now);
    if (is_life_unlimited()) return of_countdown_text(PSat::sub(life_unlimited_end_time, now));
    if (lives < max_lives)
        return of_countdown_text(PSat::sub(life_seconds, PSat::sub(now, life_base_time)));
    return language == "zh" ? "M" : "F";
}

std::string PlayerProfile::of_get_tiger_second_string() {
    const std::int64_t now = of_now();
    of_clamp_clock_times(now);
    const std::int64_t left = PSat::sub(kTigerSeconds, PSat::sub(now, tiger_time));
    return left < 0 ? "R" : of_countdown_text(left);
}

// At exactly the cool-down the wheel is ready while its text still shows "0:00".
bool PlayerProfile::is_tiger_ready() {
    const std::int64_t now = of_now();
    of_clamp_clock_times(now);
    return PSat::sub(now, tiger_time) > kTigerSeconds - 1;
}

std::string PlayerProfile::of_get_discount_second_string() const {
    return of_countdown_text(PSat::sub(discount_end_time, of_now()));
}

bool PlayerProfile::is_discount_active() const {
    return of_now() < discount_end_time;
}

// Negative time shows as "0:00"; 65 gives "1:05" and 3725 gives "1:02:05". Hours are not split
// into days.
std::string PlayerProfile::of_countdown_text(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t minutes = seconds % kSecondsPerHour / 60;
    char text[48];
    if (seconds < kSecondsPerHour) {
        std::snprintf(text, sizeof text, "%" PRId64 ":%02" PRId64, minutes, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%" PRId64 ":%02" PRId64 ":%02" PRId64,
                      seconds / kSecondsPerHour, minutes, seconds % 60);
    }
    return text;
}
