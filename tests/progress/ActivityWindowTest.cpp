/*
 * Checks when the timed activities count as open, and which of their fields survive a save and
 * reload. The window tests set start and end times directly, with the harness clock at kNow, and
 * ask each activity whether it is open. The reload tests write files through of_save() or save(),
 * then call of_rebuild_global() and of_init() in that order, so that what they read comes from the
 * files and not from objects still in memory.
 */
#include "core/BrimoManager.h"
#include "progress/CompetitionState.h"
#include "progress/RoleClothes.h"
#include "progress/SnowmanTask.h"
#include "progress/WinStreakEvent.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNow = 1'700'000'000;

// Puts the value between two copies of its bracketed key: record("a", 1) gives "[a]1[a]" and a
// line end.
std::string record(const std::string& key, long long value) {
    return "[" + key + "]" + std::to_string(value) + "[" + key + "]\r\n";
}

class ActivityWindowTest : public testsupport::GameTest {
protected:
    // No test here steps a frame, so the clock stays at this time throughout.
    void SetUp() override { harness.set_epoch(kNow); }
};

TEST_F(ActivityWindowTest, WindowsIncludeBothEnds) {
    struct Case {
        std::int64_t start, end;
        bool active;
    };
    const auto now = static_cast<std::int64_t>(kNow);
    // The one-second window {now, now} is open, which shows that both ends count; a window that
    // starts a second later or ended a second earlier is closed, and so is one left at 0.
    const Case cases[] = {
        {now, now, true},
        {now - 10, now + 10, true},
        {now + 1, now + 10, false},
        {now - 10, now - 1, false},
        {0, 0, false},
    };
    for (const auto& c : cases) {
        g->win_streak->start_time = g->snowman_task->start_time = g->competition->start_time =
            c.start;
        g->win_streak->end_time = g->snowman_task->end_time = g->competition->end_time = c.end;
        // A competition needs this flag as well as an open window; with the flag off, it does not
        // run in any of the cases.
        g->competition->active = true;
        EXPECT_EQ(g->win_streak->is_active(), c.active) << c.start - now << " " << c.end - now;
        EXPECT_EQ(g->snowman_task->can_build(), c.active) << c.start - now;
        EXPECT_EQ(g->competition->is_running(), c.active) << c.start - now;
        g->competition->active = false;
        EXPECT_FALSE(g->competition->is_running());
    }
}

TEST_F(ActivityWindowTest, SnowmanOfTwelveStepsCannotGrow) {
    g->snowman_task->start_time = static_cast<std::int64_t>(kNow);
    // The window stays open for a day, so the step count alone decides below: 11 may still grow,
    // 12 may not.
    g->snowman_task->end_time = static_cast<std::int64_t>(kNow) + 86400;
    g->snowman_task->steps = 11;
    EXPECT_TRUE(g->snowman_task->can_build());
    g->snowman_task->steps = 12;
    EXPECT_FALSE(g->snowman_task->can_build());
}

TEST_F(ActivityWindowTest, StandInQueriesAnswerNoUntilATestSetsThem) {
    EXPECT_FALSE(g->snowman_task->can_open_new_task());
    EXPECT_FALSE(g->competition->can_start(20));
    EXPECT_FALSE(g->role_clothes->is_unlock_level(20));

    // These answers come from plain fields that a test fills in; levels match exactly, so 21 and
    // 30 are refused.
    g->snowman_task->new_task_open = true;
    g->competition->start_levels = {20};
    g->role_clothes->unlock_levels = {20, 40};
    EXPECT_TRUE(g->snowman_task->can_open_new_task());
    EXPECT_TRUE(g->competition->can_start(20));
    EXPECT_FALSE(g->competition->can_start(21));
    EXPECT_TRUE(g->role_clothes->is_unlock_level(40));
    EXPECT_FALSE(g->role_clothes->is_unlock_level(30));

    // None of them is saved.
    g->snowman_task->of_save();
    g->competition->of_save();
    g->role_clothes->of_save();
    // Without the rebuild, the values set above would still be in memory and the checks below
    // would prove nothing about the files.
    BrimoManager::of_rebuild_global();
    g->of_init();
    EXPECT_FALSE(g->snowman_task->can_open_new_task());
    EXPECT_FALSE(g->competition->can_start(20));
    EXPECT_FALSE(g->role_clothes->is_unlock_level(20));
}

TEST_F(ActivityWindowTest, StatesComeBackFromTheirFiles) {
    g->snowman_task->start_time = 10;
    g->snowman_task->end_time = 20;
    g->snowman_task->steps = 5;
    g->snowman_task->of_save();
    g->competition->count = 3;
    g->competition->active = true;
    g->competition->start_time = 30;
    g->competition->end_time = 40;
    g->competition->level_points = 9;
    g->competition->of_save();
    g->role_clothes->role = 1;
    g->role_clothes->clothes = 4;
    g->role_clothes->of_save();
    // The win streak's file is written by hand, one record for the start time and one for the end
    // time, so this also fixes the format that loading has to accept.
    save("_qqq_vvv_kkk_ccc_ddd_0690",
         record("_qqq_vvv_kkk_item_0713", 50) + record("_qqq_vvv_kkk_item_0737", 60));

    BrimoManager::of_rebuild_global();
    g->of_init();
    EXPECT_EQ(g->snowman_task->start_time, 10);
    EXPECT_EQ(g->snowman_task->end_time, 20);
    EXPECT_EQ(g->snowman_task->steps, 5);
    EXPECT_EQ(g->competition->count, 3);
    EXPECT_TRUE(g->competition->active);
    EXPECT_EQ(g->competition->start_time, 30);
    EXPECT_EQ(g->competition->end_time, 40);
    EXPECT_EQ(g->competition->level_points, 0) << "points of a level are not saved";
    // Not set by this test, so this is the value a rebuilt competition has after loading.
    EXPECT_EQ(g->competition->mode, "line");
    EXPECT_EQ(g->role_clothes->of_get_role(), 1);
    EXPECT_EQ(g->role_clothes->of_get_clothes(), 4);
    EXPECT_EQ(g->win_streak->start_time, 50);
    EXPECT_EQ(g->win_streak->end_time, 60);
}

TEST_F(ActivityWindowTest, ShortFilesKeepTheDefaults) {
    save("_qqq_vvv_kkk_ccc_ddd_0690", "[a]1[a]\r\n"); // 9 characters
    // Also 9 characters, but with no record in it; the third file is empty.
    save("_qqq_vvv_kkk_ccc_ddd_0691", "123456789");
    save("_qqq_vvv_kkk_ccc_ddd_0692", "");
    // No rebuild here: of_init() loads into the same objects, and the 7s remain only if a file
    // that is too short leaves the fields untouched instead of clearing them.
    g->win_streak->start_time = 7;
    g->snowman_task->steps = 7;
    g->competition->count = 7;
    g->of_init();
    EXPECT_EQ(g->win_streak->start_time, 7);
    EXPECT_EQ(g->snowman_task->steps, 7);
    EXPECT_EQ(g->competition->count, 7);
}

} // namespace
