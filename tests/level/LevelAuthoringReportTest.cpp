/*
 * Builds small level packs, runs LevelAuthoring::of_save_level_feature_report over them and
 * compares the saved text line by line. A second group of tests checks that the run leaves the
 * player's saved files and the level fields in g unchanged. Tests go through report_lines(), which
 * runs the report and splits it, and files(), which takes a snapshot of the save directory. The
 * last test calls the list helper directly, without a pack.
 */
#include "level/LevelAuthoring.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/LevelSetTest.h"
#include "level/StageLevelList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace leveltext;

namespace {

namespace fs = std::filesystem;

// A 6 x 5 grid, top row first, holding one character on row 0 (the last line), column 0,
// and another on row 1, column 1; '0' elsewhere.
std::string two_squares(char row0, char row1) {
    std::vector<std::string> lines(6, "00000");
    lines[5][0] = row0;
    lines[4][1] = row1;
    return grid(lines);
}

class LevelAuthoringReportTest : public testsupport::LevelSetTest {
protected:
    // The report line of every level, in order.
    std::vector<std::string> report_lines() {
        const auto writes = LevelAuthoring::of_save_level_feature_report();
        // The report must be the single file named as written; an extra name in the list fails
        // here.
        EXPECT_EQ(writes.written, std::vector<std::string>{LevelAuthoring::kFeatureReport});
        return PF::spilt(saved(LevelAuthoring::kFeatureReport), "\n");
    }
    // Every file of the writable directory with its bytes.
    std::map<std::string, std::string> files() const {
        // Keyed by file name, so comparing two of these maps shows added, removed and changed
        // files alike.
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_path()))
            out[entry.path().filename().string()] = saved(entry.path().filename().string());
        return out;
    }
};

TEST_F(LevelAuthoringReportTest, EachLevelReportsItsBudgetGoalsAndFeatures) {
    // One stone of code 9 on row 0, column 0, with random colours elsewhere, which add no feature
    // to the line.
    const std::string stone_row0 =
        grid({"*,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*", "9,*,*,*,*"});
    struct Case {
        std::string header;
        std::string screen;
        std::string line; // after "<level file>:"
    };
    // A line reads moves,seconds:goals:features. Each goal or feature carries its own comma on
    // both sides, so two neighbours show a double comma. With 60 seconds and a target the line is
    // "0,60:,f0.png,:", its feature part empty. The order need not follow the level text: in the
    // last case the timer bomb is the second radio entry but is listed first.
    const Case cases[] = {
        // Neither is taken for part of the other.
        {moves(20), rec("oil", two_squares('1', '0')) + rec("moveoil", two_squares('0', '1')),
         "20,0::,oil1,,moveoil1,"},
        {moves(20), rec("symbol", stone_row0) + rec("hardstone", two_squares('0', '1')),
         "20,0::,stone1,,hardstone1,"},
        {moves(20),
         rec("symbol",
             grid({"*,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*", "1,*,*,*,*"})) +
             rec("color2", grid({"-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1",
                                 "-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "0,-1,-1,-1,-1"})),
         "20,0::,color2,"},
        // No goal and no feature: both parts empty.
        {moves(20), "", "20,0::"},
        {rec("time_total", "60") + rec("target_s0", "8"), "", "0,60:,f0.png,:"},
        // Jelly sets its own goal.
        {moves(20), rec("jelly", two_squares('3', '1')), "20,0:,jelly1.png,:,jelly3,,jelly1,"},
        // A board item and a generator item of one name stand once.
        {moves(20) + rec("radio", rec("radio_stone_1", "20") + rec("radio_stone_2", "5")),
         rec("symbol", stone_row0), "20,0::,stone1,,stone2,"},
        {moves(20) + rec("radio", rec("radio_tool_6", "3") + rec("radio_bomb_timer_30", "9") +
                                      rec("radio_color2", "4")),
         "", "20,0::,timerbomb,,butterfly,,color2,"},
    };
    std::vector<std::string> texts;
    for (const Case& c : cases)
        texts.push_back(board_level(c.header, c.screen));
    use_levels(texts);
    const auto lines = report_lines();
    ASSERT_EQ(lines.size(), std::size(cases) + 1); // and the empty piece after the last "\n"
    // Pack files are numbered from 1, so case 0 is compared with pack_file(1).
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[i], pack_file(static_cast<int>(i) + 1) + ":" + cases[i].line);
    EXPECT_EQ(lines.back(), "");
}

TEST_F(LevelAuthoringReportTest, ALevelThatCannotStartIsReportedInvalidAndTheReportGoesOn) {
    // The unusable text stands between two good ones, so the third line proves that the run
    // continued after it. Three levels and the empty last piece make four.
    use_levels({board_level(moves(20) + rec("target_s0", "8")), "too short", board_level()});
    const auto lines = report_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], pack_file(1) + ":20,0:,f0.png,:");
    EXPECT_EQ(lines[1], pack_file(2) + ":invalid");
    EXPECT_EQ(lines[2], pack_file(3) + ":20,0::");
}

TEST_F(LevelAuthoringReportTest, ThePlayersFilesAndLevelStartFieldsStayAsTheyWere) {
    use_levels({board_level(), board_level(), board_level()});
    // The values differ from what a fresh start would be likely to hold, so a reset or a rewrite
    // by the report would show up below.
    save(BrimoManager::kLastStartedLevelFile, "2");
    save(BrimoManager::kLastLevelFailsFile, "4");
    save(EventTracker::kFileName, "[max_level]2[max_level]\r\n");
    save(g->stage_list->of_get_progress_file(), "1,true,3,900,0,false\n2,true,0,0,0,false\n");
    g->of_load_stage_model("001");
    g->last_started_level = 2;
    g->last_level_fails = 4;
    g->tracker->max_level = 2;
    g->tracker->last_level = 2;
    g->tracker->level_tools_used = "hammer,";
    const int current = g->current_level;
    // Taken after the files are saved and the stage model is loaded, so any later difference comes
    // from the report itself.
    const auto before = files();

    report_lines();
    auto after = files();
    // The report is the one file that may be new; without it the two snapshots must match byte for
    // byte.
    after.erase(LevelAuthoring::kFeatureReport);
    EXPECT_EQ(after, before);
    EXPECT_EQ(g->last_started_level, 2);
    EXPECT_EQ(g->last_level_fails, 4);
    EXPECT_EQ(g->tracker->max_level, 2);
    EXPECT_EQ(g->tracker->last_level, 2);
    EXPECT_EQ(g->tracker->level_tools_used, "hammer,");
    EXPECT_EQ(g->current_level, current);
    EXPECT_EQ(g->stage_list->entries[0].best_score, 900);
}

// The counterpart of the test above: none of these files is saved beforehand, so the report must
// not leave one behind, not even with default content.
TEST_F(LevelAuthoringReportTest, FilesThatDidNotExistDoNotExistAfterwards) {
    use_levels({board_level()});
    report_lines();
    EXPECT_FALSE(has_saved(BrimoManager::kLastStartedLevelFile));
    EXPECT_FALSE(has_saved(BrimoManager::kLastLevelFailsFile));
    EXPECT_FALSE(has_saved(EventTracker::kFileName));
}

TEST(LevelAuthoringFeatureList, AnItemIsAddedOnceAndNeverMatchesInsideALongerOne) {
    std::string list;
    // The second oil1 and stone1 and the empty string add nothing. Since the commas belong to the
    // item, ",oil1," does not occur inside ",moveoil1,".
    const char* items[] = {"oil1", "moveoil1", "oil1", "", "stone1", "hardstone1", "stone1"};
    for (const char* item : items)
        LevelAuthoring::of_get_data_add_string(list, item);
    EXPECT_EQ(list, ",oil1,,moveoil1,,stone1,,hardstone1,");
}

} // namespace
