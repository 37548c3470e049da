/*
 * Drives the global manager's video, interstitial and event-count calls against a scripted Java
 * side, then checks three outlets: the calls Java received, the values saved to files, and the
 * tracking records sent. The fixture fixes the current level, because the level decides whether
 * one video may play and is also passed to Java as an argument. A test scripts Java's answer
 * first, calls the manager, and then reads the recorded calls back.
 */
#include "core/TrackerTest.h"

#include "progress/PlayerProfile.h"
#include "progress/TaskRewardBook.h"

#include <gtest/gtest.h>

namespace {

using plat::JavaArgs;
using testsupport::TrackerTest;

// Adds a known level to the tracker set-up. The expected Java arguments below contain this 5 as a
// 64-bit integer.
class ManagerServicesTest : public TrackerTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the level is written to the manager that the test will
        // use.
        TrackerTest::SetUp();
        g->current_level = 5;
    }
};

TEST_F(ManagerServicesTest, AVideoCanPlayOnlyWhenTheJavaSideAnswersOne) {
    // Only exactly 1 means yes; 2 would pass a plain non-zero test, so it guards against that
    // reading.
    for (auto [answer, expected] :
         {std::pair<std::int64_t, bool>{1, true}, {2, false}, {0, false}}) {
        java.answer_long("of_vedio_can_play", answer);
        EXPECT_EQ(g->of_video_can_play("n_video_goon_freecoin"), expected) << answer;
    }
    EXPECT_EQ(java.calls_of("of_vedio_can_play").back().args,
              (JavaArgs{std::string("n_video_goon_freecoin"), std::int64_t{5}}));
    // With the Java method missing, the answer is false, although no exception or error reaches
    // the caller.
    java.set_missing("of_vedio_can_play");
    EXPECT_FALSE(g->of_video_can_play("n_video_goon_freecoin"));
}

TEST_F(ManagerServicesTest, TheFinishVideoWaitsForLevelFive) {
    java.answer_long("of_vedio_can_play", 1);
    // Level 4 is the last refused level and 5 the first accepted one, so the pair pins the
    // boundary.
    g->current_level = 4;
    EXPECT_FALSE(g->of_video_can_play("n_video_finish_ad_play"));
    // The level is checked before Java is asked: even with an answer of 1 waiting, no call is
    // recorded.
    EXPECT_TRUE(java.calls_of("of_vedio_can_play").empty()) << "refused without asking";
    EXPECT_TRUE(g->of_video_can_play("n_video_goon_freecoin")) << "other videos play earlier";
    g->current_level = 5;
    EXPECT_TRUE(g->of_video_can_play("n_video_finish_ad_play"));
    EXPECT_EQ(java.calls_of("of_vedio_can_play").back().args,
              (JavaArgs{std::string("n_video_finish_ad_play"), std::int64_t{5}}));
}

TEST_F(ManagerServicesTest, PlayingAVideoMarksItPlayingAndCountsIt) {
    // The count is planted as saved text and loaded, so the 3 expected below is 2 from the file
    // plus this one play.
    save("_qqq_vvv_kkk_ccc_ddd_0684", "2");
    g->task_book->of_load();
    // The clock stands at a fraction of a second; the start time must come out as whole seconds,
    // so the 0.75 is dropped.
    harness.set_epoch(static_cast<double>(kNow) + 0.75);
    g->of_video_play("n_video_goon_freecoin");
    EXPECT_EQ(g->player_profile->video_state, VideoState::playing);
    EXPECT_EQ(g->player_profile->video_start_time, kNow);
    EXPECT_EQ(g->task_book->video_count, 3);
    EXPECT_EQ(saved("_qqq_vvv_kkk_ccc_ddd_0684"), "3");
    ASSERT_EQ(java.calls_of("of_vedio_play").size(), 1u);
    EXPECT_EQ(java.calls_of("of_vedio_play").front().args,
              (JavaArgs{std::string("n_video_goon_freecoin"), std::int64_t{5}}));
}

TEST_F(ManagerServicesTest, AnInterstitialShowsWhenTheJavaSideAllowsIt) {
    // No answer has been scripted yet, so the query does not yield 1 and no show command follows.
    EXPECT_FALSE(g->of_inter_play("page_succ"));
    EXPECT_TRUE(java.calls_of("of_ad_interval_pub").empty());
    java.answer_long("java_func_of_inter_can_play", 1);
    EXPECT_TRUE(g->of_inter_play("page_succ"));
    ASSERT_EQ(java.calls_of("of_ad_interval_pub").size(), 1u);
    EXPECT_EQ(java.calls_of("of_ad_interval_pub").front().args,
              (JavaArgs{std::string("page_succ"), std::int64_t{5}}));
}

TEST_F(ManagerServicesTest, EventTimesCountInTheirOwnFileAndSendAFunctionEvent) {
    g->of_adjust_event_time("n_open_shop");
    g->of_adjust_event_time("n_open_shop");
    g->of_adjust_event_time("n_open_succbox");
    EXPECT_EQ(saved("event_time_n_open_shop"), "2");
    EXPECT_EQ(saved("event_time_n_open_succbox"), "1");
    // Three calls give three records, in call order: the first two belong to n_open_shop, the
    // third to n_open_succbox.
    const std::vector<std::string> sent = records();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(lines_of(sent[0]).front(), "u_event=function_event");
    EXPECT_EQ(own_lines(sent[1]), std::vector<std::string>{"u_function=n_open_shop"});
    EXPECT_EQ(own_lines(sent[2]), std::vector<std::string>{"u_function=n_open_succbox"});
}

TEST_F(ManagerServicesTest, TrackingAFunctionSendsOneRecordAndCountsNothing) {
    g->of_track_function("n_video_finish_ad_dialog");
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(own_lines(records()[0]),
              std::vector<std::string>{"u_function=n_video_finish_ad_dialog"});
    // The counting call would have created this file; its absence separates plain tracking from
    // counting.
    EXPECT_FALSE(has_saved("event_time_n_video_finish_ad_dialog"));
}

} // namespace
