/*
 * Turns an award string into changes of the profile: the text is split into items, each item goes
 * by its name to coins, a booster, unlimited hours or lives, and one save at the end covers them
 * all.
 */
#include "progress/PlayerProfile.h"

#include "core/PF.h"
#include "core/Saturating.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

bool is_coin_item(const std::string& name) {
    return name == "coin_big" || name == "coin_normal" || name == "coin_little";
}

} // namespace

void PlayerProfile::of_award_by_string(const std::string& items) {
    for (const std::string& item : PF::spilt(items, ";")) {
        if (item.empty()) continue;
        const std::vector<std::string> pieces = PF::spilt(item, ",");
        if (pieces.size() != 2) continue;
        of_grant_item(pieces[0], std::max<std::int64_t>(PF::to_int64(pieces[1]), 0));
    }
    of_save();
}

void PlayerProfile::of_grant_item(const std::string& name, std::int64_t count) {
    if (is_coin_item(name)) {
        money1 = PSat::add(money1, count);
    } else if (BoosterItem* booster = of_find_magic(name)) {
        booster->count = PSat::add(booster->count, count);
    } else if (name == "life_unlimited") {
        of_grant_unlimited_hours(count);
    } else if (name == "life_one") {
        // The sum is capped after adding: with 4 lives and a maximum of 5, a count of 3 gives 5.
        lives = std::min(PSat::add(lives, count), max_lives);
    }
}

// Unlimited lives that already ended start again from now; running ones are extended. Either
// way the lives are filled.
void PlayerProfile::of_grant_unlimited_hours(std::int64_t hours) {
    const std::int64_t now = of_now();
    const std::int64_t from = life_unlimited_end_time < now ? now : life_unlimited_end_time;
    // Six hours add 21600 seconds to the later of now and the running end.
    life_unlimited_end_time = PSat::add(from, PSat::mul(hours, kSecondsPerHour));
    // Taking the larger value keeps lives already above the maximum.
    lives = std::max(lives, max_lives);
}
