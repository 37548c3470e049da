/*
 * Runs one clear phase at a time on a drawn board and checks its timetable: when each clear call
 * comes, when the fall starts and what the board holds afterwards. A test opens a board, marks
 * squares with hit or queues tool actions, then hands over to run_clear or calls do_clear and
 * moves the harness clock itself. The calls recorded along the way are then read back as times or
 * argument strings. Tests that loop over cases restart before each board, since cells, queue and
 * call records would otherwise carry over.
 */
#include "board/view/BoardEffects.h"
#include "board/view/PieceSprite.h"
#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "scene/LayerGame.h"
#include "scene/PanelUp.h"
#include "support/ClearPhaseTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ClearPhaseTest;
using testsupport::kFrame;
using testsupport::kFullBoard;
using testsupport::kRowOfThree;

using ClearDriverTest = ClearPhaseTest;

void expect_times(const std::vector<double>& actual, const std::vector<double>& expected) {
    // A size mismatch has to stop here, or the loop would read past the end of actual. In a helper
    // the ASSERT leaves just this function, so the calling test still goes on to its other checks.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kFrame) << "entry " << i;
}

// The 0.33 s between the last clear and the fall is the base pause that returns in the tool tests
// below, for example 0.95 + 0.33 = 1.28.
TEST_F(ClearDriverTest, NothingQueuedIsOneCallThenTheFallAfterAThirdOfASecond) {
    open_board(kRowOfThree);
    for (int col = 0; col < 3; ++col)
        hit(0, col);
    run_clear();
    expect_times(clear_calls(), {0});
    expect_times(down_starts(), {0.33});
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::combo_count), 1);
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::cleared_count), 3);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(cell(0, col).kind, -1);
    // The lock taken by the clear outlasts the start of the fall.
    EXPECT_TRUE(board().locked);
    EXPECT_EQ(board().tool_round, 0);
}

// Each raise of the pause before the fall, and the largest of several.
TEST_F(ClearDriverTest, PauseBeforeTheFallIsTheLargestRaiseThatApplies) {
    struct Case {
        const char* name;
        int swap_class;
        std::vector<std::string> lines;
        std::function<void()> setup;
        double pause;
    };
    // Lines run from the top row down, so the G stands at (0, 0), the square that the goods case
    // hits.
    const std::vector<std::string> goods = {". . . . . . .", ". . . . . . .", ". . . . . . .",
                                            ". . . . . . .", ". . . . . . .", ". . . . . . .",
                                            ". . . . . . .", ". . . . . . .", "G 1 2 3 1 2 3"};
    // A big stone of one square that is its own anchor. With one hit point left, the single hit at
    // the end breaks it. The square is reset first so that nothing from the drawn board mixes with
    // these fields.
    const auto bigstone = [this] {
        BoardCell& anchor = cell(4, 4);
        anchor = BoardCell();
        anchor.kind = BoardCell::KIND_BLOCKER;
        anchor.sub_kind = BoardCell::BLOCKER_BIGSTONE;
        anchor.hp = 1;
        anchor.bigstone_anchor = 1;
        anchor.bigstone_type = 1;
        anchor.bigstone_hp = 1;
        anchor.bigstone_height = anchor.bigstone_width = 1;
        anchor.bigstone_row = 4;
        anchor.bigstone_col = 4;
        hit(4, 4);
    };
    // Raises do not add up: class 19 gives 1.2 and a broken big stone 1.5, and both together still
    // give 1.5.
    const std::vector<Case> cases = {
        {"class 19 alone", 19, kRowOfThree, [] {}, 1.2},
        {"goods left the board", 1, goods, [this] { hit(0, 0); }, 0.6},
        {"a piece bouncing", 1, kRowOfThree, [this] { piece_at(1, 1)->bouncing = true; }, 0.5},
        {"a big stone broke", 1, kRowOfThree, bigstone, 1.5},
        {"a big stone broke after class 19", 19, kRowOfThree, bigstone, 1.5},
        {"a new special that will fall", 1, kRowOfThree,
         [this] {
             hit(1, 0);
             model().created_specials[1][0] = BoardCell::SPECIAL_ROW;
             cell(0, 0).kind = -1; // free below the new special
         },
         0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        open_board(c.lines);
        // The setup has to follow open_board, because it changes cells and sprites of the board
        // just opened, and precede run_clear, which reads them.
        c.setup();
        run_clear(c.swap_class);
        expect_times(down_starts(), {c.pause});
    }
}

TEST_F(ClearDriverTest, BombWithLineFiresTwiceInBothOrientationsThenLeaves) {
    for (const ToolKind first : {TOOL_BOMB_LINE_ROWS, TOOL_BOMB_LINE_COLS}) {
        SCOPED_TRACE(first);
        restart();
        open_board(kRowOfThree);
        // queue hands back the queued action, so its fields can still be set before the clear
        // starts.
        queue(first, 4, 3).phase = 1;
        run_clear();
        expect_times(clear_calls(), {0, 0.2, 0.95});
        // The fall counts from the last of the three clears, not from the first.
        expect_times(down_starts(), {1.28});
        const auto fired = board().effects->calls.calls_of("of_play_tool_needing");
        ASSERT_EQ(fired.size(), 2u);
        // The second firing is on the same square with the other orientation: rows first means
        // columns second, and the reverse.
        const int second = first == TOOL_BOMB_LINE_ROWS ? TOOL_BOMB_LINE_COLS : TOOL_BOMB_LINE_ROWS;
        EXPECT_EQ(fired[0].args, std::to_string(first) + " (4,3)");
        EXPECT_EQ(fired[1].args, std::to_string(second) + " (4,3)");
        EXPECT_TRUE(model().tool_actions.empty());
        EXPECT_EQ(board().tool_round, 0);
    }
}

TEST_F(ClearDriverTest, SameColorRoundWaitsAndIgnoresACallFromElsewhere) {
    open_board(kRowOfThree);
    queue(TOOL_SAME, 0, 0, 2);
    // This test calls do_clear itself instead of going through run_clear, so it sets the zero
    // point of the expected times by hand.
    start = harness.now();
    board().do_clear(1);
    EXPECT_EQ(board().same_pending, 1);
    harness.advance(0.5);
    board().do_clear(1); // from elsewhere: dropped
    harness.advance(5);
    // The call at 0.5 s must leave no entry here; the second clear is the round's own, at 1.7 s,
    // and the fall follows at 1.7 + 0.33 = 2.03.
    expect_times(clear_calls(), {0, 1.7});
    expect_times(down_starts(), {2.03});
    EXPECT_EQ(board().same_pending, 0);
    for (int col : {0, 2, 4, 6})
        EXPECT_EQ(cell(2, col).kind, -1) << col; // color 2 of row 2
}

TEST_F(ClearDriverTest, FishRoundRenewsEveryTargetBeforeAnyFishFires) {
    open_board(kFullBoard);
    queue(TOOL_FISH, 1, 0, 0).count = 2;
    queue(TOOL_FISH, 1, 6, 0); // color 0: it still hits one square
    run_clear();
    expect_times(clear_calls(), {0, 1.1});
    const auto markers = effect_times("of_create_fish_active");
    const auto fired = effect_times("of_play_tool_needing");
    ASSERT_EQ(markers.size(), 2u);
    ASSERT_EQ(fired.size(), 2u);
    // Positions in the call log give the order even when a marker and a firing fall in the same
    // frame, where their times would be equal.
    const auto& calls = board().effects->calls.calls();
    // The log size stands for "no firing seen yet", so the loop keeps the first firing but the
    // last marker.
    std::size_t last_marker = 0, first_fire = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == "of_create_fish_active") last_marker = i;
        if (calls[i].name == "of_play_tool_needing" && first_fire == calls.size()) first_fire = i;
    }
    EXPECT_LT(last_marker, first_fire);
    std::size_t landed = 0;
    // The limit of 1 s separates the fish round at 1.1 s from effects played by the first clear at
    // 0.
    for (double t : effect_times("of_play_effect_clearing"))
        if (t > 1) ++landed;
    EXPECT_EQ(landed, 3u); // two for the first fish, one for the second
}

TEST_F(ClearDriverTest, BoardWipeRunsOnceAfterFourTenths) {
    open_board(kRowOfThree);
    // The wipe sits in the model's same_same_action and not in the tool queue, so being done shows
    // as kind TOOL_NONE and an empty cell list rather than as a removed entry.
    ToolAction& wipe = *model().same_same_action;
    wipe.kind = TOOL_WIPE;
    wipe.pos1 = wipe.pos3 = GridPos(1, 3);
    wipe.pos2 = GridPos(1, 2);
    wipe.wipe_cells = {GridPos(2, 0), GridPos(2, 1), GridPos(5, 5)};
    run_clear();
    expect_times(clear_calls(), {0, 0.4});
    expect_times(down_starts(), {0.73});
    EXPECT_EQ(wipe.kind, TOOL_NONE);
    EXPECT_TRUE(wipe.wipe_cells.empty());
    EXPECT_EQ(cell(2, 0).kind, -1);
    EXPECT_EQ(cell(2, 1).kind, -1);
    EXPECT_EQ(sounds_of("qvk_sound/sound_tool_samesame.mp3"), 1u);
    EXPECT_EQ(board().effects->calls.calls_of("of_play_phisical_effect").at(0).args, "1 3 12");
}

TEST_F(ClearDriverTest, ChargeBlockAtOneFiresAndTheChainGoesOnAfterItsWait) {
    open_board(kRowOfThree);
    BoardCell& block = cell(4, 2);
    block = BoardCell();
    block.kind = BoardCell::KIND_BLOCKER;
    block.sub_kind = BoardCell::BLOCKER_CHARGE;
    block.hp = 1;
    block.charge_tool = BoardCell::SPECIAL_BOMB;
    run_clear();
    expect_times(clear_calls(), {0, 2.8});
    expect_times(down_starts(), {2.8 + 0.33});
    EXPECT_EQ(block.kind, -1);
    EXPECT_EQ(block.hp, 0);
    // The bomb's square is not fixed by the test, so the whole board of 9 rows and 7 columns is
    // searched for exactly one.
    int bombs = 0;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 7; ++col)
            if (cell(row, col).tool == BoardCell::SPECIAL_BOMB) ++bombs;
    EXPECT_EQ(bombs, 1);
}

TEST_F(ClearDriverTest, BonusSkippedDoesNothing) {
    open_board(kRowOfThree);
    // A square already hit makes the test stricter: its piece must keep kind 1, so even a pending
    // hit is not carried out.
    hit(0, 0);
    layer->bonus_skipped = 1;
    run_clear();
    EXPECT_TRUE(clear_calls().empty());
    EXPECT_TRUE(down_starts().empty());
    EXPECT_EQ(cell(0, 0).kind, 1);
    EXPECT_FALSE(board().locked);
}

TEST_F(ClearDriverTest, RoundFiresTheLastQueuedFirst) {
    open_board(kRowOfThree);
    queue(TOOL_ROW_LINE, 3, 0);
    queue(TOOL_COL_LINE, 5, 5);
    run_clear();
    const auto fired = board().effects->calls.calls_of("of_play_tool_needing");
    ASSERT_EQ(fired.size(), 2u);
    // The argument text is the tool kind followed by its square, so the column line queued second
    // comes out first.
    EXPECT_EQ(fired[0].args, "2 (5,5)");
    EXPECT_EQ(fired[1].args, "1 (3,0)");
    expect_times(clear_calls(), {0, 0.2});
    // Two tools fired, yet the round earns a single clap.
    EXPECT_EQ(layer->panel_up->calls.calls_of("of_play_role_smile_clap").size(), 1u);
}

} // namespace
