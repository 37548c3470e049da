/*
 * Plays the end of a level on a running game layer and checks what is scheduled, logged and
 * stored. A won board goes through do_finish_succ, which shows the logo, returns after 2 s to turn
 * leftover moves or seconds into line specials, and leads on to do_finish_end and the result
 * panel. A board that has not passed goes to do_finish_end directly, loses a life and restarts.
 * The checks mostly read the call logs of the layer, its panels and the board effects, so they
 * depend on the simulated time that harness.advance moves on.
 */
#include "board/view/BoardEffects.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "scene/PanelFinish.h"
#include "scene/PanelUp.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::kFrame;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

class SuccessEndTest : public TurnCycleTest {
protected:
    // The full board with its goals reached, past the logo phase.
    void start_won(bool past_logo = true) {
        start_board(kFullBoard);
        g->level_targets->of_complete_goals();
        // The completed goals and this flag separate a win from a failure: the failure test below
        // starts the same board without them and loses a life.
        board().passed = 1;
        if (!past_logo) return;
        // The first do_finish_succ call sets both flags itself, so presetting them makes the next
        // call go straight to the bonus.
        board().success_started = board().complete_logo_shown = 1;
    }
    // Gives one entry per panel refresh, moves left and then seconds left, so "4 0" follows the
    // first of five moves.
    std::vector<std::string> budget_trace() const {
        std::vector<std::string> trace;
        for (const CallLog::Call& call :
             layer->panel_up->calls.calls_of("of_refresh_moves_and_time"))
            trace.push_back(call.args);
        return trace;
    }
    std::vector<double> times_of(const CallLog& log, const std::string& name) const {
        std::vector<double> times;
        for (const CallLog::Call& call : log.calls_of(name))
            times.push_back(call.time - begun);
        return times;
    }
    std::size_t calls(const std::string& name) const { return layer->calls.calls_of(name).size(); }
    std::int64_t score() const { return g->level_targets->of_get(TargetSlot::score); }
    double begun = 0;
};

TEST_F(SuccessEndTest, TheFirstCallOnlySchedulesTheLogoAndTheReturn) {
    start_won(false);
    begun = harness.now();
    board().do_finish_succ();
    EXPECT_EQ(layer->input_on, 0);
    EXPECT_EQ(board().success_started, 1);
    EXPECT_EQ(board().complete_logo_shown, 1);
    // Just past the 2 s return, so that the scheduled second call is already in the log.
    harness.advance(2.1);
    // No goal left open: the logo at 0 and the bonus 2 s later.
    const std::vector<double> logo = times_of(layer->calls, "of_show_level_complete_logo");
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_NEAR(logo[0], 0, kFrame);
    const std::vector<double> succ = times_of(layer->calls, "do_finish_succ");
    // Entry 0 is the direct call above and entry 1 the scheduled return. The bonus may call the
    // method again, hence a lower bound and not an exact count.
    ASSERT_GE(succ.size(), 2u);
    EXPECT_NEAR(succ[1], 2, kFrame);
    EXPECT_TRUE(layer->find("button_tap_continue")->is_visible());
}

// One move buys one special, and one special uses up to three seconds: 10 goes to 7, 4, 1 and then
// 0, so ten seconds give four specials, the last one paid with the single second left.
TEST_F(SuccessEndTest, MovesAndSecondsTurnIntoLineSpecials) {
    struct Case {
        const char* name;
        std::int64_t moves;
        std::int64_t seconds;
        std::vector<std::string> trace; // moves and seconds after each special
    };
    const std::vector<Case> cases = {
        {"five moves", 5, 0, {"4 0", "3 0", "2 0", "1 0", "0 0", "0 0"}},
        {"ten seconds", 0, 10, {"0 7", "0 4", "0 1", "0 0", "0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        start_won();
        // Only the budget in use gets a total above 0, which makes the level a move level or a
        // time level.
        g->moves_total = c.moves > 0 ? 20 : 0;
        g->moves_left = c.moves;
        g->time_total = c.seconds > 0 ? 90 : 0;
        g->time_left = c.seconds;
        const std::int64_t before = score();
        begun = harness.now();
        board().do_finish_succ();
        // Specials come 0.1 s apart starting at 0, so the fifth is made at 0.4 s and this wait
        // covers the longest case.
        harness.advance(0.55);
        // The trace has one entry more than there are specials, because the panel is refreshed
        // once more when the budget is already at 0.
        const std::size_t specials = c.trace.size() - 1;
        const std::vector<double> made =
            times_of(board().effects->calls, "of_play_movie_tool_create");
        ASSERT_EQ(made.size(), specials);
        for (std::size_t i = 0; i < made.size(); ++i)
            EXPECT_NEAR(made[i], 0.1 * double(i), kFrame);
        // Each special adds 2000 points: 10000 for five moves, 8000 for ten seconds.
        EXPECT_EQ(score(), before + 2000 * std::int64_t(specials));
        EXPECT_EQ(budget_trace(), c.trace);
        EXPECT_EQ(model().color_count, 6);
        int lines = 0;
        for (const auto& line : model().cells)
            for (const auto& cell : line)
                if (cell->tool == BoardCell::SPECIAL_ROW || cell->tool == BoardCell::SPECIAL_COL)
                    ++lines;
        EXPECT_GE(lines, int(specials) - 3); // the first line specials may have fired already
    }
}

TEST_F(SuccessEndTest, WithoutBudgetEverySpecialLeftIsFired) {
    start_won();
    g->moves_total = 20;
    g->moves_left = 0;
    // With no moves left to convert, this bomb is the special that the call has to find and fire.
    cell(4, 3).tool = BoardCell::SPECIAL_BOMB;
    board().do_finish_succ();
    // Checked before any time passes: the special is triggered inside the call and not by a later
    // step.
    EXPECT_EQ(cell(4, 3).triggered, 1);
    EXPECT_TRUE(board().effects->calls.calls_of("of_play_movie_tool_create").empty());
    harness.advance(0.6);
    EXPECT_EQ(calls("do_finish_end"), 0u); // the clear runs first
}

TEST_F(SuccessEndTest, NoPlainPieceDropsTheMovesWithoutSpecials) {
    start_won();
    // New specials are laid on plain pieces, so turning all pieces to stone leaves the bonus no
    // square to use.
    for (const auto& line : model().cells)
        for (const auto& cell : line)
            if (cell->is_piece()) cell->kind = BoardCell::KIND_STONE;
    g->moves_total = 20;
    g->moves_left = 4;
    board().do_finish_succ();
    // The four moves are dropped at once within the call. The bonus could not spend them one by
    // one on this board.
    EXPECT_EQ(g->moves_left, 0);
    EXPECT_TRUE(board().effects->calls.calls_of("of_play_movie_tool_create").empty());
}

TEST_F(SuccessEndTest, AFirstPlayShowsTheCoinAwardOnEachBonusCall) {
    for (const bool first : {false, true}) {
        SCOPED_TRACE(first);
        restart();
        start_won();
        g->first_time_level = first;
        g->moves_total = 20;
        g->moves_left = 0;
        board().do_finish_succ();
        // The second call shows that the award is tied to the bonus call and not to the level: two
        // calls give two awards on a first play and none on a replay.
        board().do_finish_succ();
        EXPECT_EQ(layer->panel_up->calls.calls_of("of_show_coin_award").size(), first ? 2u : 0u);
    }
}

TEST_F(SuccessEndTest, TapToContinueStopsTheBonusAndEndsTheLevelOnce) {
    start_won(false);
    g->moves_total = 20;
    g->moves_left = 5;
    board().do_finish_succ();
    // The bonus starts at 2 s and adds a special each 0.1 s, so those of 2.0 and 2.1 s exist and
    // part of the five moves is still unspent when the button is tapped.
    harness.advance(2.15); // the logo, then two specials of the bonus
    ASSERT_TRUE(layer->find("button_tap_continue")->is_visible());
    const std::size_t made = board().effects->calls.calls_of("of_play_movie_tool_create").size();
    EXPECT_GE(made, 1u);
    ASSERT_TRUE(plat::testkit::click(harness, std::string("button_tap_continue")));
    EXPECT_EQ(layer->bonus_skipped, 1);
    EXPECT_FALSE(layer->find("button_tap_continue")->is_visible());
    EXPECT_EQ(board().end_done, 1);
    harness.advance(0.5);
    // The count must stay where it was at the tap; a bonus step still running would have added
    // more specials in this half second.
    EXPECT_EQ(board().effects->calls.calls_of("of_play_movie_tool_create").size(), made);
    EXPECT_EQ(calls("do_finish_end"), 1u);
    // end_done is already set, so this repeated call returns without a new log entry and without a
    // second success sound.
    board().do_finish_end();
    EXPECT_EQ(calls("do_finish_end"), 1u);
    EXPECT_EQ(sounds_of("qvk_sound/sound_succ.mp3"), 1u);
    // Skipped: the board fades and the result comes after 0.8 s.
    harness.advance(0.35);
    EXPECT_NE(layer->finish_panel, nullptr);
}

TEST_F(SuccessEndTest, APassedLevelStoresItsResultNeverLower) {
    struct Case {
        const char* name;
        std::int64_t stars_now, best_now;   // this attempt
        std::int64_t stars_kept, best_kept; // already stored
        std::int64_t stars, best;           // stored after
    };
    const std::vector<Case> cases = {
        {"no star counts as one", 0, 100, 0, 0, 1, 100},
        {"never lowered", 1, 100, 3, 5000, 3, 5000},
        {"raised", 3, 9000, 1, 5000, 3, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        start_won(false);
        ASSERT_NE(g->stage_list, nullptr);
        // Levels count from 1 while the stored entries count from 0.
        const int index = g->current_level - 1;
        ASSERT_LT(index, int(g->stage_list->entries.size()));
        // A reference into the stored list, so the checks below read what do_finish_end wrote
        // there.
        StageLevelEntry& entry = g->stage_list->entries[index];
        entry.stars = c.stars_kept;
        entry.best_score = c.best_kept;
        g->level_targets->of_set(TargetSlot::star_level, c.stars_now);
        g->level_targets->of_set(TargetSlot::best_score, c.best_now);
        // Called without do_finish_succ before it: storing the result needs the passed state only,
        // not the logo or the bonus. Stars and score are each kept at the higher of old and new,
        // so 1 against 3 stays 3.
        board().do_finish_end();
        EXPECT_EQ(entry.stars, c.stars);
        EXPECT_EQ(entry.best_score, c.best);
        // Without a skip the result panel takes 1.3 s to come, against 0.8 s after a tap to
        // continue.
        harness.advance(1.3 + kFrame);
        EXPECT_NE(layer->finish_panel, nullptr);
    }
}

TEST_F(SuccessEndTest, TheResultPageAsksForTheInterstitialOfItsOutcome) {
    plat::ScriptedJavaBridge& java = plat::ScriptedJavaBridge::get();
    // The scripted answer has to be in place before the level ends, since the end asks the bridge
    // whether an interstitial can play.
    java.answer_long("java_func_of_inter_can_play", 1);
    start_won(false);
    board().do_finish_end();
    harness.advance(1.4);
    // Stops the test here on an empty list, where back() below would be undefined.
    ASSERT_FALSE(java.calls_of("of_ad_interval_pub").empty());
    EXPECT_EQ(std::get<std::string>(java.calls_of("of_ad_interval_pub").back().args[0]),
              "page_succ");
}

TEST_F(SuccessEndTest, AFailedLevelLosesALifeAndRestartsOnTheNextFrame) {
    plat::ScriptedJavaBridge& java = plat::ScriptedJavaBridge::get();
    java.answer_long("java_func_of_inter_can_play", 1);
    // The goals stay open and passed is not set, so do_finish_end takes the failure path.
    start_board(kFullBoard);
    const std::int64_t lives = g->player_profile->lives;
    const std::int64_t ended = g->daily_state->levels_ended;
    LayerGame* old_layer = layer;
    board().do_finish_end();
    EXPECT_EQ(g->player_profile->lives, lives - 1);
    EXPECT_EQ(g->daily_state->levels_ended, ended + 1);
    EXPECT_EQ(g->hand_over, "from_fail_retry");
    // On a failure the request is already logged when the call returns, with no time advanced.
    EXPECT_EQ(std::get<std::string>(java.calls_of("of_ad_interval_pub").back().args[0]),
              "page_fail");
    EXPECT_NE(old_layer->board, nullptr); // not inside the board's own step
    // The restart replaces the whole layer, so it is left to the following frames; the old board
    // is still in place until then.
    harness.step();
    harness.step();
    LayerGame* fresh = dynamic_cast<LayerGame*>(harness.find("layer_game_current"));
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->board, nullptr);
    EXPECT_EQ(fresh->board->end_done, 0);
    // The fixture's pointer would otherwise still name the layer that the restart replaced.
    layer = fresh;
}

} // namespace
