/*
 * Checks the text records that the event tracker hands to the Java side. A record starts with a
 * common block describing player, level and activities, followed by the lines of its own event;
 * some events are followed by a second record that counts their use. SetUp and in_level put known
 * values into the shared game state, and block() spells out the lines that must result. Tests then
 * compare the whole text, or split it and look at single positions, so the order of the lines is
 * part of what is checked.
 */
#include "core/TrackerTest.h"

#include "level/LevelTargets.h"
#include "progress/BoosterItem.h"
#include "progress/CompetitionState.h"
#include "progress/PlayerProfile.h"
#include "progress/SnowmanTask.h"
#include "progress/WinStreakEvent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>

namespace {

using testsupport::TrackerTest;

// Every line ends with a carriage return and line feed, the last one included, so a block can be
// compared as one string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

class EventTrackerRecordTest : public TrackerTest {
protected:
    // A player and a tracker in a known state: full lives, every booster count different,
    // the win-streak and competition windows open and the snowman's closed.
    void SetUp() override {
        TrackerTest::SetUp();
        tracker().of_load();
        // The five pieces between the separators become the user_tracktoken, user_network,
        // user_campaign, user_adgroup and user_creative lines, in that order.
        tracker().of_set_adjust_user_info("tok+:::::+net+:::::+camp+:::::+grp+:::::+cre");
        PlayerProfile& profile = *g->player_profile;
        profile.money1 = 250;
        profile.money2 = 3;
        // Counting up from 11 gives each booster its own number, so two swapped lines cannot pass
        // unnoticed. The block does not follow the order of the list: it reports beforebombbomb,
        // with 16, ahead of beforesame, with 15.
        int count = 11;
        for (BoosterItem& booster : profile.magics)
            booster.count = count++;
        // Both windows reach from 10 seconds before now to 10 seconds after it.
        g->win_streak->start_time = g->competition->start_time = kNow - 10;
        g->win_streak->end_time = g->competition->end_time = kNow + 10;
        g->competition->active = true;
        // One second in the future is enough to make this activity count as closed.
        g->snowman_task->start_time = kNow + 1;
        g->snowman_task->end_time = kNow + 100;
        // Loading and the setup above may have called the Java side; clearing here lets each test
        // see just its own records.
        java.clear_records();
    }

    // The state of a level in play that the block reports, with no targets object.
    void in_level() const {
        // The method can be const because it changes the game and the tracker, not members of the
        // fixture. Call it last before building a block, so that nothing overwrites its values.
        g->mode = "001";
        g->current_level = 7;
        tracker().max_level = 9;
        tracker().page = "gaming";
        g->level_start_time = "1699999000";
        g->moves_used = 3;
        g->moves_left = 17;
        g->moves_total = 20;
        g->time_used = 4;
        g->time_total = 5;
        tracker().level_seconds = 42;
        tracker().level_tools_used = "hammer,goon_coin,";
        g->continues_this_level = 1;
    }

    // Only the event name varies; the rest mirrors SetUp and in_level, so a changed value there
    // needs the same change here. Other tests address lines by index from 0, such as 8 for the
    // lives, 21 for the bombs and 36 for the tools used, so a line put in the middle shifts them.
    static std::vector<std::string> block(const std::string& event) {
        return {"u_event=" + event,
                "__store=Google Play",
                "install_date=20240131",
                "install_version_name=2.3.4",
                "u_model=001",
                "u_level=7",
                "u_page=gaming",
                "max_level=9",
                "life_count=5",
                "user_tracktoken=tok",
                "user_network=net",
                "user_campaign=camp",
                "user_adgroup=grp",
                "user_creative=cre",
                "money1_count=250",
                "money2_count=3",
                "money3_count=0",
                "money4_count=0",
                "money5_count=0",
                "money6_count=0",
                "tool_hammer_left=11",
                "tool_bomb_left=12",
                "tool_same_left=13",
                "tool_beforelineline_left=14",
                "tool_beforebombbomb_left=16",
                "tool_beforesame_left=15",
                "activity_treasure=1",
                "activity_littlebuilding=0",
                "activity_ranking=1",
                "level_timestamp=1699999000",
                "level_move_used=3",
                "level_move_left=17",
                "level_move_total=20",
                "level_second_used=42",
                "level_time_used=4",
                "level_time_total=5",
                "level_tools_used=hammer,goon_coin,",
                "level_goon_count=1"};
    }
};

TEST_F(EventTrackerRecordTest, WithoutALevelTheBlockHas38LinesEndingWithTheContinues) {
    in_level();
    EXPECT_EQ(tracker().of_get_pub_string("level_start"), joined(block("level_start")));
}

TEST_F(EventTrackerRecordTest, WhileALevelsTargetsExistTheBlockAddsItsCounters) {
    // A level has to be started for the targets object to exist, and that object is what makes the
    // block longer.
    use_levels({board_level(moves(20) + leveltext::rec("target_s0", "10") +
                            leveltext::rec("target_s3", "8") + leveltext::rec("target_same", "1") +
                            leveltext::rec("target_line", "2"))});
    ASSERT_EQ(g->of_start(0), 1);
    // This follows the start on purpose: values that starting a level writes would otherwise
    // replace the known ones.
    in_level();
    // Each reported slot gets a different value from 1 to 14. The last two slots get 99 and have
    // no line in the expected block, so a 99 in the text would mean that the wrong slot was read.
    const std::pair<TargetSlot, std::int64_t> counts[] = {
        {TargetSlot::count_s0, 1},
        {TargetSlot(61), 2},
        {TargetSlot(62), 3},
        {TargetSlot(63), 4},
        {TargetSlot(64), 5},
        {TargetSlot(65), 6},
        {TargetSlot::count_same, 7},
        {TargetSlot::count_fish, 8},
        {TargetSlot::count_bomb, 9},
        {TargetSlot::count_line, 10},
        {TargetSlot::count_same_same, 11},
        {TargetSlot::count_same_line, 12},
        {TargetSlot::count_same_bomb, 13},
        {TargetSlot::count_fish_same, 14},
        {TargetSlot(66), 99},
        {TargetSlot::count_line_line, 99},
    };
    for (const auto& [slot, value] : counts)
        g->level_targets->of_set(slot, value);

    std::vector<std::string> expected = block("level_start");
    for (const char* line :
         {"level_count_color_0=1", "level_count_color_1=2", "level_count_color_2=3",
          "level_count_color_3=4", "level_count_color_4=5", "level_count_color_5=6",
          "level_count_same=7", "level_count_fish=8", "level_count_bomb=9", "level_count_line=10",
          "level_count_same_same=11", "level_count_same_line=12", "level_count_same_bomb=13",
          "level_count_same_fish=14"})
        expected.emplace_back(line);
    // The 38 lines of the common block and 14 counters make 52.
    ASSERT_EQ(expected.size(), 52u);
    EXPECT_EQ(tracker().of_get_pub_string("level_start"), joined(expected));
}

TEST_F(EventTrackerRecordTest, TheBlockReadsTheProfileAndTheActivityStates) {
    // Each change flips one line against SetUp. A window that ended a second ago gives 0, one that
    // starts exactly now already gives 1, and a competition that is not active gives 0 although
    // its window is open.
    g->player_profile->of_get_magic("bomb")->count = 0;
    g->win_streak->end_time = kNow - 1;
    g->snowman_task->start_time = kNow;
    g->competition->active = false;
    const std::vector<std::string> lines = lines_of(tracker().of_get_pub_string("x"));
    ASSERT_EQ(lines.size(), kBlockLines);
    EXPECT_EQ(lines[21], "tool_bomb_left=0");
    EXPECT_EQ(lines[26], "activity_treasure=0");
    EXPECT_EQ(lines[27], "activity_littlebuilding=1");
    EXPECT_EQ(lines[28], "activity_ranking=0");
}

TEST_F(EventTrackerRecordTest, LivesAreReadAfterTheyRegenerate) {
    g->player_profile->lives = 4;
    // With 4 lives and a base time 1000 seconds back, one more life is due. The block has to bring
    // the lives up to date before it reads them, or it would report 4.
    g->player_profile->life_base_time = kNow - 1000;
    EXPECT_EQ(lines_of(tracker().of_get_pub_string("x"))[8], "life_count=5");
}

TEST_F(EventTrackerRecordTest, EachEventSendsItsLinesAndWhatFollowsIt) {
    struct Case {
        const char* event;
        std::function<void()> run;
        std::vector<std::string> lines;
        const char* function_event; // the event-time counter that follows, "" for none
        std::map<std::string, std::string> files;
    };
    // A won and a lost level both count as played, in a total file and in a file for the day.
    // Start, retry and exit write neither.
    const std::map<std::string, std::string> played = {{"adjust_level_played_total", "1"},
                                                       {"today_level_played_20240131", "1"}};
    EventTracker& t = tracker();
    const Case cases[] = {
        {"level_start", [&] { t.of_track_level_start(); }, {}, "", {}},
        {"level_succ", [&] { t.of_track_level_succ(); }, {}, "", played},
        {"level_fail", [&] { t.of_track_level_fail(); }, {}, "", played},
        {"level_retry", [&] { t.of_track_level_retry(); }, {}, "", {}},
        {"level_exit", [&] { t.of_track_level_exit(); }, {}, "", {}},
        {"tool_use",
         [&] { t.of_track_magic_use("hammer"); },
         {"tool_name=hammer", "tool_use_count=1"},
         "n_use_magic",
         {{"event_time_n_use_magic", "1"}}},
        {"money1_use",
         [&] { t.of_track_money1_use("beforesame", 3, 900); },
         {"money_use_reason=buytool", "money1_use=900", "tool_name=beforesame", "tool_add_count=1"},
         "n_use_coin",
         {{"event_time_n_use_coin", "1"}}},
        {"money2_use",
         [&] { t.of_track_money2_use(40, "role"); },
         {"money_use_reason=role", "money2_use=40"},
         "",
         {}},
        {"function_event",
         [&] { t.of_track_function_event("n_open_shop"); },
         {"u_function=n_open_shop"},
         "",
         {}},
        {"error_event",
         [&] { t.of_track_error_event("no picture at 3,4"); },
         {"error_info=no picture at 3,4"},
         "",
         {}},
    };
    for (const Case& c : cases) {
        // The Java double collects records across cases, so the counts below hold only after
        // clearing it.
        java.clear_records();
        c.run();
        const std::vector<std::string> sent = records();
        // An event with a use counter sends two records, its own first and the function_event
        // after it; the others send one.
        ASSERT_EQ(sent.size(), *c.function_event ? 2u : 1u) << c.event;
        EXPECT_EQ(lines_of(sent[0]).front(), std::string("u_event=") + c.event);
        EXPECT_EQ(own_lines(sent[0]), c.lines) << c.event;
        if (*c.function_event) {
            EXPECT_EQ(own_lines(sent[1]),
                      std::vector<std::string>{std::string("u_function=") + c.function_event});
        }
        for (const auto& [file, text] : c.files) {
            EXPECT_EQ(saved(file), text) << c.event << " " << file;
            // Won and lost levels write the same two files and both expect 1, so each case removes
            // what it wrote. Otherwise the second would find 2.
            std::remove((dir_path() + file).c_str());
        }
        // The counters here reach only 1, which is no milestone, so no token may be sent.
        EXPECT_TRUE(tokens().empty()) << c.event;
    }
}

TEST_F(EventTrackerRecordTest, ABoosterUsedIsRememberedBeforeItsRecord) {
    tracker().of_add_magic_used("hammer");
    tracker().of_add_magic_used("goon_coin");
    // Names are appended with a comma after each, so the list ends with one too.
    EXPECT_EQ(tracker().level_tools_used, "hammer,goon_coin,");
    const std::vector<std::string> sent = records();
    ASSERT_EQ(sent.size(), 4u) << "each use and its event-time record";
    // The first record already names the hammer, which shows that the tool is added to the list
    // before the record is built.
    EXPECT_EQ(lines_of(sent[0])[36], "level_tools_used=hammer,");
    // Records come in pairs, so index 2 is the second booster's own record, after the first one's
    // use and counter records.
    EXPECT_EQ(own_lines(sent[2]),
              (std::vector<std::string>{"tool_name=goon_coin", "tool_use_count=1"}));
    EXPECT_EQ(saved("event_time_n_use_magic"), "2");
}

TEST_F(EventTrackerRecordTest, AdMessagesGiveTheirEventAndFourOrFiveLines) {
    struct Case {
        const char* message;
        int result;
        const char* event;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> four = {"ad_pid=p", "ad_adtype=t", "ad_adnet=n", "ad_page=g"};
    std::vector<std::string> with_value = four;
    with_value.emplace_back("ad_value=1.5");
    // The message is split at colons and needs a name and four more pieces; with fewer it returns
    // 0 and sends nothing. A fifth piece is the value in millionths, so 1500000 becomes 1.5, and
    // further pieces are ignored. Names are matched with their case, and an unknown one is still
    // sent, as the event none.
    const Case cases[] = {
        {"ON_AD_CLICK:p:t:n:g", 1, "ad_click", four},
        {"ON_AD_CLICK:p:t:n:g:1500000", 1, "ad_click", with_value},
        {"ON_AD_SHOW:p:t:n:g:1500000:extra", 1, "ad_show", with_value},
        {"ON_AD_OTHER:p:t:n:g", 1, "none", four},
        {"on_ad_click:p:t:n:g", 1, "none", four},
        {"ON_AD_CLICK:p:t:n", 0, "", {}},
        {"", 0, "", {}},
    };
    for (const Case& c : cases) {
        java.clear_records();
        EXPECT_EQ(tracker().of_track_ad(c.message), c.result) << c.message;
        const std::vector<std::string> sent = records();
        ASSERT_EQ(sent.size(), c.result ? 1u : 0u) << c.message;
        // A refused message leaves no record, so there is no first element to look at.
        if (sent.empty()) continue;
        EXPECT_EQ(lines_of(sent[0]).front(), std::string("u_event=") + c.event);
        EXPECT_EQ(own_lines(sent[0]), c.lines) << c.message;
    }
}

TEST_F(EventTrackerRecordTest, AdValuesOfAnySizeStayDefined) {
    for (const char* value : {"1e300", "-1e300", "inf", "nan", "abc", "250"}) {
        java.clear_records();
        tracker().of_track_ad(std::string("ON_AD_SHOW:p:t:n:g:") + value);
        ASSERT_EQ(records().size(), 1u) << value;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the last line begins with ad_value=. What follows is left open for these odd inputs.
        EXPECT_EQ(own_lines(records()[0]).back().rfind("ad_value=", 0), 0u) << value;
    }
    // Records are cleared at the top of each pass, so what remains is the one for 250, and 250
    // millionths are 0.00025.
    EXPECT_EQ(own_lines(records()[0]).back(), "ad_value=0.00025");
}

TEST_F(EventTrackerRecordTest, AVerifiedPurchaseNeedsThreePieces) {
    // Two pieces are too few: the call returns 0 and sends nothing. With four, the first three are
    // used and the last is dropped.
    EXPECT_EQ(tracker().of_track_purchase_verified("sku_1+:::::+GPA.1"), 0);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(tracker().of_track_purchase_verified("sku_1+:::::+GPA.1+:::::+$0.99+:::::+x"), 1);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(lines_of(records()[0]).front(), "u_event=purchase_succ");
    EXPECT_EQ(own_lines(records()[0]),
              (std::vector<std::string>{"purchase_good_id=sku_1", "purchase_order_id=GPA.1",
                                        "purchase_price=$0.99"}));
}

// Each piece of the message stays one field of one line, whatever it carries.
TEST_F(EventTrackerRecordTest, AnAdMessageCannotForgeLines) {
    EXPECT_EQ(
        tracker().of_track_ad("ON_AD_CLICK:p\r\nu_event=forged:t=1:[_qqq_vvv_kkk_item_0754]:g\n"),
        1);
    ASSERT_EQ(records().size(), 1u);
    // Four fields add exactly four lines; a line break that survived in a piece would add more.
    EXPECT_EQ(lines_of(records()[0]).size(), kBlockLines + 4);
    // Carriage return, line feed, equals sign and square brackets each turn into one underscore.
    // The break and the equals sign in the first piece thus give p__u_event_forged, and the third
    // starts with two underscores because its own follows the replaced bracket.
    EXPECT_EQ(own_lines(records()[0]),
              (std::vector<std::string>{"ad_pid=p__u_event_forged", "ad_adtype=t_1",
                                        "ad_adnet=__qqq_vvv_kkk_item_0754_", "ad_page=g_"}));
}

TEST_F(EventTrackerRecordTest, AMissingJavaMethodDropsTheRecord) {
    java.set_missing("of_satcic_ostrel_track");
    tracker().of_track_level_start();
    // The Java double notes the attempt even though the method is absent, marked as not found. The
    // tracker must get through this without failing and without trying again.
    ASSERT_EQ(java.records().size(), 1u);
    EXPECT_FALSE(java.records().front().found);
}

} // namespace
