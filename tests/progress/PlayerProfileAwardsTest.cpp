/*
 * Checks how a reward text is turned into coins, boosters and lives. Items are separated by
 * semicolons, and each is a name and a count separated by a comma. The tests award to a profile,
 * look at its fields and often reload it to see that the result was saved. Expected totals build
 * on a fresh profile, which has 100 coins, one of each booster and five lives.
 */
#include "progress/PlayerProfileFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using testsupport::PlayerProfileTest;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

class PlayerProfileAwardsTest : public PlayerProfileTest {};

TEST_F(PlayerProfileAwardsTest, AnItemListIsGrantedAndSaved) {
    profile.of_award_by_string("coin_big,1000;hammer,2");
    // 100 + 1000 coins, and below 1 + 2 hammers.
    EXPECT_EQ(profile.money1, 1100);
    EXPECT_EQ(count_of("hammer"), 3);
    PlayerProfile next = reloaded();
    EXPECT_EQ(next.money1, 1100);
    EXPECT_EQ(next.of_get_magic("hammer")->count, 3);
}

TEST_F(PlayerProfileAwardsTest, EachCoinAndBoosterItem) {
    // All three coin names pay into the same balance, one coin per count.
    for (const char* coin : {"coin_big", "coin_normal", "coin_little"}) {
        profile.money1 = 10;
        profile.of_award_by_string(std::string(coin) + ",5");
        EXPECT_EQ(profile.money1, 15) << coin;
    }
    for (BoosterItem& booster : profile.magics) {
        booster.count = 2;
        profile.of_award_by_string(booster.name + ",4");
        EXPECT_EQ(booster.count, 6) << booster.name;
    }
    for (const BoosterItem& booster : reloaded().magics)
        EXPECT_EQ(booster.count, 6) << booster.name;
}

// Only whole items of a known name and a count grant anything.
TEST_F(PlayerProfileAwardsTest, MalformedAndUnknownItemsGrantNothing) {
    struct Case {
        std::string items;
        std::int64_t coins;
    };
    // A count may have a blank or a plus sign before it, so " 7" and "+3" give 100 + 7 + 3 = 110.
    // It is read up to the first character that is no digit, so "12x" gives 112. Names get no such
    // leeway: another case or a trailing blank makes them unknown. A bad item is skipped without
    // stopping the ones after it.
    for (const Case& c : std::vector<Case>{
             {"coin_big,-50", 100},
             {"coin_big", 100},
             {"coin_big,1,2", 100},
             {"coin_big,abc", 100},
             {"coin_big,", 100},
             {"rocket,5", 100},
             {"Coin_big,5", 100},
             {"coin_big ,5", 100},
             {"", 100},
             {";;coin_big,5;", 105},
             {"coin_big, 7;coin_little,+3", 110},
             {"coin_big,12x;rocket,1;coin_normal", 112},
         }) {
        PlayerProfile fresh;
        fresh.of_award_by_string(c.items);
        EXPECT_EQ(fresh.money1, c.coins) << c.items;
        for (const BoosterItem& booster : fresh.magics)
            EXPECT_EQ(booster.count, 1) << c.items;
        EXPECT_EQ(fresh.lives, 5) << c.items;
        EXPECT_EQ(fresh.life_unlimited_end_time, 0) << c.items;
    }
}

TEST_F(PlayerProfileAwardsTest, NothingGrantedStillSaves) {
    // 42 differs from the 100 coins of a fresh profile, so reading it back shows that a save took
    // place.
    profile.money1 = 42;
    profile.of_award_by_string("rocket,1");
    EXPECT_EQ(reloaded().money1, 42);
}

TEST_F(PlayerProfileAwardsTest, ThePrefixesAreTheCallersToStrip) {
    profile.of_award_by_string("ONLY_SHOW:coin_big,100;hammer,1");
    EXPECT_EQ(profile.money1, 100) << "the first item's name carries the prefix";
    EXPECT_EQ(count_of("hammer"), 2);
    profile.of_award_by_string("NEED_BOX_TOUCH:ONLY_SHOW:beforesame,3");
    EXPECT_EQ(count_of("beforesame"), 1);
}

TEST_F(PlayerProfileAwardsTest, UnlimitedLivesStartFromNowOrExtendAndFillTheLives) {
    struct Case {
        std::int64_t end_from_now, lives;
        std::string items;
        std::int64_t end_after, lives_after;
    };
    // The count is in hours. An end in the past is replaced by now, giving 6 * 3600 = 21600, while
    // a running period is extended: 3600 + 6 * 3600 = 7 * 3600. Lives below five are filled up,
    // but seven are not cut back, and an award of zero hours moves a past end to now.
    for (const Case& c : std::vector<Case>{
             {-86400, 2, "life_unlimited,6", 21600, 5},  // ended yesterday
             {3600, 5, "life_unlimited,6", 7 * 3600, 5}, // one hour left
             {0, 0, "life_unlimited,1", 3600, 5},        // ends this second: still running
             {-1, 7, "life_unlimited,0", 0, 7},          // more than the maximum stays
         }) {
        profile.life_unlimited_end_time = now() + c.end_from_now;
        profile.lives = c.lives;
        profile.of_award_by_string(c.items);
        EXPECT_EQ(profile.life_unlimited_end_time - now(), c.end_after) << c.items;
        EXPECT_EQ(profile.lives, c.lives_after) << c.items;
        EXPECT_EQ(reloaded().life_unlimited_end_time, profile.life_unlimited_end_time);
    }
}

TEST_F(PlayerProfileAwardsTest, SingleLivesStopAtTheMaximum) {
    struct Case {
        std::int64_t lives, added, lives_after;
    };
    // The cap applies to the sum, so 4 + 3 gives 5. There is no floor at zero: -3 + 2 stays at -1.
    for (const Case& c : std::vector<Case>{{4, 3, 5}, {2, 1, 3}, {0, 0, 0}, {-3, 2, -1}}) {
        profile.lives = c.lives;
        profile.of_award_by_string("life_one," + std::to_string(c.added));
        EXPECT_EQ(profile.lives, c.lives_after) << c.lives << "+" << c.added;
    }
}

TEST_F(PlayerProfileAwardsTest, HugeCountsSaturate) {
    profile.money1 = kMax - 5;
    profile.of_get_magic("bomb")->count = kMax;
    profile.life_unlimited_end_time = kMax - 100;
    // Each item overflows at a different point. Twenty nines do not fit 64 bits when read, one
    // more bomb passes the top when added, and the hours do fit but overflow when multiplied by
    // 3600.
    profile.of_award_by_string("coin_big,99999999999999999999;bomb,1;life_unlimited,"
                               "9999999999999999;life_one,99999999999999999999");
    EXPECT_EQ(profile.money1, kMax);
    EXPECT_EQ(count_of("bomb"), kMax);
    EXPECT_EQ(profile.life_unlimited_end_time, kMax);
    EXPECT_EQ(profile.lives, 5);
    EXPECT_TRUE(profile.is_life_unlimited());
}

} // namespace
