/*
 * Taps boosters onto a running board through do_magic_clicked and checks what each tap spends,
 * hits and sets in motion. SetUp opens the full board; tests then edit its cells in place or start
 * another board. booster() arms an item of the player's profile and use() taps with it, after
 * which the tests read the clear records, the queued tools, the lock and the counters. Effects
 * that take time appear only once the harness clock is advanced. Several tests also check that the
 * moves stay at 20, since a booster is not a move.
 */
#include "board/rules/MatchRules.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "level/LevelModel.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "progress/BoosterItem.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/TaskRewardBook.h"
#include "scene/PanelDown.h"
#include "support/BoardFixture.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::kFrame;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

class BoosterBoardTest : public TurnCycleTest {
protected:
    void SetUp() override {
        TurnCycleTest::SetUp();
        start_board(kFullBoard);
    }
    // Returns the profile's own item and not a copy, so a later check of its count sees what the
    // board spent. Three in stock means one use leaves 2. The name must be one the profile holds,
    // because the result is dereferenced at once.
    BoosterItem& booster(const std::string& name) const {
        BoosterItem& item = *g->player_profile->of_get_magic(name);
        item.count = 3;
        item.selected = item.usable = true;
        return item;
    }
    // The last argument says the touch did not move. A true result means the booster went off, not
    // merely that the tap was accepted: the first square of an exchange is kept and still gives
    // false.
    bool use(BoosterItem& item, int row, int col) {
        return board().do_magic_clicked(&item, row, col, false);
    }
    // Counts squares with at least one hit, so a square hit twice adds one.
    int hit_squares() const {
        int n = 0;
        for (int row = 0; row < model().row_count; ++row)
            for (int col = 0; col < model().column_count; ++col)
                n += !record(row, col).hits.empty();
        return n;
    }
};

TEST_F(BoosterBoardTest, EachGateRefusesWithNothingSpent) {
    struct Case {
        const char* name;
        std::function<void(BoosterItem&)> set;
        bool moved;
        GridPos at;
    };
    // Each case spoils one condition and leaves the others good, so the refusal can come only from
    // that one. Row 9 is the first row past a board of nine.
    const Case cases[] = {
        {"off the board", [](BoosterItem&) {}, false, GridPos(9, 0)},
        {"not in play", [this](BoosterItem&) { cell(2, 3).map = 0; }, false, GridPos(2, 3)},
        {"not selected", [](BoosterItem& b) { b.selected = false; }, false, GridPos(2, 3)},
        {"not usable", [](BoosterItem& b) { b.usable = false; }, false, GridPos(2, 3)},
        {"unknown name", [](BoosterItem& b) { b.name = "beforesame"; }, false, GridPos(2, 3)},
        {"a drag", [](BoosterItem&) {}, true, GridPos(2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, because one of them takes a square out of play.
        start_board(kFullBoard);
        // Arms the item again, which undoes the selected and usable flags an earlier case switched
        // off.
        BoosterItem& bomb = booster("bomb");
        c.set(bomb);
        EXPECT_FALSE(board().do_magic_clicked(&bomb, c.at.row, c.at.col, c.moved));
        EXPECT_EQ(bomb.count, 3);
        EXPECT_EQ(board().locked, 0);
        // The item belongs to the profile, so a changed name would stay and the next lookup of
        // "bomb" would miss it.
        bomb.name = "bomb";
    }
    EXPECT_FALSE(board().do_magic_clicked(nullptr, 2, 3, false));
}

TEST_F(BoosterBoardTest, ExchangeChosenTwiceOnOneSquareKeepsOne) {
    std::vector<std::string> lines = kFullBoard; // with a move: (0, 5) up
    // The text lists the top row first, so lines[8] is row 0 and lines[7] is row 1. Swapping (0,
    // 5) with (1, 5) puts a 1 beside those at (0, 3) and (0, 4), which is the move that keeps the
    // shuffle from starting.
    lines[7] = "3 1 2 3 2 1 3";
    lines[8] = "2 3 2 1 1 3 2";
    start_board(lines);
    // A local item outside the profile; the board spends from the item it is handed.
    BoosterItem exchange("exchange", "", 100, 3);
    exchange.selected = exchange.usable = true;
    exchange.count = 3;
    EXPECT_FALSE(use(exchange, 8, 0));
    EXPECT_FALSE(use(exchange, 8, 0));
    // The repeated tap neither adds a second entry nor counts as the other half of the pair. The
    // booster stays selected, waiting for a different square.
    EXPECT_EQ(board().selected, std::vector<GridPos>{GridPos(8, 0)});
    EXPECT_TRUE(exchange.selected);
    // The second square: the two pieces of one colour trade places, no match, a hint move left.
    const std::int64_t hammers = g->player_profile->of_get_magic("hammer")->count;
    // (8, 0) and (2, 0) are six rows apart: an exchange does not need neighbours.
    EXPECT_TRUE(use(exchange, 2, 0));
    EXPECT_EQ(exchange.count, 2);
    EXPECT_EQ(g->player_profile->of_get_magic("hammer")->count, hammers);
    EXPECT_FALSE(exchange.selected);
    EXPECT_TRUE(board().selected.empty());
    // With no match to clear and no shuffle to wait for, the board is free again at once.
    EXPECT_EQ(board().locked, 0);
    EXPECT_EQ(g->moves_left, 20);
}

TEST_F(BoosterBoardTest, ExchangeWithoutMatchOrMoveStartsTheShuffle) {
    // Three pieces of three colours can make no match, neither by the exchange nor by a later
    // move. The last string is row 0.
    start_board({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                 ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                 "1 2 3 . . . ."});
    BoosterItem exchange("exchange", "", 100, 3);
    exchange.selected = exchange.usable = true;
    EXPECT_FALSE(use(exchange, 0, 0));
    EXPECT_TRUE(use(exchange, 0, 1));
    // The trade itself stands, and the lock is held until the shuffle has run its course.
    EXPECT_EQ(cell(0, 0).kind, 2);
    EXPECT_EQ(board().locked, 1);
    // The shuffle is due one second after the exchange: nothing a frame before, exactly one call a
    // frame after.
    harness.advance(1 - kFrame);
    EXPECT_TRUE(layer->calls.calls_of("do_finish_down_reset_screen_array").empty());
    harness.advance(2 * kFrame);
    EXPECT_EQ(layer->calls.calls_of("do_finish_down_reset_screen_array").size(), 1u);
}

TEST_F(BoosterBoardTest, BombHitsItsRowAndColumnOnce) {
    // Goods at (2, 0) and the wind at (6, 3) both lie on the arms of the cross, yet neither takes
    // a hit from the bomb.
    cell(2, 0).kind = BoardCell::KIND_GOODS_12;
    cell(6, 3).wind = 2;
    cell(2, 5).footcloth = 1;
    BoosterItem& bomb = booster("bomb");
    ASSERT_TRUE(use(bomb, 2, 3));
    for (int row = 0; row < model().row_count; ++row)
        for (int col = 0; col < model().column_count; ++col) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
            const bool skipped =
                GridPos(row, col) == GridPos(2, 0) || GridPos(row, col) == GridPos(6, 3);
            const bool on_arms = (row == 2 || col == 3) && !skipped;
            EXPECT_EQ(record(row, col).hits.size(), on_arms ? 1u : 0u);
        }
    // Nine squares of the column and seven of the row share the centre, and two are spared: 9 + 7
    // - 1 - 2 = 13. The total rules out hits off the arms.
    EXPECT_EQ(hit_squares(), 9 + 7 - 1 - 2);
    // Footcloth spreads from (2, 5) outward along the right arm.
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(record(2, col).footcloth, col >= 5 ? 1 : 0) << col;
    EXPECT_EQ(bomb.count, 2);
    EXPECT_EQ(board().locked, 1);
    EXPECT_EQ(g->moves_left, 20);
    // Clear calls are timed from `start`, so it is set right after the tap; the clear is then
    // expected at 1.5 s.
    start = harness.now();
    harness.advance(2);
    ASSERT_FALSE(clear_calls().empty());
    EXPECT_NEAR(clear_calls().front(), 1.5, kFrame);
}

TEST_F(BoosterBoardTest, BombPlaysTheCrossToolAndTheMoviesPlayAtTheirSquares) {
    ASSERT_TRUE(use(booster("bomb"), 2, 3));
    std::vector<std::string> animations;
    for (plat::Node* child : board().effect_layer->children())
        if (auto* cross = dynamic_cast<plat::SkeletonNode*>(child)) {
            // The vertical part, "shu", sits at row 8 of the tapped column and the horizontal one,
            // "heng", at column 0 of the tapped row. Both hang at an edge of the board and not at
            // the tapped square.
            animations.push_back(cross->current_animation());
            const plat::Vec2 at = cross->position();
            EXPECT_EQ(at, cross->current_animation() == "shu" ? board().of_cell_center(8, 3)
                                                              : board().of_cell_center(2, 0));
        }
    EXPECT_EQ(animations, (std::vector<std::string>{"shu", "heng"}));
    // The cross must have left the effect layer once the bomb's 1.5 s are over.
    harness.advance(1.5 + kFrame);
    for (plat::Node* child : board().effect_layer->children())
        EXPECT_EQ(dynamic_cast<plat::SkeletonNode*>(child), nullptr);
    // The special pairs' movies, x variant along a row and y variant along a column.
    board().play_big_tool_effect(GridPos(4, 3), GridPos(4, 4), SWAP_LINE_LINE);
    // The squares differ in row, so the y variant is looked up below; the other two pairs lie
    // along a row and give x.
    board().play_big_tool_effect(GridPos(4, 3), GridPos(5, 3), SWAP_BOMB_BOMB);
    board().play_big_tool_effect(GridPos(6, 3), GridPos(6, 4), SWAP_SAME_SAME);
    plat::Node* tool_tool = board().effect_layer->find("node_tool_tool_x");
    ASSERT_NE(tool_tool, nullptr);
    EXPECT_FALSE(tool_tool->find("effect_tool_demo1")->is_visible());
    // The movie stands at the second square of the pair, not the first.
    EXPECT_EQ(tool_tool->position(), board().of_cell_center(4, 4));
    ASSERT_NE(board().effect_layer->find("node_bomb_line_y"), nullptr);
    plat::Node* double_same = board().effect_layer->find("node_same_double_x");
    ASSERT_NE(double_same, nullptr);
    EXPECT_EQ(double_same->position(), (plat::Vec2{400, 650}));
}

TEST_F(BoosterBoardTest, HammerOnJellyChargeBlockAndBug) {
    BoosterItem& hammer = booster("hammer");
    // A default cell is not in play, so map is set to get a square that is in play but empty.
    // Adding jelly is then the only change between the refusal and the hit.
    cell(4, 4) = BoardCell();
    cell(4, 4).map = 1;
    EXPECT_FALSE(use(hammer, 4, 4)) << "an empty square without jelly";
    cell(4, 4).jelly = 1;
    EXPECT_TRUE(use(hammer, 4, 4));
    EXPECT_FALSE(record(4, 4).hits.empty());
    // The first hit must be cleared before the board takes another tap. Spending also dropped the
    // selection, so it is set again.
    ASSERT_TRUE(run_until_idle());
    hammer.selected = true;
    cell(3, 3).kind = BoardCell::KIND_BLOCKER;
    cell(3, 3).sub_kind = BoardCell::BLOCKER_CHARGE;
    // A refused tap keeps the hammer selected, which is why the tap on the bug below needs no new
    // selection.
    EXPECT_FALSE(use(hammer, 3, 3));
    cell(5, 2).kind = BoardCell::KIND_STONE;
    cell(5, 2).stone_type = BoardCell::STONE_GHOST;
    cell(5, 2).stone_layers = 1;
    EXPECT_TRUE(use(hammer, 5, 2));
    EXPECT_EQ(cell(5, 2).kind, BoardCell::KIND_NONE) << "the bug goes at once";
}

TEST_F(BoosterBoardTest, SameQueuesItsColorHitAndClearsAtOnce) {
    BoosterItem& same = booster("same");
    start = harness.now();
    ASSERT_TRUE(use(same, 2, 3));
    ASSERT_FALSE(model().tool_actions.empty());
    // This refers into the queue, so it is read before the clock moves and the clear phase can
    // change the list.
    const ToolAction& tool = model().tool_actions.back();
    EXPECT_EQ(tool.kind, TOOL_SAME);
    EXPECT_EQ(tool.target_color, cell(2, 3).of_get_color());
    EXPECT_EQ(tool.pos1, GridPos(2, 3));
    // One frame is enough: unlike the bomb with its 1.5 s, this booster clears without a wait.
    harness.advance(kFrame);
    ASSERT_FALSE(clear_calls().empty());
    EXPECT_NEAR(clear_calls().front(), 0, kFrame);
    ASSERT_TRUE(run_until_idle());
    EXPECT_EQ(g->moves_left, 20);
}

TEST_F(BoosterBoardTest, SpendingCountsTheUseEverywhere) {
    BoosterItem& bomb = booster("bomb");
    // The counters are compared with their values before the tap, so the test does not depend on
    // where the fixture starts them.
    const std::int64_t daily = g->daily_state->boosters_used;
    const std::int64_t tasks = g->task_book->magic_use_count;
    // A running help for this very booster and two shuffle tries are set up, so that the resets to
    // empty and 0 below show.
    model().helping_magic_gaming = "bomb";
    model().help_active = 1;
    board().shuffle_tries = 2;
    ASSERT_TRUE(use(bomb, 2, 3));
    EXPECT_EQ(bomb.count, 2);
    EXPECT_FALSE(bomb.selected);
    EXPECT_EQ(g->task_book->magic_use_count, tasks + 1);
    EXPECT_EQ(g->daily_state->boosters_used, daily + 1);
    EXPECT_EQ(layer->panel_down->calls.calls_of("of_refresh").size(), 1u);
    EXPECT_EQ(model().helping_magic_gaming, "");
    EXPECT_EQ(model().help_active, 0);
    EXPECT_EQ(board().shuffle_tries, 0);
    EXPECT_EQ(g->moves_left, 20);
    EXPECT_EQ(g->moves_used, 0);
}

} // namespace
