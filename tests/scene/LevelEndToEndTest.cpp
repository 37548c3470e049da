#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "platform/content/Button.h"
#include "platform/testkit/Clicks.h"
#include "progress/PlayerProfile.h"
#include "scene/DialogContinue.h"
#include "scene/LayerGame.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

namespace {

using plat::testkit::click;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

class LevelEndToEndTest : public TurnCycleTest {
protected:
    DialogContinue* offer() const {
        return dynamic_cast<DialogContinue*>(layer->child_by_name(DialogContinue::kName));
    }
    plat::Button* offer_button(const std::string& name) const {
        return dynamic_cast<plat::Button*>(offer()->find(name));
    }
    // Runs the clock until the time level's continue is offered.
    void run_out_of_time() {
        ASSERT_TRUE(
            harness.advance_until([this] { return offer() && !offer()->is_closing(); }, 30));
    }
};

TEST_F(LevelEndToEndTest, ALostLevelThroughItsContinueDialogToItsRestart) {
    const int dialogs_before = g->open_dialog_count;
    start_board(kFullBoard);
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
    EXPECT_EQ(g->player_profile->money1, 100);
    ASSERT_TRUE(harness.advance_until([this] { return offer() == nullptr; }, 2))
        << "no continue dialog is left over the board";
    run_out_of_time();
    EXPECT_EQ(offer()->continue_price, 1200) << "the second offer of the attempt";
    ASSERT_TRUE(click(harness, offer_button("button_close")));
    LayerGame* lost = layer;
    ASSERT_TRUE(harness.advance_until(
        [this, lost] { return harness.find("layer_game_current") != lost; }, 2));
    harness.step();
    layer = dynamic_cast<LayerGame*>(harness.find("layer_game_current"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->finish_panel, nullptr);
    EXPECT_EQ(layer->child_by_name(DialogContinue::kName), nullptr);
    EXPECT_EQ(g->hand_over, "from_fail_retry");
    EXPECT_EQ(g->open_dialog_count, dialogs_before);
}

} // namespace
