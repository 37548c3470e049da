/*
 * Checks the win-streak event: within a one-day window, passing levels in sequence raises a
 * streak, the streak gives a tier, and the state is kept in a text file. The clock is set by hand
 * and starts at kNow, so window edges can be hit to the second. Tests either play on the fixture's
 * streak object or go through loaded_from(), which writes a file, rebuilds the globals and loads
 * it. After that call they use the returned reference, because the fixture's own was bound before
 * the rebuild.
 */
#include "progress/WinStreakEvent.h"
#include "core/BrimoManager.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr std::int64_t kNow = 1'700'000'000;
constexpr const char* kFile = "_qqq_vvv_kkk_ccc_ddd_0690";

// The key stands on both sides of the value: key "k" with value "5" gives "[k]5[k]" and a line
// end.
std::string record(const std::string& key, const std::string& value) {
    return "[" + key + "]" + value + "[" + key + "]\r\n";
}

// The streak file: start, end, last passed level, streak, last started level.
std::string streak_text(const std::string& start, const std::string& end, const std::string& passed,
                        const std::string& streak, const std::string& started) {
    // The order of the records matters, since a test below compares this text with the whole saved
    // file.
    return record("_qqq_vvv_kkk_item_0713", start) + record("_qqq_vvv_kkk_item_0737", end) +
           record("_qqq_vvv_kkk_item_0744", passed) + record("_qqq_vvv_kkk_item_0716", streak) +
           record("_qqq_vvv_kkk_item_0724", started);
}

class WinStreakEventTest : public testsupport::GameTest {
protected:
    void SetUp() override { at(kNow); }
    void at(std::int64_t seconds) { harness.set_epoch(static_cast<double>(seconds)); }
    // The file is written first because of_load() reads it. A reference from an earlier call
    // should not be used after the next rebuild.
    WinStreakEvent& loaded_from(const std::string& text) {
        save(kFile, text);
        BrimoManager::of_rebuild_global();
        g->win_streak->of_load();
        return *g->win_streak;
    }

    WinStreakEvent& streak = *g->win_streak;
};

TEST_F(WinStreakEventTest, FollowingWinsRaiseTheStreakAndOthersBreakIt) {
    streak.of_start();
    EXPECT_EQ(streak.end_time, kNow + 86400);
    struct Step {
        int level;
        int streak;
        bool tier_rose;
    };
    // Level 21 opens the streak from nothing, 22 adds a win within tier 1 and 23 reaches tier 2.
    // Level 25 skips 24, so the streak falls to 0, not 1, yet 25 is still noted as passed.
    const Step steps[] = {{21, 1, true}, {22, 2, false}, {23, 3, true}, {25, 0, false}};
    for (const Step& s : steps) {
        EXPECT_EQ(streak.of_pass_level(s.level), s.tier_rose) << s.level;
        EXPECT_EQ(streak.streak, s.streak) << s.level;
        EXPECT_EQ(streak.last_passed_level, s.level);
    }
    EXPECT_EQ(saved(kFile),
              streak_text(std::to_string(kNow), std::to_string(kNow + 86400), "25", "0", "-1"));

    // Level 26 follows 25, so of_fail() has a running streak to break. It also puts the last
    // passed level back to -1.
    streak.of_pass_level(26);
    streak.of_fail();
    EXPECT_EQ(streak.streak, 0);
    EXPECT_EQ(streak.last_passed_level, -1);
    EXPECT_EQ(loaded_from(saved(kFile)).last_passed_level, -1) << "the break is saved";
}

TEST_F(WinStreakEventTest, WinsOutsideTheWindowCountNothing) {
    // No of_start() came before, so no window is open and the win is not even written to the file.
    EXPECT_FALSE(streak.of_pass_level(21));
    EXPECT_EQ(streak.streak, 0);
    EXPECT_EQ(streak.last_passed_level, -1);
    EXPECT_FALSE(has_saved(kFile));
}

TEST_F(WinStreakEventTest, TiersFollowTheStreak) {
    streak.of_start();
    // Tiers 1 to 5 begin at 1, 3, 6, 10 and 15 wins. The cases take each of these edges and the
    // count just below it, as 5 gives tier 2 and 6 gives tier 3.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1},  {2, 1},  {3, 2},  {5, 2},
                                         {6, 3},  {9, 3}, {10, 4}, {14, 4}, {15, 5}, {100, 5}};
    for (const auto& [count, tier] : cases) {
        streak.streak = count;
        EXPECT_EQ(streak.of_get_tier(), tier) << count;
    }
}

TEST_F(WinStreakEventTest, WindowEndsOneSecondAfterItsEndTime) {
    streak.of_start();
    streak.streak = 6;
    // The end second still belongs to the window. One second later the tier drops to 0 although
    // the streak field holds 6, and the text changes from "0:00" to "00:00".
    at(streak.end_time);
    EXPECT_EQ(streak.of_get_tier(), 3);
    EXPECT_EQ(streak.of_get_left_second_string(), "0:00");
    at(streak.end_time + 1);
    EXPECT_EQ(streak.of_get_tier(), 0);
    EXPECT_EQ(streak.of_get_left_second_string(), "00:00");
    EXPECT_FALSE(streak.of_pass_level(streak.last_passed_level + 1));
}

TEST_F(WinStreakEventTest, TimeLeftShowsHoursFromOneHourUp) {
    streak.of_start();
    // The leading unit has no padding and the units after it have two digits, so 61 seconds read
    // "1:01". A full day stays "24:00:00".
    const std::pair<std::int64_t, const char*> cases[] = {
        {86400, "24:00:00"}, {3600, "1:00:00"}, {3599, "59:59"}, {61, "1:01"}, {9, "0:09"}};
    for (const auto& [left, text] : cases) {
        at(streak.end_time - left);
        EXPECT_EQ(streak.of_get_left_second_string(), text) << left;
    }
}

TEST_F(WinStreakEventTest, NewWindowIsOfferedFromLevelTwentyADayAfterTheLastOne) {
    EXPECT_TRUE(streak.of_need_start(20));
    EXPECT_FALSE(streak.of_need_start(19));
    streak.of_start();
    EXPECT_FALSE(streak.of_need_start(20)) << "a window is open";
    // The pause counts from the end of the window, not from its start: 86399 seconds after the end
    // is too early, 86400 is enough.
    at(streak.end_time + 86399);
    EXPECT_FALSE(streak.of_need_start(20));
    at(streak.end_time + 86400);
    EXPECT_TRUE(streak.of_need_start(20));
}

TEST_F(WinStreakEventTest, LoadBreaksTheStreakWhenTheLastStartedLevelWasNotWon) {
    struct Case {
        std::string text;
        int streak;
    };
    // Started 22 equals passed 22, so the streak of 3 stays; started 23 was not passed, so it
    // falls to 0. The third file has neither level, both read as 0 and match, and its streak of 4
    // stays. Its records also come in another order than usual.
    const Case cases[] = {
        {streak_text("1", "2", "22", "3", "22"), 3},
        {streak_text("1", "2", "22", "3", "23"), 0},
        {record("_qqq_vvv_kkk_item_0716", "4") + record("_qqq_vvv_kkk_item_0713", "1"), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaded_from(c.text).streak, c.streak) << c.text;
    EXPECT_EQ(loaded_from(cases[2].text).last_passed_level, 0) << "missing keys read as 0";
}

TEST_F(WinStreakEventTest, SavedFieldsComeBack) {
    streak.of_start();
    streak.of_pass_level(30);
    streak.of_pass_level(31);
    // The started level equals the last win, otherwise the load would break the streak. Nothing
    // after this call saves, so the setter has to write the file itself.
    streak.of_last_start_set(31);
    const WinStreakEvent& back = loaded_from(saved(kFile));
    EXPECT_EQ(back.start_time, kNow);
    EXPECT_EQ(back.end_time, kNow + 86400);
    EXPECT_EQ(back.last_passed_level, 31);
    EXPECT_EQ(back.streak, 2);
    EXPECT_EQ(back.last_started_level, 31);
}

TEST_F(WinStreakEventTest, NumbersBeyondTheRangeLoadClampedAndPlayOnCleanly) {
    const std::string huge = "99999999999999999999";
    // The values 4294967296 and 8589934592 are 2^32 and 2^33, which would become 0 if merely cut
    // to 32 bits, so INT_MAX shows real clamping. Passed and started level clamp to the same
    // number, which keeps the streak.
    WinStreakEvent& wide =
        loaded_from(streak_text("-" + huge, huge, "4294967296", "8589934592", "4294967296"));
    EXPECT_EQ(wide.start_time, LLONG_MIN);
    EXPECT_EQ(wide.end_time, LLONG_MAX);
    EXPECT_EQ(wide.last_passed_level, INT_MAX);
    EXPECT_EQ(wide.streak, INT_MAX);
    EXPECT_EQ(wide.last_started_level, INT_MAX);
    // The window ends at LLONG_MAX and is still open. Adding a day to that end would overflow.
    EXPECT_FALSE(wide.of_need_start(INT_MAX));
    EXPECT_FALSE(wide.of_get_left_second_string().empty());
    // A wrapping sum would make INT_MIN the level after INT_MAX; instead it has to count as a
    // break.
    EXPECT_FALSE(wide.of_pass_level(INT_MIN)) << "INT_MAX + 1 is no level";
    EXPECT_EQ(wide.streak, 0);
    // A following win at the highest count must leave it there. The tier does not rise either, so
    // the result is false.
    wide.streak = INT_MAX;
    wide.last_passed_level = INT_MAX - 1;
    EXPECT_FALSE(wide.of_pass_level(INT_MAX));
    EXPECT_EQ(wide.streak, INT_MAX);

    // Here the levels differ, INT_MIN against 0, so the load clears the streak. The end time lies
    // at the lowest value, long past, so a new window is offered.
    WinStreakEvent& low = loaded_from(streak_text("0", "-" + huge, "-" + huge, "-" + huge, "0"));
    EXPECT_EQ(low.last_passed_level, INT_MIN);
    EXPECT_EQ(low.streak, 0) << "the last started level was not won";
    EXPECT_TRUE(low.of_need_start(20));
    EXPECT_EQ(low.of_get_tier(), 0);
}

} // namespace
