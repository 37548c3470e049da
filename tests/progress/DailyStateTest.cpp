/*
 * Checks how a day's goals and counters are drawn, saved, read back and raised, mostly by
 * comparing the complete text of the saved day file with an expected one. The day number comes
 * from a scripted Java answer, which a test changes to move to another day, and the goal comes
 * from scripted random draws. A script has to be set before the load that uses it, and tear-down
 * fails a test that leaves draws over. The expected file text and the flattened object list their
 * eight numbers in the same order, so one array can describe both.
 */
#include "progress/DailyState.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/testkit/Harness.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

constexpr const char* kTodayMethod = "of_get_today_number";
// Adding one to it just names another file; the tests never need the result to be a calendar date.
constexpr std::int64_t kDay = 20240131;

plat::ScriptedJavaBridge& java() {
    return plat::ScriptedJavaBridge::get();
}

std::string day_file(std::int64_t day) {
    return std::string(DailyState::kFilePrefix) + std::to_string(day);
}

// A day's file: goals 1 to 4, levels ended, levels won, boosters used, three-star wins, flag.
std::string day_text(const std::array<std::int64_t, 8>& numbers, const std::string& flag) {
    // This is the order of the file, which is not the numeric order of the keys: 0696 stands
    // fourth and 0732 comes before 0731. The tests compare whole texts, so swapping two keys here
    // breaks them even when the values are right.
    const char* keys[] = {"_qqq_vvv_kkk_item_0728", "_qqq_vvv_kkk_item_0729",
                          "_qqq_vvv_kkk_item_0730", "_qqq_vvv_kkk_item_0696",
                          "_qqq_vvv_kkk_item_0732", "_qqq_vvv_kkk_item_0731",
                          "_qqq_vvv_kkk_item_0733", "_qqq_vvv_kkk_item_0723"};
    std::string text;
    // Each record ends in three characters, \r\n\n, and the flag record below ends the same way.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += std::string("[") + keys[i] + "]" + std::to_string(numbers[i]) + "[" + keys[i] +
                "]\r\n\n";
    return text + "[_qqq_vvv_kkk_item_0734]" + flag + "[_qqq_vvv_kkk_item_0734]\r\n\n";
}

std::array<std::int64_t, 8> fields(const DailyState& d) {
    return {d.goal_1,       d.goal_2,     d.goal_3,        d.goal_4,
            d.levels_ended, d.levels_won, d.boosters_used, d.three_star_wins};
}

class DailyStateTest : public testsupport::GameTest {
protected:
    // The size has to be well above the tiny-screen case, because there the day is fixed and the
    // scripted Java answer would go unused.
    void SetUp() override {
        g->of_set_screen_metrics(1080, 1920);
        java().answer_long(kTodayMethod, kDay);
    }
    void TearDown() override { EXPECT_FALSE(RandomSource::is_scripted()) << "draws left unused"; }

    // Bound once when the fixture is built, so it does not follow a rebuild of the global; code
    // after a rebuild has to go through g->daily_state.
    DailyState& daily = *g->daily_state;
};

TEST_F(DailyStateTest, ANewDayDrawsExactlyOneGoal) {
    struct Case {
        int draw;
        std::array<std::int64_t, 4> goals;
    };
    // The draw does not follow the numbering of the goals: 2 sets goal_4 and 3 sets goal_3. A draw
    // of 6 gives 6 % 4 = 2, hence goal_4 = 5 again.
    const Case cases[] = {
        {0, {10, 0, 0, 0}}, {1, {0, 7, 0, 0}}, {2, {0, 0, 0, 5}},
        {3, {0, 0, 1, 0}},  {6, {0, 0, 0, 5}}, // taken modulo 4
    };
    std::int64_t day = kDay;
    for (const Case& c : cases) {
        // Every case needs a day without a file; on a repeated day the load would read the
        // previous case's record and leave its draw unused.
        java().answer_long(kTodayMethod, ++day);
        RandomSource::script({c.draw});
        DailyState fresh;
        fresh.of_load();
        const auto& [g1, g2, g3, g4] = c.goals;
        EXPECT_EQ(saved(day_file(day)), day_text({g1, g2, g3, g4, 0, 0, 0, 0}, "false"))
            << "draw " << c.draw;
        EXPECT_EQ(fields(fresh), (std::array<std::int64_t, 8>{g1, g2, g3, g4, 0, 0, 0, 0}));
    }
}

TEST_F(DailyStateTest, StartUpBeginsTodaysRecord) {
    RandomSource::script({1});
    // The test never calls of_load itself, so the saved file shows that start-up does the load.
    g->of_init();
    EXPECT_EQ(saved(day_file(kDay)), day_text({0, 7, 0, 0, 0, 0, 0, 0}, "false"));
}

TEST_F(DailyStateTest, NineCharactersAreNoRecordAndTenAreRead) {
    // "[a]1[a]" has seven characters and \r\n makes nine, so the text counts as no record and is
    // replaced by a newly drawn one. The extra \n in the second half makes ten.
    save(day_file(kDay), "[a]1[a]\r\n");
    RandomSource::script({0});
    daily.of_load();
    EXPECT_EQ(saved(day_file(kDay)), day_text({10, 0, 0, 0, 0, 0, 0, 0}, "false"));

    // The second half starts from a new global and scripts no draw, because a record that is read
    // needs none.
    BrimoManager::of_rebuild_global();
    g->of_set_screen_metrics(1080, 1920);
    save(day_file(kDay), "[a]1[a]\r\n\n");
    // A value other than 0 beforehand shows that a missing key overwrites the field instead of
    // leaving it alone.
    g->daily_state->goal_2 = 3;
    g->daily_state->of_load();
    EXPECT_EQ(fields(*g->daily_state), (std::array<std::int64_t, 8>{})) << "missing keys read as 0";
    EXPECT_FALSE(g->daily_state->day_flag);
    EXPECT_EQ(saved(day_file(kDay)), "[a]1[a]\r\n\n") << "a record that was read is not rewritten";
}

TEST_F(DailyStateTest, RecordComesBackWithItsFlag) {
    struct Case {
        std::string flag;
        bool read;
    };
    // Whitespace is dropped even inside the word, so " tr\tue\r" reads as true. What remains has
    // to match exactly, including case and length.
    const Case cases[] = {{"true", true}, {" tr\tue\r", true}, {"True", false},
                          {"1", false},   {"", false},         {"truer", false}};
    for (const Case& c : cases) {
        save(day_file(kDay), day_text({0, 7, 0, 0, 4, 3, 2, 1}, c.flag));
        DailyState loaded;
        loaded.of_load();
        EXPECT_EQ(fields(loaded), (std::array<std::int64_t, 8>{0, 7, 0, 0, 4, 3, 2, 1}));
        EXPECT_EQ(loaded.day_flag, c.read) << "flag '" << c.flag << "'";
    }
    // Saving without a load writes zero goals, since it is the load that draws one.
    DailyState flagged;
    flagged.day_flag = true;
    flagged.of_save();
    EXPECT_EQ(saved(day_file(kDay)), day_text({}, "true"));
}

TEST_F(DailyStateTest, TinyScreenUsesOneFixedDayWithoutAskingJava) {
    // The metrics have to be set before the load, because they decide which day file is used. The
    // raise below has to land in that same file.
    g->of_set_screen_metrics(240, 320);
    RandomSource::script({3});
    daily.of_load();
    daily.of_raise(&DailyState::levels_ended);
    EXPECT_EQ(saved(day_file(BrimoManager::kTinyScreenDay)),
              day_text({0, 0, 1, 0, 1, 0, 0, 0}, "false"));
    EXPECT_FALSE(has_saved(day_file(kDay)));

    // Every later start finds that record again: no new day, no draw.
    java().answer_long(kTodayMethod, kDay + 1);
    DailyState next_start;
    next_start.of_load();
    EXPECT_EQ(next_start.goal_3, 1);
    EXPECT_EQ(next_start.levels_ended, 1);
    // The file names alone could not show this: Java might have been asked and its answer ignored.
    // The recorded calls rule that out.
    for (const auto& record : java().records())
        EXPECT_NE(record.call.method, kTodayMethod);
}

TEST_F(DailyStateTest, MissingJavaMethodGivesDayZero) {
    // This replaces the answer given in SetUp; the day then becomes 0 and the file name ends in
    // "0".
    java().set_missing(kTodayMethod);
    RandomSource::script({0});
    daily.of_load();
    EXPECT_EQ(saved(day_file(0)), day_text({10, 0, 0, 0, 0, 0, 0, 0}, "false"));
}

TEST_F(DailyStateTest, EachRaiseSavesAtOnce) {
    RandomSource::script({0});
    daily.of_load();
    // Drops the day request made by the load, so that the three calls counted below belong to the
    // three raises.
    java().clear_records();
    // A won three-star level.
    daily.of_raise(&DailyState::levels_ended);
    daily.of_raise(&DailyState::levels_won);
    daily.of_raise(&DailyState::three_star_wins);
    EXPECT_EQ(java().calls_of(kTodayMethod).size(), 3u) << "one save, one day asked, per raise";
    EXPECT_EQ(saved(day_file(kDay)), day_text({10, 0, 0, 0, 1, 1, 0, 1}, "false"));
}

TEST_F(DailyStateTest, CounterAtTheTopOfTheRangeStaysThere) {
    // One more would overflow a signed 64-bit integer, so the raise has to hold the value instead
    // of adding.
    save(day_file(kDay), day_text({0, 0, 0, 0, LLONG_MAX, 0, 0, 0}, "false"));
    daily.of_load();
    daily.of_raise(&DailyState::levels_ended);
    EXPECT_EQ(daily.levels_ended, LLONG_MAX);
}

TEST_F(DailyStateTest, SaveAfterMidnightWritesTheRunningRecordIntoTheNewDay) {
    RandomSource::script({1});
    daily.of_load();
    daily.of_raise(&DailyState::levels_ended);
    const std::string yesterday = saved(day_file(kDay));

    java().answer_long(kTodayMethod, kDay + 1);
    // A raise does not reload or draw: the record in memory, with goal_2 = 7 and one level ended,
    // goes into the new day's file along with the booster just counted. Yesterday's file keeps its
    // last text.
    daily.of_raise(&DailyState::boosters_used);
    EXPECT_EQ(saved(day_file(kDay + 1)), day_text({0, 7, 0, 0, 1, 0, 1, 0}, "false"));
    EXPECT_EQ(saved(day_file(kDay)), yesterday);
    EXPECT_EQ(yesterday, day_text({0, 7, 0, 0, 1, 0, 0, 0}, "false"));
}

} // namespace
