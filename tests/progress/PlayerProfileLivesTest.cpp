/*
 * Checks the parts of a profile that run on the clock: lives coming back, unlimited lives, the
 * wheel, the discount and their countdown texts. Times are whole seconds, so a test either places
 * a stored time relative to now or moves the harness clock. A life takes 900 seconds up to a
 * maximum of five, and the wheel takes 300. Base and wheel times later than now count as now, and
 * extreme stored values must neither overflow nor give a negative countdown.
 */
#include "progress/PlayerProfileFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using testsupport::PlayerProfileTest;

// The ends of the range stand for damaged stored times: subtracting one of them from the current
// time without a check can overflow.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

class PlayerProfileLivesTest : public PlayerProfileTest {
protected:
    // Lives left with the next life counted from that many seconds ago.
    void lives_since(std::int64_t lives, std::int64_t seconds_ago) {
        profile.lives = lives;
        // A negative number of seconds puts the base into the future.
        profile.life_base_time = now() - seconds_ago;
    }
};

TEST_F(PlayerProfileLivesTest, RegenerationAddsOneLifePerIntervalUpToTheMaximum) {
    struct Case {
        std::int64_t lives, seconds_ago;
        int added;
        std::int64_t lives_after, base_ago_after;
    };
    // The return value says whether lives were added, not how many: 100000 seconds add four lives
    // and still return 1. The base moves on by whole intervals, so 2000 seconds give 2000 / 900 =
    // 2 lives and leave 200 counting towards the next. From -2, three intervals lead to 1.
    for (const Case& c : std::vector<Case>{
             {4, 1000, 1, 5, 0},   // full: the base becomes now
             {2, 2000, 1, 4, 200}, // 200 s already count towards the next life
             {0, 900, 1, 1, 0},    // exactly one interval
             {3, 899, 0, 3, 899},  // not yet
             {1, 100000, 1, 5, 0}, // many intervals stop at the maximum
             {3, -50, 0, 3, 0},    // a base in the future is taken as now
             {-2, 2700, 1, 1, 0},  // a damaged negative count still climbs
         }) {
        lives_since(c.lives, c.seconds_ago);
        EXPECT_EQ(profile.of_regenerate_lives(), c.added) << c.lives << " " << c.seconds_ago;
        EXPECT_EQ(profile.lives, c.lives_after) << c.lives << " " << c.seconds_ago;
        EXPECT_EQ(now() - profile.life_base_time, c.base_ago_after)
            << c.lives << " " << c.seconds_ago;
    }
}

TEST_F(PlayerProfileLivesTest, RegenerationSavesOnlyWhenLivesWereAdded) {
    lives_since(3, 899);
    EXPECT_EQ(profile.of_regenerate_lives(), 0);
    EXPECT_FALSE(has_saved(kProfileFile));

    lives_since(5, 5000);
    EXPECT_EQ(profile.of_regenerate_lives(), 0);
    EXPECT_EQ(profile.life_base_time, now()) << "at the maximum the base follows now";
    EXPECT_FALSE(has_saved(kProfileFile)) << "that alone is not saved";

    // The saving case has to come last, because the checks above rely on no profile file existing
    // yet.
    lives_since(4, 1000);
    EXPECT_EQ(profile.of_regenerate_lives(), 1);
    EXPECT_EQ(reloaded().lives, 5);
    EXPECT_EQ(reloaded().life_base_time, now());
}

TEST_F(PlayerProfileLivesTest, RegenerationCountsWholeSecondsOfTheClock) {
    lives_since(1, 0);
    const double base = static_cast<double>(now());
    // The clock reads 1799 whole seconds, which is one life and 899 seconds over, so one second is
    // left. Rounding up to 1800 would give two lives at once.
    harness.set_epoch(base + 1799.9);
    EXPECT_EQ(profile.of_regenerate_lives(), 1);
    EXPECT_EQ(profile.lives, 2);
    EXPECT_EQ(profile.of_get_life_second_string("en"), "0:01");
    harness.set_epoch(base + 1800.2);
    EXPECT_EQ(profile.of_regenerate_lives(), 1) << "the carried-over rest completes a life";
    EXPECT_EQ(profile.lives, 3);
}

TEST_F(PlayerProfileLivesTest, DamagedBaseTimesNeverOverflow) {
    lives_since(2, 0);
    profile.life_base_time = kMin;
    // The text is asked for first, because regenerating replaces the damaged base with now.
    EXPECT_EQ(profile.of_get_life_second_string("en"), "0:00");
    EXPECT_EQ(profile.of_regenerate_lives(), 1);
    EXPECT_EQ(profile.lives, 5);
    EXPECT_EQ(profile.life_base_time, now());

    profile.lives = 2;
    // A base at the top of the range lies in the future, so it gives no lives and a full interval
    // starts from now.
    profile.life_base_time = kMax;
    EXPECT_EQ(profile.of_regenerate_lives(), 0);
    EXPECT_EQ(profile.life_base_time, now());
    EXPECT_EQ(profile.of_get_life_second_string("en"), "15:00");

    // With the base at 0 a great deal of time has passed, so the interval of zero has to be caught
    // before the division.
    profile.life_seconds = 0;
    profile.life_base_time = 0;
    EXPECT_EQ(profile.of_regenerate_lives(), 0) << "no interval, no lives";
}

TEST_F(PlayerProfileLivesTest, LosingALifeRegeneratesFirstAndAlwaysSaves) {
    struct Case {
        std::int64_t lives, seconds_ago, unlimited_end_from_now, lives_after;
    };
    // An end of -1 means that unlimited lives ran out a second ago, so a life is taken. In the
    // third case 1000 seconds first bring 4 up to 5, and taking one leaves 4. For the lowest value
    // the subtraction would overflow, so the result is held at 0.
    for (const Case& c : std::vector<Case>{
             {3, 0, -1, 2},
             {0, 0, -1, 0},    // never below 0
             {4, 1000, -1, 4}, // regenerated to 5 first
             {0, 0, 3600, 0},  // unlimited lives: nothing taken, still saved
             {3, 0, 0, 3},     // unlimited up to this very second
             {kMin, 0, -1, 0}, // a damaged count at the bottom of the range
         }) {
        // Emptied in every round, so that the reload sees what this round saved and not the result
        // of the one before.
        save(kProfileFile, "");
        lives_since(c.lives, c.seconds_ago);
        profile.life_unlimited_end_time = now() + c.unlimited_end_from_now;
        EXPECT_EQ(profile.of_lose_life(), 1);
        EXPECT_EQ(profile.lives, c.lives_after) << c.lives << " " << c.unlimited_end_from_now;
        EXPECT_EQ(reloaded().lives, c.lives_after) << "saved";
    }
}

// The device clock set back: a base time or wheel time after now counts from now, so no
// countdown runs longer than its interval and the lives come back one interval later.
TEST_F(PlayerProfileLivesTest, TimesAfterNowAreTakenAsNowWhenTheClockIsSetBack) {
    for (const std::int64_t back : {std::int64_t{3600}, std::int64_t{86400}}) {
        harness.set_epoch(1e9);
        lives_since(3, 0);
        profile.tiger_time = now();
        harness.set_epoch(1e9 - static_cast<double>(back));
        // The texts are read before regenerating, so each has to cope with a future time without
        // help from that call.
        EXPECT_EQ(profile.of_get_life_second_string("en"), "15:00") << back;
        EXPECT_EQ(profile.of_get_tiger_second_string(), "5:00") << back;
        EXPECT_FALSE(profile.is_tiger_ready()) << back;
        EXPECT_EQ(profile.of_regenerate_lives(), 0) << back;

        // One life interval after the set-back, which is also longer than the wheel's 300 seconds.
        harness.set_epoch(1e9 - static_cast<double>(back) + 900);
        EXPECT_EQ(profile.of_regenerate_lives(), 1) << back;
        EXPECT_EQ(profile.lives, 4) << back;
        // The clock is still 2700 seconds or more short of the wheel time set at the start. The
        // wheel can be ready because an earlier call pulled the stored time back to the clock's
        // reading.
        EXPECT_EQ(profile.of_get_tiger_second_string(), "R") << back;
        EXPECT_TRUE(profile.is_tiger_ready()) << back;
    }
}

TEST_F(PlayerProfileLivesTest, UnlimitedLivesRunUpToTheirEndSecond) {
    // The end second itself still counts as unlimited; one second later it is over.
    profile.life_unlimited_end_time = now();
    EXPECT_TRUE(profile.is_life_unlimited());
    profile.life_unlimited_end_time = now() - 1;
    EXPECT_FALSE(profile.is_life_unlimited());
}

TEST_F(PlayerProfileLivesTest, TheLivesText) {
    // A fresh profile has full lives, so a letter that depends on the language stands in place of
    // a countdown.
    EXPECT_EQ(profile.of_get_life_second_string("en"), "F");
    EXPECT_EQ(profile.of_get_life_second_string("zh"), "M");
    lives_since(3, 100);
    // 900 - 100 = 800 seconds, which is 13:20.
    EXPECT_EQ(profile.of_get_life_second_string("en"), "13:20");
    lives_since(3, 1000);
    EXPECT_EQ(profile.of_get_life_second_string("en"), "0:00") << "overdue, not negative";
    // The unlimited time takes precedence over the overdue life that is still set from above.
    profile.life_unlimited_end_time = now() + 2 * 3600;
    EXPECT_EQ(profile.of_get_life_second_string("en"), "2:00:00");
}

TEST_F(PlayerProfileLivesTest, TheWheelCoolsDownForFiveMinutes) {
    struct Case {
        std::int64_t spun_ago;
        std::string text;
        bool ready;
    };
    // The wheel is ready from 300 seconds on, but at exactly 300 the text still shows "0:00" and
    // changes to "R" one second later. After 10 seconds, 300 - 10 = 290 gives 4:50.
    for (const Case& c : std::vector<Case>{{301, "R", true},
                                           {300, "0:00", true},
                                           {299, "0:01", false},
                                           {10, "4:50", false},
                                           {-3600, "5:00", false}}) {
        profile.tiger_time = now() - c.spun_ago;
        EXPECT_EQ(profile.of_get_tiger_second_string(), c.text) << c.spun_ago;
        EXPECT_EQ(profile.is_tiger_ready(), c.ready) << c.spun_ago;
    }
    profile.tiger_time = kMax;
    EXPECT_FALSE(profile.is_tiger_ready());
    // The lowest value has to count as long past, although its distance from now does not fit 64
    // bits.
    profile.tiger_time = kMin;
    EXPECT_TRUE(profile.is_tiger_ready());
    EXPECT_EQ(profile.of_get_tiger_second_string(), "R");
}

TEST_F(PlayerProfileLivesTest, TheDiscountRunsUntilItsEnd) {
    EXPECT_FALSE(profile.is_discount_active()) << "nothing but a saved end time starts it";
    EXPECT_EQ(profile.of_get_discount_second_string(), "0:00");
    profile.discount_end_time = now() + 65;
    EXPECT_TRUE(profile.is_discount_active());
    EXPECT_EQ(profile.of_get_discount_second_string(), "1:05");
    // Unlike unlimited lives, the discount is already over in its end second.
    profile.discount_end_time = now();
    EXPECT_FALSE(profile.is_discount_active());
    profile.discount_end_time = kMin;
    EXPECT_EQ(profile.of_get_discount_second_string(), "0:00");
}

TEST(PlayerProfileCountdownTest, MinutesBelowAnHourHoursFromOneUp) {
    struct Case {
        std::int64_t seconds;
        std::string text;
    };
    // Minutes are padded to two digits once hours stand before them, while hours never are.
    // Negative input shows as zero. The largest value is 2562047788015215 hours with 1807 seconds
    // over, which is 30:07.
    for (const Case& c : std::vector<Case>{{0, "0:00"},
                                           {59, "0:59"},
                                           {61, "1:01"},
                                           {3599, "59:59"},
                                           {3600, "1:00:00"},
                                           {36061, "10:01:01"},
                                           {-5, "0:00"},
                                           {kMax, "2562047788015215:30:07"}})
        EXPECT_EQ(PlayerProfile::of_countdown_text(c.seconds), c.text) << c.seconds;
}

} // namespace
