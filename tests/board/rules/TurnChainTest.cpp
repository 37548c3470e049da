#include "board/rules/HitKind.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "platform/runtime/Node.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TurnCycleTest;

class TurnChainTest : public TurnCycleTest {
protected:
    bool is_settled() const {
        return !board().falling && board().clear_chains == 0 &&
               board().board_node->running_action_count() == 0;
    }

    // A full 9 x 7 board of four colours without a match.
    static std::vector<std::string> no_match_lines() {
        std::vector<std::string> lines;
        for (int row = 8; row >= 0; --row) {
            std::string line;
            for (int col = 0; col < 7; ++col)
                line += std::string(col ? " " : "") + std::to_string((row + 2 * col) % 4);
            lines.push_back(line);
        }
        return lines;
    }
};

// A full board without matches, line specials next to the spawners and a column planned to
// clear: refills make matches while pieces still fall, some of them fire the line specials.
// Each run ends in exactly one end-of-turn check, and the board never unlocks while a clear
// chain runs.
TEST_F(TurnChainTest, OneEndOfTurnCheckPerPlannedMove) {
    const std::vector<std::string> lines = no_match_lines();
    int mid_fall_rounds = 0;
    for (unsigned run = 1; run <= 200; ++run) {
        SCOPED_TRACE("seed " + std::to_string(run));
        RandomSource::seed(run);
        start_board(lines);
        for (const int col : {1, 5})
            cell(7, col).tool = BoardCell::SPECIAL_ROW;
        for (int row = 1; row <= 6; ++row)
            hit(row, 3);
        board().do_clear(1);
        bool tool_while_falling = false;
        for (int frame = 0; frame < 60 * 60 && !(is_settled() && board().turn >= 1); ++frame) {
            harness.step();
            ASSERT_FALSE(board().clear_chains > 0 && !board().locked) << "unlocked mid-chain";
            tool_while_falling = tool_while_falling || (board().falling && board().tool_round > 0);
        }
        ASSERT_TRUE(is_settled()) << board_dump();
        harness.advance(2);
        ASSERT_EQ(board().turn, 1) << board_dump();
        mid_fall_rounds += tool_while_falling;
    }
    EXPECT_GT(mid_fall_rounds, 0) << "no run fired a tool round during the fall";
}

// A colour round of another chain pending drops this chain's next round; the chain ends there,
// so the fall it never handed over to does not wait for it forever.
TEST_F(TurnChainTest, AChainWhoseNextRoundIsDroppedEnds) {
    const std::vector<std::string> lines = no_match_lines();
    RandomSource::seed(1);
    start_board(lines);
    cell(4, 3).tool = BoardCell::SPECIAL_ROW;
    hit(4, 3);
    board().do_clear(1);
    ASSERT_EQ(board().tool_round, 1) << "the line special fired no round";
    ASSERT_EQ(board().clear_chains, 1);
    board().same_pending = 1;
    harness.advance(0.5);
    EXPECT_EQ(board().clear_chains, 0);
    board().same_pending = 0;
    board().falling = 1;
    for (int frame = 0; frame < 60 * 30 && board().falling; ++frame)
        harness.step();
    EXPECT_FALSE(board().falling) << board_dump();
}

class PackTurnTest : public testsupport::BoardViewTest {};

// Every level of the package starts, runs its first clear and gives the board to the player.
TEST_F(PackTurnTest, EveryPackLevelSettlesUnlocked) {
    for (int number = 1; number <= 19; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        if (layer) layer->remove_from_parent();
        layer = nullptr;
        harness.step();
        ASSERT_TRUE(start_pack_level(number));
        g->pub_layergame_doclear_first = true;
        open_layer();
        layer->of_start();
        ASSERT_TRUE(testsupport::run_board_until_idle(harness, board(), 60));
        EXPECT_EQ(board().turn, 1);
        EXPECT_EQ(layer->calls.calls().size(), layer->calls.calls_of("do_down_start").size())
            << "a level end entry was called";
    }
}

} // namespace
