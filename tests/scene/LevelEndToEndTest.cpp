/*
 * Plays two whole levels through real button clicks, one lost and one won, up to the point where a
 * new layer has replaced the old one. The lost level runs out of time, buys one continue, runs out
 * again and restarts when the second offer is closed. The won level goes from the test win through
 * the tap button and the result page to the next level. Both tests compare the open dialog count
 * with its starting value, so a dialog that closes without giving its count back is noticed.
 */
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "level/LevelTestText.h"
#include "platform/content/Button.h"
#include "platform/testkit/Clicks.h"
#include "progress/PlayerProfile.h"
#include "scene/DialogContinue.h"
#include "scene/LayerGame.h"
#include "scene/PanelFinish.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

namespace {

using plat::testkit::click;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

class LevelEndToEndTest : public TurnCycleTest {
protected:
    // Null when no continue dialog is on the layer, which the waits below rely on.
    DialogContinue* offer() const {
        return dynamic_cast<DialogContinue*>(layer->child_by_name(DialogContinue::kName));
    }
    // Dereferences offer(), so call it while the dialog is on the layer.
    plat::Button* offer_button(const std::string& name) const {
        return dynamic_cast<plat::Button*>(offer()->find(name));
    }
    // Runs the clock until the time level's continue is offered.
    void run_out_of_time() {
        // A dialog that is already closing does not count, so the wait cannot end on the previous
        // offer.
        ASSERT_TRUE(
            harness.advance_until([this] { return offer() && !offer()->is_closing(); }, 30));
    }
};

TEST_F(LevelEndToEndTest, ALostLevelThroughItsContinueDialogToItsRestart) {
    const int dialogs_before = g->open_dialog_count;
    start_board(kFullBoard);
    // No moves and a total time make this a timed level; 2 seconds left keep the wait short.
    g->moves_total = 0;
    g->time_total = 90;
    g->time_left = 2;
    g->player_profile->money1 = 700;
    run_out_of_time();
    EXPECT_EQ(g->open_dialog_count, dialogs_before + 1);
    ASSERT_TRUE(click(harness, offer_button("button_goon_coin")));
    harness.advance(0.55);
    EXPECT_EQ(g->time_left, 21);
    EXPECT_EQ(layer->input_on, 1);
    // The first continue costs 600: 700 coins become 100. The second offer asks 1200, twice as
    // much.
    EXPECT_EQ(g->player_profile->money1, 100);
    ASSERT_TRUE(harness.advance_until([this] { return offer() == nullptr; }, 2))
        << "no continue dialog is left over the board";
    run_out_of_time();
    EXPECT_EQ(offer()->continue_price, 1200) << "the second offer of the attempt";
    ASSERT_TRUE(click(harness, offer_button("button_close")));
    // The old pointer is kept for comparing addresses and is not dereferenced again, because its
    // layer may be gone once another one carries the name.
    LayerGame* lost = layer;
    ASSERT_TRUE(harness.advance_until(
        [this, lost] {
            plat::Node* now = harness.find("layer_game_current");
            return now && now != lost;
        },
        2));
    harness.step();
    // The fixture's layer still points to the old one after the swap and must be fetched again
    // before use.
    layer = dynamic_cast<LayerGame*>(harness.find("layer_game_current"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->finish_panel, nullptr);
    EXPECT_EQ(layer->child_by_name(DialogContinue::kName), nullptr);
    EXPECT_EQ(g->hand_over, "from_fail_retry");
    EXPECT_EQ(g->open_dialog_count, dialogs_before);
}

TEST_F(LevelEndToEndTest, AWonLevelThroughItsResultPagesToTheNextLevel) {
    const int dialogs_before = g->open_dialog_count;
    // A set of two copies of a level whose goal only the test win reaches.
    const std::string map =
        leveltext::rec("map", leveltext::grid(std::vector<std::string>(9, "1111111")));
    const std::string level =
        leveltext::level(9, 7, 4, map, moves(20) + leveltext::rec("target_s6", "999"));
    // The second copy gives the win a next level to go to.
    use_levels({level, level});
    ASSERT_EQ(g->of_start(0), 1);
    // One move left, so the board never shuffles while it waits.
    std::vector<std::string> lines = kFullBoard;
    lines[8] = "1 1 2 1 3 1 2";
    open_board(lines);
    layer->of_start();
    harness.advance(1);
    // Read before the win, so the difference at the end is the award of this level alone.
    const std::int64_t coins_before = g->player_profile->money1;
    layer->on_test_win();
    ASSERT_TRUE(harness.advance_until([this] { return harness.shown("button_tap_continue"); }, 5));
    ASSERT_TRUE(click(harness, "button_tap_continue"));
    ASSERT_TRUE(harness.advance_until(
        [this] {
            // Finding the button is not enough: the wait goes on until it is also enabled and
            // shown, so the click lands on a live button.
            auto* next = dynamic_cast<plat::Button*>(harness.find("button_continue"));
            return next && next->is_enabled() && harness.shown(next);
        },
        5));
    ASSERT_NE(layer->finish_panel, nullptr);
    // Copied while the won layer still exists, since the panel belongs to that layer.
    const std::int64_t award = layer->finish_panel->coin_award;
    EXPECT_GT(award, 0);
    EXPECT_EQ(g->player_profile->money1, coins_before + award);
    ASSERT_TRUE(click(harness, "button_continue"));
    LayerGame* won = layer;
    ASSERT_TRUE(harness.advance_until(
        [this, won] {
            plat::Node* now = harness.find("layer_game_current");
            return now && now != won;
        },
        2));
    harness.step();
    layer = dynamic_cast<LayerGame*>(harness.find("layer_game_current"));
    ASSERT_NE(layer, nullptr);
    // Index 0 was started as level 1, so the level after it is number 2.
    EXPECT_EQ(g->current_level, 2);
    EXPECT_EQ(layer->finish_panel, nullptr);
    // Searches from the harness and not from the new layer, so a result page left anywhere it can
    // reach is caught.
    EXPECT_EQ(harness.find(PanelFinish::kSuccName), nullptr);
    EXPECT_EQ(g->open_dialog_count, dialogs_before);
}

} // namespace
