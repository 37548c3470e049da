/*
 * Checks what the event tracker keeps on disk between runs: one state file of tagged fields, and
 * small counter files for levels played and continues. Tests write these files by hand or let the
 * tracker write them, then compare the text or load a second tracker from them. The clock, the day
 * number and the app version come from test doubles, so the expected files can be spelled out in
 * full. Reaching certain counts also sends tokens, which are checked together with the counter
 * that caused them.
 */
#include "core/TrackerTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

namespace {

using testsupport::TrackerTest;

const std::string kFile = EventTracker::kFileName;

// A field is its value between two copies of the same tag, so key("x", "5") gives [x]5[x] and a
// line end. A value containing its own tag would break this form.
std::string key(const std::string& name, const std::string& value) {
    return "[" + name + "]" + value + "[" + name + "]\r\n";
}

// A state file of the twelve fields in their order.
std::string state_file(const std::string& max_level, const std::string& last_level,
                       const std::vector<std::string>& texts) {
    // After the two levels come mode, mode copy, track token, network, campaign, ad group,
    // creative, install date, install version and first open time. Callers pass their texts in
    // this order.
    static const char* const kTextKeys[] = {"_qqq_vvv_kkk_item_0717", "_qqq_vvv_kkk_item_0751",
                                            "_qqq_vvv_kkk_item_0752", "_qqq_vvv_kkk_item_0753",
                                            "_qqq_vvv_kkk_item_0754", "_qqq_vvv_kkk_item_0755",
                                            "_qqq_vvv_kkk_item_0756", "_qqq_vvv_kkk_item_0757",
                                            "_qqq_vvv_kkk_item_0758", "_qqq_vvv_kkk_item_0762"};
    std::string text =
        key("_qqq_vvv_kkk_item_0749", max_level) + key("_qqq_vvv_kkk_item_0750", last_level);
    // Missing texts at the end still get their pair of tags, with nothing between them, since a
    // saved file holds all twelve fields.
    for (std::size_t i = 0; i < 10; ++i)
        text += key(kTextKeys[i], i < texts.size() ? texts[i] : "");
    return text;
}

class EventTrackerStateTest : public TrackerTest {
protected:
    // The file's inode: a save replaces the file, so an unchanged inode means no write.
    ino_t inode_of(const std::string& name) const {
        struct stat info {};
        // A file that does not exist gives 0, so comparing two results also notices a file that
        // appeared or vanished.
        return ::stat((dir_path() + name).c_str(), &info) == 0 ? info.st_ino : 0;
    }
};

TEST_F(EventTrackerStateTest, TheFirstRunWritesTheFirstOpenTheInstallDayAndTheVersion) {
    tracker().of_load();
    // Loading alone has to write the file, with no call to save. The first open time is the
    // harness clock in seconds.
    EXPECT_EQ(
        saved(kFile),
        state_file("0", "0", {"", "", "", "", "", "", "", "20240131", "2.3.4", "1700000000"}));
    EXPECT_EQ(tracker().mode, "") << "a missing key reads as empty text";
}

TEST_F(EventTrackerStateTest, ASecondRunReadsTheProfileBackAndWritesNothing) {
    tracker().of_load();
    const ino_t first = inode_of(kFile);
    // Clock, day and version all change before the second load, so a tracker that took any of them
    // afresh would show a different value.
    harness.set_epoch(static_cast<double>(kNow) + 5000);
    java.answer_long("of_get_today_number", 20250101);
    java.answer_text("of_static_app_version_name", "9.9");
    java.clear_records();

    EventTracker second;
    second.of_load();
    EXPECT_EQ(second.install_date, "20240131");
    EXPECT_EQ(second.install_version, "2.3.4");
    EXPECT_EQ(second.first_open_time, "1700000000");
    EXPECT_EQ(inode_of(kFile), first);
    EXPECT_TRUE(java.calls_of("of_get_today_number").empty());
}

TEST_F(EventTrackerStateTest, AFileWithoutAnInstallDateGetsDayAndVersionAndIsSavedAgain) {
    // The empty eighth text is the install date. It alone decides: the version 1.0 is replaced
    // along with it, while the first open time in the file is kept.
    save(kFile,
         state_file("12", "7",
                    {"001", "", "tok", "net", "camp", "grp", "cre", "", "1.0", "1600000000"}));
    tracker().of_load();
    EXPECT_EQ(saved(kFile), state_file("12", "7",
                                       {"001", "", "tok", "net", "camp", "grp", "cre", "20240131",
                                        "2.3.4", "1600000000"}));
}

TEST_F(EventTrackerStateTest, TheInstallDayFollowsTheScreenAndTheJavaSide) {
    struct Case {
        float width, height;
        const char* missing; // a Java method the side lacks
        const char* date;
        const char* version;
    };
    // At 240 by 320 the day is fixed and Java is not asked, while a width of 241 is already enough
    // to ask. Without the day method the date becomes 0, and without the version method a built-in
    // version is used.
    const Case cases[] = {
        {240, 320, "", "20000101", "2.3.4"},
        {241, 320, "", "20240131", "2.3.4"},
        {1080, 1920, "of_get_today_number", "0", "2.3.4"},
        {1080, 1920, "of_static_app_version_name", "20240131", "1.001.5066"},
    };
    for (const Case& c : cases) {
        // The reset clears the method marked missing by the case before, and both answers are then
        // given again.
        java.reset();
        java.answer_long("of_get_today_number", kToday);
        java.answer_text("of_static_app_version_name", "2.3.4");
        if (*c.missing) java.set_missing(c.missing);
        g->of_set_screen_metrics(c.width, c.height);
        EventTracker loaded;
        loaded.of_load();
        EXPECT_EQ(loaded.install_date, c.date) << c.width << " " << c.missing;
        EXPECT_EQ(loaded.install_version, c.version) << c.width << " " << c.missing;
        if (c.width == 240) {
            EXPECT_TRUE(java.calls_of("of_get_today_number").empty());
        }
        // With the file left in place, the next tracker would read its install date back and never
        // reach the code under test.
        std::remove((dir_path() + kFile).c_str());
    }
}

TEST_F(EventTrackerStateTest, TextFieldsReadBackWithoutBlanks) {
    // A space and a tab inside a value are dropped on reading, not just those at its ends: "0 01"
    // becomes 001 and the token becomes tok.
    save(kFile,
         state_file("3", "4",
                    {"0 01", "", "t o\tk", "", "", "", "", "20240131", "2.3.4", "1600000000"}));
    tracker().of_load();
    EXPECT_EQ(tracker().max_level, 3);
    EXPECT_EQ(tracker().last_level, 4);
    EXPECT_EQ(tracker().mode, "001");
    EXPECT_EQ(tracker().track_token, "tok");
}

TEST_F(EventTrackerStateTest, ALevelStartSavesTheLevelFields) {
    tracker().of_load();
    // Leftovers from an earlier level; a start must reset both.
    tracker().level_seconds = 40;
    tracker().level_tools_used = "hammer,";
    g->mode = "001";
    g->mode_copy = "second";
    g->current_level = 12;
    tracker().of_set_level_start();
    // The second start is at a lower level. The highest level stays at 12 while the last level
    // becomes 3, and the file holds the mode of the later start.
    g->mode = "002";
    g->current_level = 3;
    tracker().of_set_level_start();

    EXPECT_EQ(tracker().level_seconds, 0);
    EXPECT_EQ(tracker().level_tools_used, "");
    EXPECT_EQ(saved(kFile),
              state_file("12", "3",
                         {"002", "second", "", "", "", "", "", "20240131", "2.3.4", "1700000000"}));
}

TEST_F(EventTrackerStateTest, AnAttributionAnswerNeedsFivePieces) {
    tracker().of_load();
    const ino_t before = inode_of(kFile);
    // Four pieces are refused as a whole: no field changes and, as the inode shows, nothing is
    // written.
    tracker().of_set_adjust_user_info("a+:::::+b+:::::+c+:::::+d");
    EXPECT_EQ(tracker().track_token, "");
    EXPECT_EQ(inode_of(kFile), before) << "four pieces save nothing";

    // The sixth piece is ignored. A fresh tracker then reads the fields from disk, which proves
    // that the answer was saved and not just held in memory.
    tracker().of_set_adjust_user_info("tok+:::::+net+:::::+camp+:::::+grp+:::::+cre+:::::+more");
    EventTracker reloaded;
    reloaded.of_load();
    EXPECT_EQ(reloaded.track_token, "tok");
    EXPECT_EQ(reloaded.network, "net");
    EXPECT_EQ(reloaded.campaign, "camp");
    EXPECT_EQ(reloaded.ad_group, "grp");
    EXPECT_EQ(reloaded.creative, "cre");
}

// Outside text in the answer cannot add a key to the state file or lose one.
TEST_F(EventTrackerStateTest, AnAttributionAnswerCannotForgeTheStateFile) {
    tracker().of_load();
    // The value 9 is there to be told apart from the 99 that the fourth piece tries to put under
    // the highest level's tag.
    tracker().max_level = 9;
    tracker().of_set_adjust_user_info(
        "to\r\nken+:::::+net=work+:::::+[_qqq_vvv_kkk_item_0754]x[_qqq_vvv_kkk_item_0754]+:::::+"
        "[_qqq_vvv_kkk_item_0749]99+:::::+cre");
    EventTracker reloaded;
    reloaded.of_load();
    EXPECT_EQ(reloaded.max_level, 9);
    // Line breaks, equals signs and brackets become underscores one for one, so no tag or line end
    // from the answer reaches the file. The fields after the attribution must still read back
    // whole.
    EXPECT_EQ(reloaded.track_token, "to__ken");
    EXPECT_EQ(reloaded.network, "net_work");
    EXPECT_EQ(reloaded.campaign, "__qqq_vvv_kkk_item_0754_x__qqq_vvv_kkk_item_0754_");
    EXPECT_EQ(reloaded.ad_group, "__qqq_vvv_kkk_item_0749_99");
    EXPECT_EQ(reloaded.creative, "cre");
    EXPECT_EQ(reloaded.install_date, "20240131");
    EXPECT_EQ(reloaded.install_version, "2.3.4");
    EXPECT_EQ(reloaded.first_open_time, "1700000000");

    g->of_track_function("n_open_shop");
    const std::vector<std::string> lines = lines_of(records().back());
    // The function event adds one line to the block. The cleaned texts are what the records carry
    // as well, so the same answer cannot add a line there.
    ASSERT_EQ(lines.size(), kBlockLines + 1);
    EXPECT_EQ(lines[9], "user_tracktoken=to__ken");
    EXPECT_EQ(lines[10], "user_network=net_work");
}

// A NUL in a piece would end the saved file there (the writer stops at it) and lose every
// field after it; a damaged file's field holding tags would read back as another text.
TEST_F(EventTrackerStateTest, TextFieldsReadBackAsTheyWereSaved) {
    tracker().of_load();
    using namespace std::string_literals;
    // The s suffix makes a std::string of the literal's full length; as a plain C string it would
    // end at the NUL and lose the last three pieces. The network is cut to n, while the pieces
    // after it stay complete.
    tracker().of_set_adjust_user_info("tok+:::::+n\0et+:::::+camp+:::::+grp+:::::+cre"s);
    EventTracker reloaded;
    reloaded.of_load();
    EXPECT_EQ(reloaded.network, "n");
    EXPECT_EQ(reloaded.creative, "cre");
    EXPECT_EQ(reloaded.install_version, "2.3.4");

    // The mode copy field holds its own tag in the middle, which cannot be read back as it stands.
    // What matters is that it settles: after one load and save, another round must give the same
    // file, with the other fields intact.
    save(kFile, state_file("3", "2",
                           {"001", "a[_qqq_vvv_kkk_item_0751]b", "", "", "", "", "", "20240131",
                            "2.3.4", "1700000000"}));
    EventTracker damaged;
    damaged.of_load();
    damaged.of_save();
    const std::string once = saved(kFile);
    EventTracker again;
    again.of_load();
    again.of_save();
    EXPECT_EQ(saved(kFile), once);
    EXPECT_EQ(again.install_date, "20240131");
}

TEST_F(EventTrackerStateTest, EveryFifthLevelPlayedSendsItsTokens) {
    struct Case {
        const char* total_before; // "" for no file
        const char* today_before;
        std::int64_t since_first_open;
        std::vector<std::string> tokens;
    };
    // The count after adding one decides, so 4 becomes 5 and sends, while 5 becomes 6 and does
    // not. The total sends its day1 token only up to 86400 seconds after the first open, that
    // second included; one second later it stays silent. The count for today is checked by itself,
    // and both can send at once, total first.
    const Case cases[] = {
        {"4", "", 86400, {"day1_level_played_5"}},
        {"4", "", 86401, {}},
        {"", "4", 0, {"today_level_played_5"}},
        {"5", "5", 0, {}},
        {"9", "9", 10, {"day1_level_played_10", "today_level_played_10"}},
        {"", "", 0, {}},
    };
    const std::string today_file = "today_level_played_" + std::to_string(kToday);
    for (const Case& c : cases) {
        java.clear_records();
        // Both files are removed first, so an empty string in the table really means no file and
        // not the count of the case before.
        std::remove((dir_path() + "adjust_level_played_total").c_str());
        std::remove((dir_path() + today_file).c_str());
        if (*c.total_before) save("adjust_level_played_total", c.total_before);
        if (*c.today_before) save(today_file, c.today_before);
        tracker().first_open_time = std::to_string(kNow - c.since_first_open);
        tracker().of_count_level_played();
        EXPECT_EQ(tokens(), c.tokens) << c.total_before << " " << c.today_before;
        EXPECT_EQ(saved("adjust_level_played_total"),
                  std::to_string(PF::to_int64(c.total_before) + 1));
        // The counters are written whether or not a token was sent; a missing file counts as 0 and
        // becomes 1.
        EXPECT_EQ(saved(today_file), std::to_string(PF::to_int64(c.today_before) + 1));
    }
}

TEST_F(EventTrackerStateTest, ATinyScreenCountsItsLevelsOnAFixedDay) {
    g->of_set_screen_metrics(240, 320);
    tracker().of_count_level_played();
    // The day in the file name is the same fixed one that a tiny screen uses as its install date,
    // again without asking Java.
    EXPECT_EQ(saved("today_level_played_20000101"), "1");
    EXPECT_TRUE(java.calls_of("of_get_today_number").empty());
}

TEST_F(EventTrackerStateTest, ContinuesSendTokensAtTheirMilestones) {
    struct Case {
        const char* before; // "" for no file
        const char* after;
        std::vector<std::string> tokens;
    };
    // The token goes by the count before this continue: 5 on file sends ck5 and leaves 6, while
    // going from 49 to 50 sends nothing. At 2147483647, the largest 32-bit signed value, the count
    // stays where it is and does not overflow.
    const Case cases[] = {
        {"", "1", {}},
        {"5", "6", {"continue_tool_ck5"}},
        {"10", "11", {"continue_tool_ck10"}},
        {"20", "21", {"continue_tool_ck20"}},
        {"50", "51", {"continue_tool_ck50"}},
        {"6", "7", {}},
        {"49", "50", {}},
        {"2147483647", "2147483647", {}},
    };
    for (const Case& c : cases) {
        java.clear_records();
        // An earlier case leaves its count behind, so the file must go before a case that expects
        // none.
        std::remove((dir_path() + "qvk_goon_count_save_file_001").c_str());
        if (*c.before) save("qvk_goon_count_save_file_001", c.before);
        tracker().of_track_continue_count();
        EXPECT_EQ(saved("qvk_goon_count_save_file_001"), c.after) << c.before;
        EXPECT_EQ(tokens(), c.tokens) << c.before;
    }
}

} // namespace
