/*
 * Checks the list of levels in a stage: of_init builds the entries from a model text, of_load lays
 * saved progress over them, and of_save writes them back. The progress file has one line per level
 * with number, opened, stars, best score, extra and flag, separated by commas. Numbers in the file
 * and in StageLevelEntry start at 1, while of_open_level and the last and next queries work with
 * indexes from 0. Most tests save a file first and then build a list with loaded, because progress
 * is read only when of_load runs.
 */
#include "level/StageLevelList.h"

#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

namespace {

// The name is a fixed prefix with the mode id at its end, here 001; ModeIdNamesTheProgressFile
// checks the same prefix with another id.
const std::string kProgressFile = "_qqq_vvv_kkk_ccc_ddd_0683001";

// Leaves the boss record out entirely when there are no bosses, so the default boss list is tested
// too.
std::string model_of(int levels, const std::string& bosses = "") {
    std::string text = "[guan_qia_zong_shu]" + std::to_string(levels) + "[guan_qia_zong_shu]\r\n";
    if (!bosses.empty()) text += "[boss]" + bosses + "[boss]\r\n";
    return text;
}

class StageLevelListTest : public testsupport::SaveDirTest {
protected:
    // A list of the main mode built from a model of that many levels, with its progress loaded.
    StageLevelList loaded(int levels, const std::string& bosses = "") const {
        // of_init has to come first: it creates the entries, and of_load fills only those that
        // exist. A progress file must be saved before this call to have an effect.
        StageLevelList list("001");
        list.of_init(model_of(levels, bosses));
        list.of_load();
        return list;
    }

    static std::vector<bool> opened(const StageLevelList& list) {
        std::vector<bool> flags;
        for (const auto& entry : list.entries)
            flags.push_back(entry.opened);
        return flags;
    }
};

// The first level is open without any progress. Level numbers are padded to four digits but not
// cut to four, so level 7 gives ab_0007.cd and level 12345 gives ab_12345.cd.
TEST_F(StageLevelListTest, ModelGivesNumberedEntriesWithTheirFiles) {
    StageLevelList list = loaded(120);
    ASSERT_EQ(list.of_count(), 120);
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        EXPECT_EQ(list.entries[i].number, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(list.entries[i].opened, i == 0) << i;
    }
    EXPECT_EQ(list.entries[0].level_file, "qvk_guan_qia/ab_0001.cd");
    EXPECT_EQ(list.entries[6].level_file, "qvk_guan_qia/ab_0007.cd");
    EXPECT_EQ(list.entries[119].level_file, "qvk_guan_qia/ab_0120.cd");
    EXPECT_EQ(list.boss_list, ",,");
    EXPECT_FALSE(list.new_level_opened);

    StageLevelList large("001");
    large.of_init(model_of(12345));
    EXPECT_EQ(large.entries.back().level_file, "qvk_guan_qia/ab_12345.cd");
}

// Blank lines and spaces go away, and the list starts and ends with a comma so that a number can
// be matched whole as ",5,". Levels 1 and 2 are asked for because their digits occur inside 15 and
// 25 and must not match there.
TEST_F(StageLevelListTest, BossLinesAreNormalisedIntoOneList) {
    StageLevelList list = loaded(30, "\r\n5\r\n\r\n 15 \r\n\r\n25\r\n");
    EXPECT_EQ(list.boss_list, ",5,15,25,");
    EXPECT_TRUE(list.of_is_boss_stage(5));
    EXPECT_TRUE(list.of_is_boss_stage(15));
    EXPECT_TRUE(list.of_is_boss_stage(25));
    EXPECT_FALSE(list.of_is_boss_stage(1));
    EXPECT_FALSE(list.of_is_boss_stage(2));
}

// Line breaks around the number are accepted. A missing, negative or unreadable count gives an
// empty list, and one too large for 64 bits is held at kMaxLevels, which also bounds how many
// entries get built.
TEST_F(StageLevelListTest, ModelCountEdgeCases) {
    struct Case {
        std::string model;
        std::int64_t count;
    };
    const Case cases[] = {
        {"", 0},
        {"[guan_qia_zong_shu][guan_qia_zong_shu]", 0},
        {"[guan_qia_zong_shu]\r\n3\r\n[guan_qia_zong_shu]", 3},
        {"[guan_qia_zong_shu]-4[guan_qia_zong_shu]", 0},
        {"[guan_qia_zong_shu]abc[guan_qia_zong_shu]", 0},
        {"[guan_qia_zong_shu]99999999999999999999[guan_qia_zong_shu]", StageLevelList::kMaxLevels},
    };
    for (const auto& c : cases) {
        StageLevelList list("001");
        list.of_init(c.model);
        EXPECT_EQ(list.of_count(), c.count) << c.model;
    }
}

// Level 3 is stored as closed but has a star and a score, so it opens level 4 while staying closed
// itself. of_get_last_opened gives index 3 despite the gap before it, but the star on the closed
// level does not count as passed, hence -1.
TEST_F(StageLevelListTest, LineForOneLevelOnly) {
    save(kProgressFile, "3,false,1,900,0,false");
    StageLevelList list = loaded(5);
    EXPECT_EQ(opened(list), (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(list.entries[2].stars, 1);
    EXPECT_EQ(list.entries[2].best_score, 900);
    EXPECT_EQ(list.of_get_last_passed(), -1);
    EXPECT_EQ(list.of_get_last_opened(), 3);
}

// The limit applies to the length of the whole file, so the two lines differ by a single digit. In
// the line that is read, "x" does not open level 2, but its star and score still open level 3.
TEST_F(StageLevelListTest, FilesOfNineCharactersOrFewerAreIgnored) {
    struct Case {
        std::string text;
        bool read;
    };
    const Case cases[] = {
        {"", false},
        {"2,x,1,1,,", false}, // 9 characters
        {"2,x,1,10,,", true}, // 10 characters
    };
    for (const auto& c : cases) {
        save(kProgressFile, c.text);
        StageLevelList list = loaded(3);
        EXPECT_EQ(list.entries[1].stars, c.read ? 1 : 0) << c.text;
        EXPECT_EQ(list.entries[2].opened, c.read) << c.text;
    }
}

// A line with an unreadable or unknown level number is dropped and the ones after it are still
// read. In level 2's line, unreadable numbers become 0 and surplus pieces are ignored. Only
// lower-case "true" counts, so level 3 stays closed. Level 4 has a star but a best score of 0, and
// level 5 remains closed: a star alone does not open the next level.
TEST_F(StageLevelListTest, BadLinesAreSkippedOneByOne) {
    save(kProgressFile, "x,true,1,1,0,true\n"
                        "0,true,1,1,0,true\n"
                        "9,true\n"
                        "4,true,1,0,0,true\n"
                        "-1,true,1,1,0,true\n"
                        "\n"
                        "2,true,abc,,zz,true,extra,pieces\n"
                        "3,True,3,0,0,TRUE\n"
                        "5,TRUE,0,0,0,false");
    StageLevelList list = loaded(5);
    EXPECT_EQ(opened(list), (std::vector<bool>{true, true, false, true, false}));
    EXPECT_EQ(list.entries[1].stars, 0);
    EXPECT_EQ(list.entries[1].best_score, 0);
    EXPECT_EQ(list.entries[1].extra, 0);
    EXPECT_TRUE(list.entries[1].flag);
    EXPECT_EQ(list.entries[2].stars, 3);
    EXPECT_FALSE(list.entries[2].flag);
}

// For a repeated level the numbers are replaced, even by lower ones, so the best score drops from
// 5000 to 100. The two yes-or-no fields can only turn on: a later false leaves them true.
TEST_F(StageLevelListTest, LaterLineWinsAndTrueIsNeverTakenBack) {
    save(kProgressFile, "2,true,3,5000,7,true\n2,false,1,100,2,false");
    StageLevelList list = loaded(3);
    const StageLevelEntry& second = list.entries[1];
    EXPECT_TRUE(second.opened);
    EXPECT_TRUE(second.flag);
    EXPECT_EQ(second.stars, 1);
    EXPECT_EQ(second.best_score, 100);
    EXPECT_EQ(second.extra, 2);
    EXPECT_TRUE(list.entries[2].opened);
}

// The model decides how many levels there are. With two levels the third line has no entry to go
// to; with six, the same file reaches level 3 and its score opens level 4.
TEST_F(StageLevelListTest, FileForMoreLevelsThanTheModelKeepsOnlyExistingOnes) {
    save(kProgressFile, "1,true,3,100,0,false\n2,true,2,50,0,false\n3,true,1,10,0,false");
    StageLevelList list = loaded(2);
    ASSERT_EQ(list.of_count(), 2);
    EXPECT_EQ(opened(list), (std::vector<bool>{true, true}));
    EXPECT_EQ(list.of_get_last_passed(), 1);

    StageLevelList longer = loaded(6);
    EXPECT_EQ(opened(longer), (std::vector<bool>{true, true, true, true, false, false}));
}

TEST_F(StageLevelListTest, QueriesOnAFullAndAnEmptyList) {
    std::string all_passed;
    for (int n = 1; n <= 4; ++n)
        all_passed += std::to_string(n) + ",true,3,100,0,false\n";
    save(kProgressFile, all_passed);
    StageLevelList full = loaded(4);
    EXPECT_EQ(full.of_get_last_opened(), 3);
    EXPECT_EQ(full.of_get_last_passed(), 3);
    // With the last level passed there is nothing further, so the next level stays on the last
    // index instead of running past the end.
    EXPECT_EQ(full.of_get_next_level(), 3);

    StageLevelList empty("001");
    empty.of_init("");
    empty.of_load();
    EXPECT_EQ(empty.boss_list, ",,");
    // Gives 0 although the list has no entry 0, so a caller must check of_count before using the
    // result as an index.
    EXPECT_EQ(empty.of_get_last_opened(), 0);
    EXPECT_EQ(empty.of_get_last_passed(), -1);
    EXPECT_EQ(empty.of_get_next_level(), -1);
    EXPECT_EQ(empty.of_open_level(0), 0);

    // Here n is a level number from 1, and the answer is true only if a level follows it: 3 of 4
    // qualifies, 4 does not.
    for (std::int64_t n : {-1, 0, 1, 3, 4, 5}) {
        EXPECT_EQ(full.of_can_open_next(n), n >= 1 && n <= 3) << n;
        EXPECT_FALSE(empty.of_can_open_next(n)) << n;
    }
}

// With nothing passed the last passed index is -1, so the next is 0; after levels 1 and 2 it is 1,
// so the next is 2.
TEST_F(StageLevelListTest, NextLevelFollowsTheLastPassed) {
    StageLevelList fresh = loaded(4);
    EXPECT_EQ(fresh.of_get_next_level(), 0);
    save(kProgressFile, "1,true,1,10,0,false\n2,true,2,20,0,false");
    EXPECT_EQ(loaded(4).of_get_next_level(), 2);
}

// Lines are joined by breaks with none after the last, and closed levels are written as well.
TEST_F(StageLevelListTest, SaveWritesOneLinePerLevel) {
    StageLevelList list = loaded(3);
    list.entries[0].stars = 2;
    list.entries[0].best_score = 1500;
    list.entries[1].opened = true;
    list.of_save();
    EXPECT_EQ(saved(kProgressFile),
              "1,true,2,1500,0,false\n2,true,0,0,0,false\n3,false,0,0,0,false");

    StageLevelList empty("001");
    empty.of_init("");
    empty.of_save();
    // An empty list still creates its file, so the file's existence does not mean there is
    // progress in it.
    EXPECT_TRUE(has_saved(kProgressFile));
    EXPECT_EQ(saved(kProgressFile), "");
}

// The values are picked to catch narrowing and lost signs: 9876543210 does not fit in 32 bits, and
// extra is negative. Level 4 is saved closed but comes back open, since level 3 has stars and a
// score.
TEST_F(StageLevelListTest, SaveThenReloadGivesEveryFieldBack) {
    StageLevelList list = loaded(4);
    StageLevelEntry& third = list.entries[2];
    third.opened = true;
    third.stars = 3;
    third.best_score = 9876543210LL;
    third.extra = -7;
    third.flag = true;
    list.entries[3].extra = 42;
    list.of_save();

    StageLevelList again = loaded(4);
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const StageLevelEntry& a = list.entries[i];
        const StageLevelEntry& b = again.entries[i];
        EXPECT_EQ(b.opened, i == 3 ? true : a.opened) << i; // the opening rule opens level 4
        EXPECT_EQ(b.stars, a.stars) << i;
        EXPECT_EQ(b.best_score, a.best_score) << i;
        EXPECT_EQ(b.extra, a.extra) << i;
        EXPECT_EQ(b.flag, a.flag) << i;
    }
}

// The result is 1 only when a closed level was opened. An open level or an index outside the list
// gives 0 and writes nothing. Opening index 2 does not require level 2 to be open.
TEST_F(StageLevelListTest, OpenLevelWritesOnlyOnChange) {
    StageLevelList list = loaded(3);
    EXPECT_EQ(list.of_open_level(0), 0);
    EXPECT_EQ(list.of_open_level(-1), 0);
    EXPECT_EQ(list.of_open_level(3), 0);
    EXPECT_FALSE(has_saved(kProgressFile));

    EXPECT_EQ(list.of_open_level(2), 1);
    EXPECT_EQ(saved(kProgressFile), "1,true,0,0,0,false\n2,false,0,0,0,false\n3,true,0,0,0,false");
    // Puts a known text in the file, so that any write by the second call would show.
    save(kProgressFile, "changed behind the list's back");
    EXPECT_EQ(list.of_open_level(2), 0);
    EXPECT_EQ(saved(kProgressFile), "changed behind the list's back");
}

// No of_load is needed here: opening a closed level is enough to write the file under the mode's
// own name.
TEST_F(StageLevelListTest, ModeIdNamesTheProgressFile) {
    StageLevelList line("line");
    line.of_init(model_of(2));
    line.of_open_level(1);
    EXPECT_TRUE(has_saved("_qqq_vvv_kkk_ccc_ddd_0683line"));
    EXPECT_FALSE(has_saved(kProgressFile));
}

// A closed level shows the lock and counts as -1 whatever its stars say. Star values outside 0 to
// 3 are treated as 0 and not pulled to the nearest limit, so 4 shows level_star0.png.
TEST(StageLevelEntry, StarPictureAndCount) {
    struct Case {
        bool opened;
        std::int64_t stars;
        std::string png;
        std::int64_t count;
    };
    const Case cases[] = {
        {false, 3, "level_locked.png", -1}, {true, 0, "level_star0.png", 0},
        {true, 1, "level_star1.png", 1},    {true, 2, "level_star2.png", 2},
        {true, 3, "level_star3.png", 3},    {true, 4, "level_star0.png", 0},
        {true, -1, "level_star0.png", 0},
    };
    for (const auto& c : cases) {
        StageLevelEntry entry;
        entry.opened = c.opened;
        entry.stars = c.stars;
        EXPECT_EQ(entry.of_get_star_png(), c.png) << c.stars;
        EXPECT_EQ(entry.of_get_star_count(), c.count) << c.stars;
    }
}

} // namespace
