/*
 * Runs award strings through the global manager and checks the result twice: on the live profile,
 * then on a second profile loaded from the saved file, which proves that the award saved. Times
 * are compared for equality, so the checks need the test clock to stand still after the award.
 */
#include "core/BrimoManager.h"
#include "platform/runtime/Stage.h"
#include "progress/PlayerProfile.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

class AchievementAwardTest : public testsupport::GameTest {
protected:
    static std::int64_t now() { return plat::Stage::get().clock().whole_seconds(); }
    static PlayerProfile& profile() { return *g->player_profile; }
    // The profile as the next start-up reads it.
    static PlayerProfile reloaded() {
        PlayerProfile next;
        next.of_load();
        return next;
    }
};

TEST_F(AchievementAwardTest, GrantsThenRegeneratesAndSaves) {
    profile().lives = 2;
    profile().life_base_time = now() - 1000;
    // A life takes 900 seconds to return. With 1000 seconds gone, one life comes back and 100
    // seconds carry over, so lives go 2 + 1 + 1 = 4 and the base time moves to now - 100.
    g->of_achievement_award_do("coin_big,50;beforesame,2;life_one,1");
    EXPECT_EQ(profile().money1, 150);
    EXPECT_EQ(profile().of_get_magic("beforesame")->count, 3);
    EXPECT_EQ(profile().lives, 4) << "one life granted, one regenerated";
    EXPECT_EQ(profile().life_base_time, now() - 100);

    PlayerProfile next = reloaded();
    EXPECT_EQ(next.money1, 150);
    EXPECT_EQ(next.of_get_magic("beforesame")->count, 3);
    EXPECT_EQ(next.lives, 4);
    EXPECT_EQ(next.life_base_time, now() - 100);
}

// Lives filled by the award restart their clock from now, and the final save keeps that.
TEST_F(AchievementAwardTest, LivesFilledByTheAwardCountFromNow) {
    profile().lives = 1;
    profile().life_base_time = now() - 300;
    // The amount counts hours: 2 * 3600 = 7200 seconds.
    g->of_achievement_award_do("life_unlimited,2");
    EXPECT_EQ(profile().lives, 5);
    EXPECT_EQ(profile().life_unlimited_end_time, now() + 7200);
    const PlayerProfile next = reloaded();
    EXPECT_EQ(next.life_base_time, now());
    EXPECT_EQ(next.life_unlimited_end_time, now() + 7200);
}

TEST_F(AchievementAwardTest, AnAwardThatGrantsNothingStillSaves) {
    profile().money1 = 77;
    // The reload must give 77, because a profile with nothing saved starts at 100.
    g->of_achievement_award_do("ONLY_SHOW:coin_big,10;rocket,3;coin_big");
    EXPECT_EQ(profile().money1, 77);
    EXPECT_EQ(reloaded().money1, 77);
}

} // namespace
