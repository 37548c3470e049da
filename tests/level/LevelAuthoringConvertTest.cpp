/*
 * Builds small packs of levels in a test directory, runs the two batch jobs of the authoring code
 * and reads back the files they save. One job converts each level, wrapping it with its hidden
 * under-layer where there is one; the other copies the levels under a new random order and writes
 * a table of new and old numbers. Both report written and failed names. The remaining tests script
 * or seed the generator to pin down the order, and check how oversized input and refused names are
 * handled.
 */
#include "level/LevelAuthoring.h"

#include "core/BrimoManager.h"
#include "core/LevelSetTest.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"
#include "level/LevelModelDump.h"
#include "platform/runtime/FileUtils.h"
#include "support/ScriptedRandomTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <sstream>

using namespace leveltext;

namespace {

namespace fs = std::filesystem;

class LevelAuthoringConvertTest : public testsupport::LevelSetTest {
protected:
    // Level 1 has a hidden under-layer of 11 characters or more, level 2 one of 10.
    void use_hidden_pair() const {
        use_levels({main_level(), board_level(moves(12))});
        asset(pack_file(1) + ".hide", hidden_level());
        asset(pack_file(2) + ".hide", "0123456789");
    }
    // The carriage returns in the last record give the conversion something to normalise. The 30
    // moves differ from the 5 of the hidden layer, so a mix-up of the two layers shows.
    static std::string main_level() {
        return board_level(moves(30) + rec("target_s1", "8"),
                           rec("jelly", uniform(6, "10101")) + rec("new", "\r\n5,0\r\n"));
    }
    static std::string hidden_level() {
        return level(7, 4, 4, rec("map", uniform(7, "1111")), moves(5));
    }
    static std::string dump(const LevelModel& model) {
        std::ostringstream out;
        LevelModelDump::of_write(out, "level", model);
        return out.str();
    }
    static std::vector<std::string> names(std::initializer_list<int> numbers, const char* folder) {
        std::vector<std::string> out;
        for (int n : numbers) {
            char name[64];
            std::snprintf(name, sizeof name, "%s/guanqia_001_%04d.level", folder, n);
            out.push_back(name);
        }
        return out;
    }
};

TEST_F(LevelAuthoringConvertTest, WrapsEachLevelWithItsHiddenLayerWhenItHasOne) {
    use_hidden_pair();
    const auto writes = LevelAuthoring::of_convert_all_levels();
    EXPECT_EQ(writes.written, names({1, 2}, "level"));
    EXPECT_TRUE(writes.failed.empty());

    const std::string first = saved("level/guanqia_001_0001.level");
    EXPECT_EQ(first.rfind("[main_level_data]", 0), 0u) << first;
    EXPECT_NE(first.find("[ori_file_name]qvk_guan_qia/ab_0001.cd[ori_file_name]"),
              std::string::npos);
    EXPECT_NE(first.find("[hide_level_data]"), std::string::npos);
    EXPECT_EQ(first.find('\r'), std::string::npos);

    // An under-layer of ten characters counts as none: the file name record comes first, with no
    // main section around it, and the text of the under-layer is dropped.
    const std::string second = saved("level/guanqia_001_0002.level");
    EXPECT_EQ(second.rfind("[ori_file_name]qvk_guan_qia/ab_0002.cd[ori_file_name]", 0), 0u);
    EXPECT_EQ(second.find("main_level_data"), std::string::npos);
    EXPECT_EQ(second.find("0123456789"), std::string::npos);
}

TEST_F(LevelAuthoringConvertTest, AWrappedLevelStartsAsItsMainTextWithItsHiddenBoard) {
    use_hidden_pair();
    LevelAuthoring::of_convert_all_levels();
    const std::string wrapped = saved("level/guanqia_001_0001.level");
    use_levels({wrapped});
    RandomSource::seed(4);
    ASSERT_EQ(g->of_start(0), 1);
    const std::string started = dump(*g->level_model);
    EXPECT_EQ(g->moves_total, 30);
    EXPECT_EQ(g->hidden_model->row_count, 7);
    EXPECT_EQ(g->hidden_model->column_count, 4);
    // Building a model may draw random numbers, so the generator goes back to the same seed before
    // the plain text is loaded; the first dump is already a string by then.
    RandomSource::seed(4);
    EXPECT_EQ(started, dump(LevelModel(main_level())));
}

TEST_F(LevelAuthoringConvertTest, AFreshDirectoryGetsBothFoldersAndEveryFileCounts) {
    use_levels({board_level(), board_level(), board_level()});
    ASSERT_FALSE(fs::exists(dir_path() + "level"));
    const auto converted = LevelAuthoring::of_convert_all_levels();
    const auto reordered = LevelAuthoring::of_save_new_level_order();
    EXPECT_TRUE(fs::is_directory(dir_path() + "level"));
    EXPECT_TRUE(fs::is_directory(dir_path() + "level_new_order"));
    EXPECT_EQ(converted.written.size(), 3u);
    EXPECT_TRUE(converted.is_ok());
    auto expected = names({1, 2, 3}, "level_new_order");
    expected.push_back(LevelAuthoring::kLevelOrderTable);
    EXPECT_EQ(reordered.written, expected);
    EXPECT_TRUE(reordered.is_ok());
    for (const std::string& name : expected)
        EXPECT_TRUE(has_saved(name)) << name;
}

TEST_F(LevelAuthoringConvertTest, AWriteThatCannotHappenCountsAsFailed) {
    use_levels({board_level(), board_level()});
    // A directory under the target file's name makes that one write fail, and level 2 must still
    // be written after it.
    fs::create_directories(dir_path() + "level/guanqia_001_0001.level");
    const auto writes = LevelAuthoring::of_convert_all_levels();
    EXPECT_EQ(writes.failed, names({1}, "level"));
    EXPECT_EQ(writes.written, names({2}, "level"));
    EXPECT_FALSE(writes.is_ok());

    // A file where the folder goes fails every level file, and the table still goes.
    save("level_new_order", "in the way");
    const auto reordered = LevelAuthoring::of_save_new_level_order();
    EXPECT_EQ(reordered.failed, names({1, 2}, "level_new_order"));
    EXPECT_EQ(reordered.written, std::vector<std::string>{LevelAuthoring::kLevelOrderTable});
}

TEST_F(LevelAuthoringConvertTest, AMissingLevelIsStillWrittenAroundAnEmptyText) {
    use_levels({board_level()});
    // Raises the level count to 2 while just one level text exists; the reload makes the manager
    // take up the new count.
    asset("qvk_guan_qia/pei_zhi/model_001", rec("guan_qia_zong_shu", "2"));
    g->of_load_stage_model("001");
    const auto writes = LevelAuthoring::of_convert_all_levels();
    EXPECT_TRUE(writes.is_ok());
    EXPECT_EQ(saved("level/guanqia_001_0002.level"),
              "[ori_file_name]qvk_guan_qia/ab_0002.cd[ori_file_name]");
}

class LevelOrderTest : public testsupport::ScriptedRandomTest {
protected:
    // The range is half open: identity(120, 125) gives 120 to 124, and equal bounds give an empty
    // list.
    static std::vector<int> identity(int from, int to) {
        std::vector<int> order(static_cast<std::size_t>(to - from));
        std::iota(order.begin(), order.end(), from);
        return order;
    }
};

TEST_F(LevelOrderTest, TheFirst120LevelsKeepTheirNumbers) {
    EXPECT_EQ(LevelAuthoring::of_new_level_order(120), identity(0, 120));
    EXPECT_EQ(LevelAuthoring::of_new_level_order(0), std::vector<int>{});
}

TEST_F(LevelOrderTest, With130LevelsExactlyTheWindowFrom120IsDrawn) {
    // Always the last index left: the window comes out reversed.
    RandomSource::script({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    // Ten scripted draws match the ten levels of the window, 120 to 129. The first draw, 9, picks
    // index 9 of those left, which is 129; the next picks 128, and so on down.
    const auto order = LevelAuthoring::of_new_level_order(130);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 120), identity(0, 120));
    EXPECT_EQ(std::vector<int>(order.begin() + 120, order.end()),
              (std::vector<int>{129, 128, 127, 126, 125, 124, 123, 122, 121, 120}));
}

TEST_F(LevelOrderTest, EveryWindowIsAPermutationOfItself) {
    RandomSource::seed(9);
    const int count = 1130;
    const auto order = LevelAuthoring::of_new_level_order(count);
    // Window starts run 120, 140 and so on up to 980, then 1000, 1050 and 1100. The closing entry
    // is the count itself, so the last window is cut to 30 levels, 1100 to 1129.
    std::vector<int> starts;
    for (int a = 120; a < 1000; a += 20)
        starts.push_back(a);
    starts.insert(starts.end(), {1000, 1050, 1100, count});
    int moved = 0;
    for (std::size_t w = 0; w + 1 < starts.size(); ++w) {
        std::vector<int> window(order.begin() + starts[w], order.begin() + starts[w + 1]);
        // An order left untouched would also pass the permutation check, so displaced levels are
        // counted too.
        for (int k = 0; k < static_cast<int>(window.size()); ++k)
            moved += window[k] != starts[w] + k ? 1 : 0;
        std::sort(window.begin(), window.end());
        EXPECT_EQ(window, identity(starts[w], starts[w + 1])) << "window at " << starts[w];
    }
    EXPECT_GT(moved, 0);
}

TEST_F(LevelAuthoringConvertTest, TheTableListsEveryLevelInOldOrder) {
    std::vector<std::string> texts;
    // Each level gets its own number of moves, which makes its text unique and lets the copies be
    // told apart.
    for (int n = 1; n <= 125; ++n)
        texts.push_back(board_level(moves(n)));
    use_levels(texts);
    RandomSource::script({4, 3, 2, 1, 0});
    const auto writes = LevelAuthoring::of_save_new_level_order();
    EXPECT_TRUE(writes.is_ok());
    EXPECT_EQ(writes.written.size(), 126u);

    std::string expected = "new\told\n";
    for (int n = 1; n <= 120; ++n) {
        char line[32];
        std::snprintf(line, sizeof line, "%04d\t%04d\n", n, n);
        expected += line;
    }
    // The first column is the new number, the second the old. The draws reverse the window of
    // levels 121 to 125, so old level 121 becomes 125 and 123 keeps its place.
    expected += "0125\t0121\n0124\t0122\n0123\t0123\n0122\t0124\n0121\t0125\n";
    EXPECT_EQ(saved(LevelAuthoring::kLevelOrderTable), expected);
    // Levels are copied unchanged under their new number.
    EXPECT_EQ(saved("level_new_order/guanqia_001_0125.level"), texts[120]);
    EXPECT_EQ(saved("level_new_order/guanqia_001_0007.level"), texts[6]);
    // All five scripted draws are used up, one for each level in the window.
    EXPECT_FALSE(RandomSource::is_scripted());
}

TEST_F(LevelAuthoringConvertTest, InputsLargerThanTheBoundReadAsMissing) {
    plat::FileUtils::get().add_search_path(dir_path());
    save("big.cd", "[row_count]9[row_count]");
    EXPECT_EQ(LevelAuthoring::of_read_bounded("big.cd"), "[row_count]9[row_count]");
    EXPECT_EQ(LevelAuthoring::of_read_bounded(dir_path() + "big.cd"), "[row_count]9[row_count]");
    // Growing the file to one byte past the bound keeps its valid first bytes, so an empty result
    // shows that the text is refused whole and not cut short.
    fs::resize_file(dir_path() + "big.cd", LevelAuthoring::kMaxInputBytes + 1);
    EXPECT_EQ(LevelAuthoring::of_read_bounded("big.cd"), "");
    fs::create_directories(dir_path() + "folder.cd");
    EXPECT_EQ(LevelAuthoring::of_read_bounded("folder.cd"), "");
    EXPECT_EQ(LevelAuthoring::of_read_bounded("missing.cd"), "");
}

// A name the tool takes from its command line: a refused one fails before any folder is made.
TEST_F(LevelAuthoringConvertTest, ARefusedNameCreatesNoFolderOutsideTheDirectory) {
    // dir_path() ends in a separator, so parent_path() strips just that and yields the test's own
    // directory; the folder watched is its sibling.
    const fs::path own = fs::path(dir_path()).parent_path();
    const std::string beside = own.filename().string() + "_beside";
    const fs::path outside = own.parent_path() / beside;
    LevelAuthoring::Writes writes;
    LevelAuthoring::of_write_file(writes, "level/../../" + beside + "/x.section", "text");
    LevelAuthoring::of_write_file(writes, "level/a/x.section", "text");
    // The result is kept and the folder removed before the checks run, so a failing run leaves
    // nothing beside the test directory.
    const bool escaped = fs::exists(outside);
    std::error_code error;
    fs::remove_all(outside, error);
    EXPECT_FALSE(escaped);
    EXPECT_FALSE(fs::exists(dir_path() + "level/a"));
    EXPECT_EQ(writes.failed.size(), 2u);
    EXPECT_TRUE(writes.written.empty());
}

} // namespace
