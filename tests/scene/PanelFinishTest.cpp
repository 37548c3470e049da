/*
 * Checks the finish flow, which starts as soon as a PanelFinish is constructed and leads a won
 * attempt through optional stages to the success dialog, or a lost one to the fail dialog. The
 * stages shown here are the video offer, the success box, the win streak, the snowman and the
 * coins; a stage that opens a dialog holds the flow until doDialogAction or a button resumes it.
 * The tests prepare the profile and event state first, build the flow through one helper, then
 * repeat handlers and resumes on purpose. Rewards, counters and dialogs must come out once,
 * however often the flow is entered.
 */
#include "scene/PanelFinish.h"
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "level/LevelTargets.h"
#include "level/TargetSlot.h"
#include "menus/DialogAwardChest.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyCoin.h"
#include "menus/DialogCompetitionResult.h"
#include "menus/DialogRate.h"
#include "menus/DialogSnowmanShow.h"
#include "platform/content/Audio.h"
#include "platform/content/BitmapText.h"
#include "platform/content/Button.h"
#include "platform/content/LoadingBar.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "progress/CompetitionState.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/SnowmanTask.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"
#include "scene/LayerGame.h"
#include "scene/PanelUp.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::testkit::click;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

class PanelFinishTest : public TurnCycleTest {
protected:
    // A finish flow made for a won or a lost attempt at the level of that number.
    PanelFinish& finish(bool won, int level = 7) {
        // An existing layer is kept, so a test can prepare its board or upper panel first. Tests
        // that loop clear the layer pointer after restart() to get a new board.
        if (!layer) start_board(kFullBoard);
        g->first_time_level = first_pass;
        g->current_level = level;
        g->last_started_level = level;
        // Completed goals are what makes the attempt a win; without them the flow takes the losing
        // side.
        if (won) g->level_targets->of_complete_goals();
        // The layer keeps a bare pointer, so the previous flow is deleted before it is replaced.
        // Deleting null does nothing.
        delete layer->finish_panel;
        layer->finish_panel = new PanelFinish(layer);
        return *layer->finish_panel;
    }
    // Counts direct children of type T, including types derived from it.
    template <class T> std::size_t count_of() const {
        std::size_t n = 0;
        for (const plat::Node* child : layer->children())
            n += dynamic_cast<const T*>(child) != 0;
        return n;
    }
    // Counts by name and not just finds, so a dialog that was added twice is noticed.
    std::size_t named(const std::string& name) const {
        std::size_t n = 0;
        for (const plat::Node* child : layer->children())
            n += child->name() == name;
        return n;
    }
    plat::Node* succ() const { return layer->child_by_name(PanelFinish::kSuccName); }
    // Until the success dialog's buttons are bound.
    void until_bound() { harness.advance(0.8); }
    // A missing node or label gives "(none)", which fails the comparison with a readable text
    // instead of a crash.
    static std::string text(plat::Node* node, const std::string& name) {
        auto* label = node ? dynamic_cast<plat::BitmapText*>(node->find(name)) : nullptr;
        return label ? label->text() : "(none)";
    }
    PlayerProfile& profile() const { return *g->player_profile; }
    TaskRewardBook& book() const { return *g->task_book; }
    bool first_pass = false; // the attempt is the level's first win
    void can_play_videos() const {
        plat::ScriptedJavaBridge::get().answer_long("of_vedio_can_play", 1);
    }
    // Each pair is a win target and whether its reward was already taken. The reward is as many
    // coins as the target, so the task at 15 pays "coin_big,15".
    void star_tasks(int wins, std::vector<std::pair<int, bool>> tasks) const {
        book().star_tasks.clear();
        for (auto [target, rewarded] : tasks)
            book().star_tasks[target] = {target, rewarded, "coin_big," + PF::tostring(target)};
        book().win_count = wins;
    }
};

TEST_F(PanelFinishTest, VideoGiftOfferBySpendingAndLevel) {
    struct Case {
        float spent;
        int level;
        bool offered;
    };
    // The offer needs both conditions: spending of 4.0 still passes and 4.01 does not, and level 4
    // gets no offer even with nothing spent.
    const std::vector<Case> cases = {{4.0f, 5, true}, {4.01f, 5, false}, {0, 4, false}};
    can_play_videos();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        restart();
        layer = nullptr;
        // Set before finish(), because the choice to offer is made while the flow is built.
        profile().money_spent = c.spent;
        PanelFinish& panel = finish(true, c.level);
        EXPECT_EQ(named(PanelFinish::kVideoBoxOffer), c.offered ? 1u : 0u);
        // An open offer holds the flow, so ui_done stays false until it is answered.
        EXPECT_EQ(panel.ui_done, !c.offered);
    }
}

TEST_F(PanelFinishTest, ClosingTheOfferDuringItsVideoLeavesOneSuccessDialog) {
    can_play_videos();
    // Starts from zero so that the 60 coins of the video can be read directly from the balance.
    profile().money1 = 0;
    finish(true);
    plat::Node* offer = layer->child_by_name(PanelFinish::kVideoBoxOffer);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(click(harness, dynamic_cast<plat::Button*>(offer->find("button_video_ad_show"))));
    EXPECT_EQ(profile().video_state, VideoState::playing);
    // Called directly, as closing would come from the button; a playing video must keep the offer
    // and the flow as they are.
    layer->finish_panel->on_video_box_close();
    EXPECT_EQ(named(PanelFinish::kVideoBoxOffer), 1u) << "ignored while the video plays";
    EXPECT_FALSE(layer->finish_panel->ui_done);
    // Stands in for the end of the video; the flow notices the new state within the next 0.15 s
    // and resets it to none.
    profile().video_state = VideoState::rewarded;
    harness.advance(0.15);
    EXPECT_EQ(profile().video_state, VideoState::none);
    EXPECT_EQ(profile().money1, 60);
    EXPECT_EQ(count_of<DialogAwardShow>(), 1u);
    layer->finish_panel->on_video_box_close(); // the offer is going: the result comes once
    // Long enough for the offer to go and the success dialog to take its place, so a second dialog
    // from the extra close would be counted too.
    harness.advance(2.1);
    EXPECT_EQ(named(PanelFinish::kVideoBoxOffer), 0u);
    EXPECT_EQ(named(PanelFinish::kSuccName), 1u);
    EXPECT_EQ(profile().money1, 60) << "the award view only shows";
}

TEST_F(PanelFinishTest, TheBackKeyClosesTheOfferOnlyWhileNoVideoPlays) {
    can_play_videos();
    finish(true);
    layer->input_on = 0;
    plat::Node* offer = layer->child_by_name(PanelFinish::kVideoBoxOffer);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(click(harness, dynamic_cast<plat::Button*>(offer->find("button_video_ad_show"))));
    harness.back();
    EXPECT_EQ(named(PanelFinish::kVideoBoxOffer), 1u) << "its video plays";
    // Without a reward the state returns to none but the offer stays, so the next back key is free
    // to close it.
    g->player_profile->video_state = VideoState::ended_without_reward;
    harness.advance(0.15);
    EXPECT_EQ(named(PanelFinish::kVideoBoxOffer), 1u) << "the video can still play: offered again";
    harness.back();
    EXPECT_EQ(named(PanelFinish::kVideoBoxOffer), 0u);
    EXPECT_EQ(named(PanelFinish::kSuccName), 1u);
}

TEST_F(PanelFinishTest, DailyCountsRiseOnceEach) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        restart();
        layer = nullptr;
        g->daily_state->levels_ended = 0;
        g->daily_state->levels_won = 0;
        g->daily_state->three_star_wins = 0;
        PanelFinish& panel = finish(won);
        g->level_targets->of_set(TargetSlot::star_level, 3);
        // Three more entries into the same flow; none of them may raise a daily count again.
        panel.of_init_ui();
        panel.of_show_succ_flow();
        panel.doDialogAction(nullptr, DialogAction::snowman_closed);
        // A loss is counted ended by the board's result page, once per attempt.
        EXPECT_EQ(g->daily_state->levels_ended, won ? 1 : 0);
        EXPECT_EQ(g->daily_state->levels_won, won ? 1 : 0);
    }
    restart();
    layer = nullptr;
    start_board(kFullBoard);
    g->level_targets->of_complete_goals();
    // The stars are set before the flow exists, because three-star wins are counted while it is
    // built. In the loop above they are set afterwards, so that counter is not checked there.
    g->level_targets->of_set(TargetSlot::star_level, 3);
    g->daily_state->three_star_wins = 0;
    finish(true);
    EXPECT_EQ(g->daily_state->three_star_wins, 1);
}

TEST_F(PanelFinishTest, SuccessBoxGrantedOnceThenShownOnly) {
    g->mode = "001";
    // The box is keyed by level number, and 7 is the level finish() uses by default.
    book().succ_box_tasks[7] = {7, false, "coin_big,100"};
    profile().money1 = 0;
    first_pass = false;
    PanelFinish& panel = finish(true);
    // The coins are paid and the task is marked while the flow is built, before the player claims
    // anything, so leaving early cannot lose them.
    EXPECT_EQ(profile().money1, 100);
    EXPECT_TRUE(book().succ_box_tasks[7].have_reward);
    plat::Node* gift = layer->child_by_name(PanelFinish::kSuccBoxName);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(succ(), nullptr) << "the success dialog waits for the box";
    auto* claim = dynamic_cast<plat::Button*>(gift->find("button_clame"));
    // The claim button starts disabled and opens within 1.1 s, so a click has to wait.
    EXPECT_FALSE(claim->is_enabled());
    harness.advance(1.1);
    EXPECT_TRUE(claim->is_enabled());
    ASSERT_TRUE(click(harness, claim));
    EXPECT_EQ(panel.award_tag, "succ_box");
    EXPECT_EQ(count_of<DialogAwardShow>(), 1u);
    EXPECT_EQ(profile().money1, 100) << "shown, not granted again";
    // Reports the award view as closed, which removes the box and lets the success dialog come.
    panel.doDialogAction(nullptr, DialogAction::award_closed);
    EXPECT_EQ(layer->child_by_name(PanelFinish::kSuccBoxName), nullptr);
    EXPECT_NE(succ(), nullptr);
    // A repeated close finds the stage already done and must not add a second success dialog.
    panel.doDialogAction(nullptr, DialogAction::award_closed);
    EXPECT_EQ(named(PanelFinish::kSuccName), 1u);
}

TEST_F(PanelFinishTest, StreakSnowmanAndCoinsStagesRunOnceAcrossResumes) {
    first_pass = true;
    g->win_streak->of_start();
    // Level 6 was the last one passed, so winning level 7 continues in order and raises the streak
    // to 1.
    g->win_streak->last_passed_level = 6;
    g->snowman_task->start_time = 0;
    // The wide span keeps the task open at the clock the test runs with.
    g->snowman_task->end_time = 4'000'000'000;
    profile().money1 = 0;
    // The board is started here and not by finish(), since the upper panel must exist to be given
    // its award of 25.
    start_board(kFullBoard);
    layer->panel_up->coin_award = 25;
    PanelFinish& panel = finish(true);
    plat::Node* treasure = layer->child_by_name(PanelFinish::kTreasureName);
    ASSERT_NE(treasure, nullptr);
    EXPECT_TRUE(treasure->find("node_box1")->is_visible());
    EXPECT_FALSE(treasure->find("node_box2")->is_visible());
    EXPECT_EQ(g->win_streak->streak, 1);
    ASSERT_TRUE(
        click(harness, dynamic_cast<plat::Button*>(treasure->find("button_close_treasure"))));
    // Closing the treasure view moves the flow on to the snowman, which takes one step and opens
    // its own dialog.
    EXPECT_EQ(g->snowman_task->steps, 1);
    EXPECT_EQ(count_of<DialogSnowmanShow>(), 1u);
    EXPECT_EQ(succ(), nullptr);
    // The order matters: treasure, snowman, coins, then the success dialog. Nothing is paid while
    // the snowman is open.
    EXPECT_EQ(profile().money1, 0) << "coins wait for the snowman";
    panel.doDialogAction(nullptr, DialogAction::snowman_closed);
    EXPECT_EQ(profile().money1, 25) << "the upper panel's award count";
    EXPECT_EQ(panel.coin_award, 25);
    EXPECT_NE(succ(), nullptr);
    // Later resumes run no stage again.
    panel.of_show_succ_flow();
    panel.doDialogAction(nullptr, DialogAction::snowman_closed);
    panel.doDialogAction(nullptr, DialogAction::award_closed);
    EXPECT_EQ(g->win_streak->streak, 1) << "the win counts once";
    EXPECT_EQ(g->snowman_task->steps, 1);
    EXPECT_EQ(count_of<DialogSnowmanShow>(), 1u);
    EXPECT_EQ(layer->child_by_name(PanelFinish::kTreasureName), nullptr);
    EXPECT_EQ(profile().money1, 25);
    EXPECT_EQ(named(PanelFinish::kSuccName), 1u);
    EXPECT_EQ(text(succ(), "label_coin_award"), "25");
    // The label still shows the 0 coins held before the award, while the profile already has 25.
    EXPECT_EQ(text(succ(), "label_coin_count_pub"), "0");
    EXPECT_EQ(text(succ(), "fnt_level"), "Level 7");
}

TEST_F(PanelFinishTest, WinCountRisesOnlyOnAFirstPassWithStarTasksOpen) {
    struct Case {
        bool first, open;
        int wins;
    };
    for (const Case& c : std::vector<Case>{{true, true, 1}, {false, true, 0}, {true, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.open));
        restart();
        layer = nullptr;
        // The single task is marked as rewarded when the case wants none open, so there is nothing
        // left to count towards.
        star_tasks(0, {{15, !c.open}});
        first_pass = c.first;
        PanelFinish& panel = finish(true);
        EXPECT_EQ(book().win_count, c.wins);
        EXPECT_EQ(panel.win_just_counted, c.wins == 1);
    }
}

TEST_F(PanelFinishTest, StarBoxProgressAsATable) {
    struct Case {
        int wins;
        std::vector<std::pair<int, bool>> tasks;
        bool just_counted;
        std::string current;
        bool hidden, full;
    };
    // Progress is counted from the last rewarded target: 16 wins with 15 taken give 1 of 15. A win
    // that was just counted is held back, so 15 shows as 14 and the box is not full yet. With
    // every task rewarded the box is hidden.
    const std::vector<Case> cases = {
        {14, {{15, false}, {30, false}}, false, "14", false, false},
        {15, {{15, false}, {30, false}}, false, "15", false, true},
        {16, {{15, true}, {30, false}}, false, "1", false, false},
        {15, {{15, false}, {30, false}}, true, "14", false, false},
        {0, {{15, true}, {30, true}}, false, "", true, false},
    };
    first_pass = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        restart();
        layer = nullptr;
        star_tasks(c.wins, c.tasks);
        PanelFinish& panel = finish(true);
        // Set by hand and then redrawn, so the held-back win can be tested without a first pass.
        panel.win_just_counted = c.just_counted;
        panel.of_refresh_award_box();
        plat::Node* box = succ()->find("node_award_box");
        EXPECT_EQ(!box->is_visible(), c.hidden);
        // A hidden box has no meaningful labels, so the remaining checks are skipped.
        if (c.hidden) continue;
        EXPECT_EQ(text(box, "label_current"), c.current);
        EXPECT_EQ(text(box, "label_needed"), "15");
        EXPECT_EQ(box->find("sp_box1_move")->is_visible(), c.full);
        // The bar follows the label: 14 of 15 is about 93.3 percent, and 1 of 15 about 6.7.
        EXPECT_FLOAT_EQ(
            dynamic_cast<plat::LoadingBar*>(box->find("loadingbar_progress"))->percent(),
            100.0f * std::stof(c.current) / 15);
    }
    EXPECT_EQ(PanelFinish::of_box_progress(3, 0, false, 1).needed, 1);
    EXPECT_EQ(PanelFinish::of_box_progress(3, 5, true, 15).current, 0);
}

TEST_F(PanelFinishTest, OpeningAFullStarBoxGrantsAndMarksOnce) {
    first_pass = false;
    star_tasks(15, {{15, false}, {30, false}});
    profile().money1 = 0;
    PanelFinish& panel = finish(true);
    until_bound();
    panel.on_open_box();
    // The second call finds the task already rewarded; the box for 30 is far from full and must
    // stay closed.
    panel.on_open_box();
    EXPECT_EQ(profile().money1, 15);
    EXPECT_TRUE(book().star_tasks[15].have_reward);
    EXPECT_FALSE(book().star_tasks[30].have_reward);
    EXPECT_EQ(count_of<DialogAwardChest>(), 1u);
    // All 15 wins belong to the task just rewarded, so the progress towards 30 starts at 15 - 15 =
    // 0.
    EXPECT_EQ(text(succ()->find("node_award_box"), "label_current"), "0");
}

TEST_F(PanelFinishTest, DoubleCoinsOnceAndTheWayOutOnce) {
    first_pass = false;
    g->competition->active = true;
    g->competition->start_time = 0;
    g->competition->end_time = 4'000'000'000;
    profile().money1 = 0;
    start_board(kFullBoard);
    g->competition->level_points = 2;
    // A small award keeps the later count-up of the label short.
    layer->panel_up->coin_award = 3;
    PanelFinish& panel = finish(true);
    // The handlers are tried after the dialog has bound its buttons, so the click below has
    // something to reach.
    until_bound();
    EXPECT_EQ(profile().money1, 3);
    ASSERT_TRUE(click(harness, dynamic_cast<plat::Button*>(succ()->find("button_double"))));
    // Both calls arrive while the video plays: doubling must not start again, and the way out is
    // closed until the video ends.
    panel.on_double();
    panel.on_next();
    EXPECT_EQ(profile().video_state, VideoState::playing);
    EXPECT_FALSE(dynamic_cast<plat::Button*>(succ()->find("button_next"))->is_enabled());
    profile().video_state = VideoState::rewarded;
    harness.advance(0.15);
    // The second half is another 3 coins, so 3 becomes 6 in the profile as soon as the reward is
    // seen.
    EXPECT_EQ(profile().money1, 6);
    // Waits 0.6 + 0.15 + 0.1 = 0.85 s, because the label reaches 6 later than the profile does.
    harness.advance(0.6 + 3 * 0.05 + 0.1);
    EXPECT_EQ(text(succ(), "label_coin_award"), "6");
    panel.on_next();
    harness.advance(1);
    EXPECT_EQ(profile().money1, 6) << "once";
    // With competition points won, the way out leads to the result dialog; a second pass through
    // it would add another.
    EXPECT_EQ(count_of<DialogCompetitionResult>(), 1u) << "left once";
    EXPECT_EQ(g->hand_over, "from_panel_finish");
}

TEST_F(PanelFinishTest, ContinuePressedTwiceLeavesOnce) {
    first_pass = false;
    g->competition->active = true;
    g->competition->start_time = 0;
    g->competition->end_time = 4'000'000'000;
    start_board(kFullBoard);
    g->competition->level_points = 1;
    finish(true);
    until_bound();
    auto* next = dynamic_cast<plat::Button*>(succ()->find("button_continue"));
    ASSERT_TRUE(click(harness, next));
    // The second press is made through the handler, which goes past the button, so the flow itself
    // has to refuse it.
    layer->finish_panel->on_next();
    harness.advance(0.5);
    EXPECT_EQ(count_of<DialogCompetitionResult>(), 1u);
    // The success dialog is hidden but is still a child of the layer, which is why succ() can be
    // dereferenced.
    EXPECT_FALSE(succ()->is_visible());
}

TEST_F(PanelFinishTest, RateDialogOnlyAtLevelThirtyWithoutItsMarker) {
    struct Case {
        int level;
        bool rated, shown;
    };
    for (const Case& c :
         std::vector<Case>{{30, false, true}, {30, true, false}, {29, false, false}}) {
        SCOPED_TRACE(c.level);
        restart();
        layer = nullptr;
        // The marker must be saved before the flow is built, since it decides whether the dialog
        // comes at all.
        if (c.rated) save("_qqq_vvv_kkk_ccc_ddd_0666", "true");
        finish(true, c.level);
        // Nothing may show at 0.4 s; 0.6 s is past the delay, and level 29 or a saved marker still
        // gives no dialog.
        harness.advance(0.4);
        EXPECT_EQ(count_of<DialogRate>(), 0u);
        harness.advance(0.2);
        EXPECT_EQ(count_of<DialogRate>(), c.shown ? 1u : 0u);
    }
}

TEST_F(PanelFinishTest, FailDialogOffersTheSaleAndRetriesHalfASecondLater) {
    // One coin below the limit of 900, the highest balance that still gets the sale offer.
    profile().money1 = 899;
    finish(false);
    plat::Node* fail = layer->child_by_name(PanelFinish::kFailName);
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(named("dialognode_PanelPubButtonActivity"), 1u);
    // The two waits, 0.45 s and then 0.1 s, stand on either side of the half-second delay; the
    // retry below is timed in the same way.
    harness.advance(0.45);
    EXPECT_EQ(count_of<DialogBuyCoin>(), 0u);
    harness.advance(0.1);
    EXPECT_EQ(count_of<DialogBuyCoin>(), 1u) << "the sale offer below 900 coins";
    EXPECT_EQ(g->daily_state->levels_won, 0);
    // Kept for comparing addresses after the restart, when the old layer may no longer exist.
    LayerGame* before = layer;
    layer->finish_panel->on_retry();
    harness.advance(0.45);
    EXPECT_EQ(harness.find("layer_game_current"), before);
    harness.advance(0.1);
    harness.step(2);
    EXPECT_NE(harness.find("layer_game_current"), before) << "code 5 restarted the level";
    // The fixture's pointer still names the replaced layer, so it is cleared and nothing can use
    // it afterwards.
    layer = nullptr;
}

TEST_F(PanelFinishTest, NoSaleOfferFromNineHundredCoins) {
    // Exactly 900 is already enough to get no offer. The wait of 0.6 s goes past the moment at
    // which the offer would appear.
    profile().money1 = 900;
    finish(false);
    harness.advance(0.6);
    EXPECT_EQ(count_of<DialogBuyCoin>(), 0u);
}

} // namespace
