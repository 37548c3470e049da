/*
 * Feeds touches at world points into a running board and checks the way from the touch to the
 * move. A touch down selects a square, a move or release picks the neighbour, and the rules then
 * accept or refuse the swap. An accepted swap costs a move, locks the board and starts effects and
 * clears; a refused one only plays back. The later tests cover what hangs on this path: tutorials,
 * boosters, idle hints and the level clock. Timed checks step the harness to just before and just
 * after the expected moment.
 */
#include "board/rules/MatchRules.h"
#include "board/rules/ToolAction.h"
#include "board/view/BoardEffects.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/LevelTargets.h"
#include "platform/content/Audio.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/RefPtr.h"
#include "progress/BoosterItem.h"
#include "progress/PlayerProfile.h"
#include "scene/PanelDown.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::kFrame;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

// kFullBoard with a move: (0, 5) up to (1, 5) makes a run of 1 along row 0.
std::vector<std::string> board_with_move() {
    std::vector<std::string> lines = kFullBoard;
    // Nine lines with the top row first, so index 7 is row 1 and index 8 is row 0. Swapping the 3
    // at (0, 5) with the 1 above turns row 0 into 2 3 2 1 1 1 2.
    lines[7] = "3 1 2 3 2 1 3";
    lines[8] = "2 3 2 1 1 3 2";
    return lines;
}

class TouchSwapTest : public TurnCycleTest {
protected:
    void SetUp() override {
        // The base has to build the harness before a board can be started on it.
        TurnCycleTest::SetUp();
        start_board(board_with_move());
    }
    // The world point of a square's centre, moved by (dx, dy) piece-layer points.
    plat::Vec2 world(int row, int col, float dx = 0, float dy = 0) const {
        const plat::Vec2 c = board().of_cell_center(row, col);
        // The offset is added before the conversion, so dx and dy stay in piece-layer points
        // whatever scale the layer has on screen.
        return board().piece_layer->convert_to_world_space({c.x + dx, c.y + dy});
    }
    // The swap is decided by the move event; the release at the same point only ends the touch.
    void swipe(int row, int col, float dx, float dy) {
        harness.touch_down(world(row, col));
        harness.touch_move(world(row, col, dx, dy));
        harness.touch_up(world(row, col, dx, dy));
    }
    // A touch that goes down and up without a move event.
    void press(int row, int col, float dx = 0, float dy = 0) {
        harness.touch_down(world(row, col));
        harness.touch_up(world(row, col, dx, dy));
    }
    // Each entry names both squares, as in "(2,3) (2,4)". It shows which neighbour a touch chose
    // even though no swap takes place.
    std::vector<std::string> refused_swaps() const {
        std::vector<std::string> args;
        for (const CallLog::Call& call :
             board().effects->calls.calls_of("of_play_exchange_without_do"))
            args.push_back(call.args);
        return args;
    }
    std::size_t sounds(const char* path) const { return sounds_of(path); }
};

TEST_F(TouchSwapTest, TouchEndPicksTheNeighbourOfTheDominantDirection) {
    struct Case {
        float dx, dy;
        const char* target; // "" when the touch did not travel
    };
    // The larger offset decides the direction, and a tie such as 10, 10 goes sideways. Travel
    // counts from 5 points on: 4.9 does nothing and 5 already swaps.
    const Case cases[] = {
        {10, 10, "(2,3) (2,4)"}, {-10, 10, "(2,3) (2,2)"},
        {0, -10, "(2,3) (1,3)"}, {0, 10, "(2,3) (3,3)"},
        {4.9f, 0, ""},           {5, 0, "(2,3) (2,4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy));
        board().effects->calls.clear();
        press(2, 3, c.dx, c.dy);
        // Square (2, 3) has no matching swap on this board, so each chosen direction ends in a
        // logged refusal and leaves the moves untouched.
        const std::vector<std::string> refused = refused_swaps();
        if (*c.target == '\0') {
            EXPECT_TRUE(refused.empty());
            EXPECT_TRUE(board().selected.empty());
        } else {
            ASSERT_EQ(refused.size(), 1u);
            EXPECT_EQ(refused[0], c.target);
        }
        // Outlasts the 0.5 s lock of a refused swap, which would swallow the next touch.
        harness.advance(0.6);
    }
}

TEST_F(TouchSwapTest, GatesDropTheTouch) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void()> undo;
    };
    // Each case closes a single gate and opens it again, so a failure points to that gate alone.
    const Case cases[] = {
        {"locked", [this] { board().locked = 1; }, [this] { board().locked = 0; }},
        {"a moving piece", [this] { piece_at(5, 5)->moving = true; },
         [this] { piece_at(5, 5)->moving = false; }},
        {"out of moves", [] { g->moves_left = 0; }, [] { g->moves_left = 20; }},
        {"out of time",
         [] {
             // A total above 0 makes this a time level, and only then does having no seconds left
             // block the touch.
             g->time_total = 30;
             g->time_left = 0;
         },
         [] { g->time_total = g->time_left = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        harness.touch_down(world(2, 3));
        EXPECT_TRUE(board().selected.empty());
        harness.touch_up(world(2, 3));
        c.undo();
    }
    // With the gates open again the same touch selects its square, which shows that the gates had
    // blocked it and not the point.
    harness.touch_down(world(2, 3));
    EXPECT_EQ(board().selected, std::vector<GridPos>{GridPos(2, 3)});
}

// The column is the distance from the board's left edge divided by the square width, cut toward
// zero. With a width of 90, for example, 100 points left of the centre of column 0 gives about
// -0.6 and still counts as column 0, while 150 points gives about -1.2 and becomes column -1.
TEST_F(TouchSwapTest, TouchedSquareTruncatesTowardZero) {
    const plat::Vec2 half_left = world(4, 0, -100, 0);
    const plat::Vec2 beyond = world(4, 0, -150, 0);
    EXPECT_EQ(board().of_get_cellpoint_by_world_postion(half_left), GridPos(4, 0));
    EXPECT_EQ(board().of_get_cellpoint_by_world_postion(beyond), GridPos(4, -1));
    harness.touch_down(half_left);
    EXPECT_EQ(board().selected, std::vector<GridPos>{GridPos(4, 0)});
    harness.touch_up(half_left);
    harness.touch_down(beyond);
    EXPECT_TRUE(board().selected.empty());
    harness.touch_up(beyond);
    // Without a square size there is nothing to divide by; the lookup returns an unset position
    // and the touch selects nothing.
    board().cell_size = {0, 0};
    EXPECT_EQ(board().of_get_cellpoint_by_world_postion(half_left), GridPos());
    harness.touch_down(half_left);
    EXPECT_TRUE(board().selected.empty());
}

TEST_F(TouchSwapTest, RefusedSquareShakesAndKeepsTheSelection) {
    cell(3, 3).lock = 1;
    // The lock was set on the model only; rebuilding the square brings its sprites in line, so
    // that there can be a lock to shake.
    board().of_init_symbol_single(3, 3);
    harness.touch_down(world(2, 3));
    // Taken after the touch down, so the difference counts only the sound of the refused move.
    const std::size_t before = sounds("qvk_sound/sound_no_swap.mp3");
    harness.touch_move(world(2, 3, 0, 20));
    // The selection survives, so the same touch can still go to another neighbour. A wall drops it
    // instead, as the next test shows.
    EXPECT_EQ(board().selected, std::vector<GridPos>{GridPos(2, 3)});
    EXPECT_EQ(sounds("qvk_sound/sound_no_swap.mp3"), before + 1);
    if (plat::Sprite* lock = board().lock_sprites[3][3]) {
        EXPECT_GT(lock->running_action_count(), 0u);
    }
    EXPECT_EQ(g->moves_left, 20);
}

TEST_F(TouchSwapTest, WallBetweenTheSquaresDropsTheSwap) {
    cell(0, 5).bar_up = 1;
    // This swap would make a match, so nothing but the wall stops it. It ends without the refusal
    // animation, the lock or the loss of a move.
    swipe(0, 5, 0, 20);
    EXPECT_TRUE(board().selected.empty());
    EXPECT_TRUE(refused_swaps().empty());
    EXPECT_EQ(g->moves_left, 20);
    EXPECT_EQ(board().locked, 0);
}

TEST_F(TouchSwapTest, DoubleTapOnAPlainPieceIsClassZero) {
    press(2, 3);
    press(2, 3);
    // The second tap is handled as a swap of the square with itself. A plain piece cannot fire, so
    // it is refused like any swap without a match.
    EXPECT_EQ(refused_swaps(), std::vector<std::string>{"(2,3) (2,3)"});
    EXPECT_EQ(board().locked, 1);
    EXPECT_EQ(g->moves_left, 20);
    // The two waits enclose the end of the lock: still on one frame before 0.5 s, off one frame
    // after it.
    harness.advance(0.5 - kFrame);
    EXPECT_EQ(board().locked, 1);
    harness.advance(2 * kFrame);
    EXPECT_EQ(board().locked, 0);
    // A third quick tap is a single tap again; a finger moving between taps cancels them.
    press(2, 3);
    // The double tap used up both taps, so the third one starts anew and adds no refusal.
    EXPECT_EQ(refused_swaps().size(), 1u);
    harness.advance(0.3);
    press(4, 4);
    harness.touch_down(world(4, 4));
    harness.touch_move(world(4, 4, 0, 20));
    harness.touch_up(world(4, 4, 0, 20));
    harness.advance(0.6);
    board().effects->calls.clear();
    // Released 20 points to the right, so it acts as a swipe. The press on the same square 0.1 s
    // later must not pair with it as a double tap.
    press(4, 4, 20, 0);
    harness.advance(0.1);
    press(4, 4);
    EXPECT_EQ(refused_swaps().size(), 1u); // the swipe right, not a tap
}

TEST_F(TouchSwapTest, StuckTapSpecialFiresOnATouchBeginOnly) {
    // A column special walled all round: no neighbour gives a swap from it.
    auto lay_special = [this] {
        BoardCell& special = cell(4, 3);
        special.tool = BoardCell::SPECIAL_COL;
        special.bar_up = special.bar_down = special.bar_left = special.bar_right = 1;
        board().of_init_symbol_single(4, 3);
    };
    lay_special();
    harness.touch_down(world(4, 3));
    // The move is already spent before the finger lifts, since there is no swap from this square
    // to wait for.
    EXPECT_EQ(g->moves_left, 19);
    EXPECT_EQ(board().locked, 1);
    harness.touch_up(world(4, 3));
    ASSERT_TRUE(run_until_idle());
    // A drag onto it from a neighbour with no wall of its own is an ordinary swap.
    start_board(kFullBoard);
    lay_special();
    swipe(4, 2, 20, 0);
    EXPECT_EQ(g->moves_left, 19);
    // The special has changed places with the neighbour. Only the walls of the square where the
    // drag starts are asked, so those round the special did not hold it.
    EXPECT_EQ(cell(4, 2).tool, BoardCell::SPECIAL_COL);
    EXPECT_TRUE(refused_swaps().empty());
}

TEST_F(TouchSwapTest, AcceptedMoveKeepsItsBookkeeping) {
    // The fields are first given values that differ from the expected ones, so that a reset or a
    // step left out of the move would show.
    board().once_per_turn.fill(1);
    board().chocolate_counters = {2, 5};
    board().idle_ticks = 5;
    board().shuffle_tries = 3;
    model().wind_list = {0, 4};
    model().help_active = 1;
    g->level_targets->of_set(TargetSlot::turn_score, 77);
    g->level_targets->of_set(TargetSlot::swap_count, 0);
    // clear_calls counts from this moment, so it is set right before the swipe.
    start = harness.now();
    swipe(0, 5, 0, 20);
    EXPECT_EQ(g->moves_left, 19);
    EXPECT_EQ(g->moves_used, 1);
    EXPECT_EQ(board().once_per_turn, (std::array<std::uint8_t, 6>{}));
    EXPECT_EQ(board().move_made, 1);
    // Both counters go up by one with the move, 2 to 3 and 5 to 6, and the wind list below does
    // the same.
    EXPECT_EQ(board().chocolate_counters, (std::array<std::int32_t, 2>{3, 6}));
    EXPECT_EQ(board().idle_ticks, 0);
    EXPECT_EQ(board().shuffle_tries, 0);
    EXPECT_EQ(model().wind_list, (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(model().help_active, 0);
    EXPECT_EQ(board().locked, 1);
    EXPECT_TRUE(board().selected.empty());
    // The turn score starts over with the move while the swap count goes on.
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::turn_score), 0);
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::swap_count), 1);
    EXPECT_EQ(cell(1, 5).kind, 3); // exchanged
    harness.advance(0.5);
    ASSERT_FALSE(clear_calls().empty());
    // The first clear comes 0.3 s after the swipe, the delay of an ordinary swap, which leaves the
    // exchange time to play.
    EXPECT_NEAR(clear_calls().front(), 0.3, kFrame);
    ASSERT_TRUE(run_until_idle());
    EXPECT_EQ(board().locked, 0);
}

TEST_F(TouchSwapTest, SadRoleOnceAtFourMovesLeft) {
    g->moves_left = 5;
    // Takes the moves from 5 to 4, the value that sets off the sad role. The next move to 3 must
    // not repeat it.
    swipe(0, 5, 0, 20);
    EXPECT_EQ(g->moves_left, 4);
    EXPECT_EQ(layer->panel_down->calls.calls_of("of_play_role_sad").size(), 1u);
    ASSERT_TRUE(run_until_idle());
    // Asked only once the board is idle, because the clears and falls have changed which swaps
    // match.
    const std::vector<GridPos> hint = model().match_rules->of_get_hint_move();
    ASSERT_EQ(hint.size(), 2u);
    // Turns the step between the two squares into a swipe: one column becomes 20 points sideways,
    // one row 20 points up or down.
    swipe(hint[0].row, hint[0].col, float(hint[1].col - hint[0].col) * 20,
          float(hint[1].row - hint[0].row) * 20);
    EXPECT_EQ(g->moves_left, 3);
    EXPECT_EQ(layer->panel_down->calls.calls_of("of_play_role_sad").size(), 1u);
}

TEST_F(TouchSwapTest, SpecialPairsWaitAndShakeByClass) {
    struct Case {
        int swap_class;
        double delay;
        bool shakes;
    };
    // The waits are 2 s for pairs with a bomb or two color bombs, 0.8 s for line and fish pairs
    // and 0.3 s for the rest. A long wait alone does not mean a shake: two color bombs wait 2 s
    // without one.
    const Case cases[] = {{SWAP_SAME_SAME, 2.0, false}, {SWAP_BOMB_BOMB, 2.0, true},
                          {SWAP_LINE_BOMB, 2.0, true},  {SWAP_LINE_LINE, 0.8, true},
                          {SWAP_FISH_FISH, 0.8, true},  {SWAP_ORDINARY, 0.3, false},
                          {SWAP_SAME_PIECE, 0.3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swap_class);
        // Puts the last shake far enough back that the gap between two shakes cannot suppress this
        // one. An unchanged -10 afterwards means that none was armed.
        board().last_big_shake = -10;
        EXPECT_FLOAT_EQ(board().play_big_tool_effect(GridPos(2, 3), GridPos(2, 4), c.swap_class),
                        c.delay);
        EXPECT_EQ(board().last_big_shake == -10, !c.shakes);
        // Within the 2 s gap no second shake is armed.
        const double last = board().last_big_shake;
        board().play_big_tool_effect(GridPos(2, 3), GridPos(2, 4), c.swap_class);
        EXPECT_EQ(board().last_big_shake, last);
    }
}

TEST_F(TouchSwapTest, AcceptedMoveArmsLotusesAndStepsSpawners) {
    // Gives the accepted move a blocker to arm at (8, 0), away from the row where the swap is
    // made.
    make_blocker(8, 0, 90, 2);
    BoardCell& spawner = cell(8, 6);
    spawner.is_new = spawner.new_sequence = 1;
    spawner.new_counter = 4;
    swipe(2, 3, 20, 0); // refused: no move, nothing armed
    EXPECT_EQ(cell(8, 0).lotus_hit, 0);
    EXPECT_EQ(spawner.new_counter, 4);
    // Lets the lock of the refused swap run out, since the next swipe would otherwise be dropped.
    harness.advance(0.6);
    swipe(0, 5, 0, 20);
    EXPECT_EQ(g->moves_left, 19);
    EXPECT_EQ(cell(8, 0).lotus_hit, 1);
    // The counter goes from 4 to 5 once, for the accepted move only.
    EXPECT_EQ(spawner.new_counter, 5);
}

// The shake is not tied to the end of the wait: bomb pairs wait 2 s but shake at 1.8 s, while a
// line pair shakes at 0.8 s, just as its wait ends.
TEST_F(TouchSwapTest, BigPairShakesTheBoardAfterItsDelay) {
    struct Case {
        int swap_class;
        double shake_at;
    };
    for (const Case& c :
         {Case{SWAP_BOMB_BOMB, 1.8}, Case{SWAP_LINE_BOMB, 1.8}, Case{SWAP_LINE_LINE, 0.8}}) {
        SCOPED_TRACE(c.swap_class);
        // Without this reset the shake of the case before could still be within the gap and keep
        // this one from starting.
        board().last_big_shake = -10;
        const plat::Vec2 rest = board().board_node->position();
        board().play_big_tool_effect(GridPos(2, 3), GridPos(2, 4), c.swap_class);
        harness.advance(c.shake_at - kFrame);
        EXPECT_EQ(board().board_node->position(), rest);
        harness.advance(2 * kFrame);
        EXPECT_NE(board().board_node->position(), rest);
        harness.advance(1);
        // The node has to return to the exact place it left, or repeated shakes would let the
        // board drift.
        EXPECT_EQ(board().board_node->position(), rest);
    }
}

TEST_F(TouchSwapTest, ColorBombWithBombRebuildsBothSquares) {
    struct Case {
        int tool_a, tool_b;
        bool rebuilt;
    };
    for (const Case& c : {Case{BoardCell::SPECIAL_SAME, BoardCell::SPECIAL_BOMB, true},
                          Case{BoardCell::SPECIAL_BOMB, BoardCell::SPECIAL_BOMB, false}}) {
        SCOPED_TRACE(c.tool_a);
        start_board(board_with_move());
        cell(2, 3).tool = c.tool_a;
        cell(2, 4).tool = c.tool_b;
        // A color bomb has no color of its own, so its kind has to change along with its tool.
        if (c.tool_a == BoardCell::SPECIAL_SAME) cell(2, 3).kind = BoardCell::KIND_SPECIAL;
        for (int col : {3, 4})
            cell(2, col).bomb_state = BoardCell::BOMB_FRESH;
        board().of_init_symbol_single(2, 3);
        board().of_init_symbol_single(2, 4);
        // Makes sure the squares form the intended pair before the sprites are judged.
        ASSERT_EQ(model().match_rules->of_get_action(2, 3, 2, 4),
                  c.rebuilt ? SWAP_SAME_BOMB : SWAP_BOMB_BOMB);
        // The references keep the old sprites alive. If one were freed, a new sprite could get the
        // same address and pass for the old one.
        const plat::RefPtr<PieceSprite> was_a = piece_at(2, 3), was_b = piece_at(2, 4);
        swipe(2, 3, 20, 0);
        EXPECT_EQ(g->moves_left, 19);
        // The exchange trades the two sprites; the rebuild gives both squares new ones.
        EXPECT_EQ(piece_at(2, 3) != was_b.get(), c.rebuilt);
        EXPECT_EQ(piece_at(2, 4) != was_a.get(), c.rebuilt);
        ASSERT_TRUE(run_until_idle());
    }
}

TEST_F(TouchSwapTest, FishMarkersWaitForTheEffectOfTheirPair) {
    for (int partner : {BoardCell::SPECIAL_ROW, BoardCell::SPECIAL_BOMB}) {
        SCOPED_TRACE(partner);
        start_board(board_with_move());
        cell(2, 3).tool = BoardCell::SPECIAL_FISH;
        cell(2, 4).tool = partner;
        cell(2, 4).bomb_state = BoardCell::BOMB_FRESH;
        board().of_init_symbol_single(2, 3);
        board().of_init_symbol_single(2, 4);
        swipe(2, 3, 20, 0);
        EXPECT_EQ(g->moves_left, 19);
        // Holds on to the markers while the effect runs, as they may be released from the board
        // before the last check.
        std::vector<plat::RefPtr<plat::Node>> markers;
        // Read right after the swipe, while the fish tools are still waiting in the model.
        for (const ToolAction& tool : model().tool_actions)
            if (tool.is_fish_tool())
                for (plat::Node* marker : tool.markers)
                    markers.emplace_back(marker);
        // Without markers the loops below would pass without checking anything.
        ASSERT_FALSE(markers.empty());
        // Hidden until one frame before 0.8 s and shown one frame after it, for a line partner and
        // a bomb partner alike.
        harness.advance(0.8 - kFrame);
        for (const plat::RefPtr<plat::Node>& marker : markers)
            EXPECT_FALSE(marker->is_visible());
        harness.advance(2 * kFrame);
        for (const plat::RefPtr<plat::Node>& marker : markers)
            EXPECT_TRUE(marker->is_visible());
        ASSERT_TRUE(run_until_idle());
    }
}

TEST_F(TouchSwapTest, TutorialMoveThenTheWholeBoardPlays) {
    model().help_active = 1;
    model().help_points = {GridPos(0, 5), GridPos(1, 5)};
    // Nine rows by seven columns, all closed except for the two squares of the taught swap.
    model().help_screen = Matrix<std::int32_t>(9, std::vector<std::int32_t>(7, 0));
    model().help_screen[0][5] = model().help_screen[1][5] = 1;
    swipe(4, 4, 0, 20); // outside the help region
    EXPECT_EQ(g->moves_left, 20);
    swipe(0, 5, 0, 20);
    // The taught swap is accepted and ends the tutorial, which lifts the limit to the two squares.
    EXPECT_EQ(g->moves_left, 19);
    ASSERT_TRUE(run_until_idle());
    const std::vector<GridPos> hint = model().match_rules->of_get_hint_move();
    ASSERT_EQ(hint.size(), 2u);
    // A tutorial still active would return its own points here; a different pair shows that the
    // hint comes from the scan again.
    EXPECT_NE(hint, model().help_points);
    swipe(hint[0].row, hint[0].col, float(hint[1].col - hint[0].col) * 20,
          float(hint[1].row - hint[0].row) * 20);
    EXPECT_EQ(g->moves_left, 18);
}

TEST_F(TouchSwapTest, ForcedBoosterTakesTouchesOnceSelected) {
    BoosterItem& hammer = *g->player_profile->of_get_magic("hammer");
    hammer.count = 2;
    // The booster is being taught but not yet picked up, so the first touch below neither uses it
    // nor selects a square.
    hammer.selected = false;
    hammer.usable = true;
    model().helping_magic_gaming = "hammer";
    model().helping_magic_gaming_points = {GridPos(2, 3)};
    harness.touch_down(world(2, 3));
    EXPECT_TRUE(board().selected.empty());
    harness.touch_up(world(2, 3));
    hammer.selected = true;
    press(2, 3);
    // One of the two hammers is spent, the lesson is over, and the move count stays as it was,
    // since a booster is not a move.
    EXPECT_EQ(hammer.count, 1);
    EXPECT_EQ(model().helping_magic_gaming, "");
    EXPECT_EQ(g->moves_left, 20);
    ASSERT_TRUE(run_until_idle());
    // A forced booster the player owns none of is dropped and the touch plays.
    BoosterItem& bomb = *g->player_profile->of_get_magic("bomb");
    bomb.count = 0;
    model().helping_magic_gaming = "bomb";
    harness.touch_down(world(2, 3));
    // The lesson is dropped by the touch down itself, and the same touch goes on to select its
    // square, so the player need not tap twice.
    EXPECT_EQ(model().helping_magic_gaming, "");
    EXPECT_EQ(board().selected, std::vector<GridPos>{GridPos(2, 3)});
}

TEST_F(TouchSwapTest, IdleHintAfterTwoOrSevenTicks) {
    struct Case {
        const char* help;
        double ticks;
    };
    // A tick is one second here. The hint comes after 7 of them, or after 2 when the level opens
    // with a help picture.
    for (const Case& c : {Case{"", 7}, Case{"help_0012.png", 2}}) {
        SCOPED_TRACE(c.ticks);
        start_board(board_with_move());
        model().help_png_begin = c.help;
        // Asked before any time passes, because the idle hint will move this same piece. at()
        // throws if the board has no move at all.
        const GridPos first = model().match_rules->of_get_hint_move().at(0);
        PieceSprite* piece = piece_at(first.row, first.col);
        // Half a tick early nothing may run yet; the next wait crosses the tick by one frame.
        harness.advance(c.ticks - 0.5);
        EXPECT_EQ(piece->action_by_tag(PieceSprite::kTagHint), nullptr);
        harness.advance(0.5 + kFrame);
        EXPECT_NE(piece->action_by_tag(PieceSprite::kTagHint), nullptr);
        harness.advance(c.ticks);
        EXPECT_NE(piece->action_by_tag(PieceSprite::kTagHint), nullptr) << "again";
        // Moving the piece has to stop the hint, or both actions would work on its position at
        // once.
        piece->do_move(&board(), 0.1f, piece->position());
        EXPECT_EQ(piece->action_by_tag(PieceSprite::kTagHint), nullptr);
    }
}

TEST_F(TouchSwapTest, NoIdleHintWhileLockedOrOutOfBudget) {
    const GridPos first = model().match_rules->of_get_hint_move().at(0);
    PieceSprite* piece = piece_at(first.row, first.col);
    board().locked = 1;
    // Longer than the 7 ticks a hint needs, so a count that ran on under the lock would show. The
    // same wait is repeated below with the lock off and no moves left.
    harness.advance(8);
    board().locked = 0;
    g->moves_left = 0;
    harness.advance(8);
    EXPECT_EQ(piece->action_by_tag(PieceSprite::kTagHint), nullptr);
    EXPECT_EQ(board().idle_ticks, 0);
}

TEST_F(TouchSwapTest, TimeLevelCountsDownWhileInputIsOn) {
    // No move total but a time total: the clock of this level counts, not the moves.
    g->moves_total = 0;
    g->time_total = g->time_left = 12;
    // The extra frame makes sure that the fifth second has been counted, so 12 has gone down to 7.
    harness.advance(5 + kFrame);
    EXPECT_EQ(g->time_left, 7);
    layer->input_on = 0;
    harness.advance(3);
    // Three seconds with the input off cost nothing, so the time left is still 7 when the input
    // returns.
    EXPECT_EQ(g->time_left, 7);
    layer->input_on = 1;
    harness.advance(7);
    EXPECT_EQ(g->time_left, 0);
    // The clock turns the input off itself at 0, and the time over call comes once.
    EXPECT_EQ(layer->input_on, 0);
    EXPECT_EQ(layer->calls.calls_of("do_finish_time_over").size(), 1u);
    EXPECT_GE(sounds("qvk_sound/sound_warning.mp3"), 1u);
}

TEST_F(TouchSwapTest, ClockWarnsAtTenSecondsThenEverySecond) {
    g->moves_total = 0;
    g->time_total = 90;
    g->time_left = 11;
    // The step from 11 to 10 plays the time out sound alone. The warning begins with the next
    // second, at 9.
    harness.advance(1 + kFrame);
    EXPECT_EQ(sounds("qvk_sound/sound_time_out.mp3"), 1u);
    EXPECT_EQ(sounds("qvk_sound/sound_warning.mp3"), 0u);
    harness.advance(1);
    EXPECT_EQ(g->time_left, 9);
    EXPECT_EQ(sounds("qvk_sound/sound_warning.mp3"), 1u);
}

TEST_F(TouchSwapTest, OneSwipePerTouchAndNoEndAfterIt) {
    harness.touch_down(world(2, 3));
    harness.touch_move(world(2, 3, 20, 0));
    // The first move already swapped to the right. This one points up and would choose (3, 3), but
    // the touch is used up, and so is its release.
    harness.touch_move(world(2, 3, 0, 40));
    harness.touch_up(world(2, 3, 0, 40));
    EXPECT_EQ(refused_swaps(), std::vector<std::string>{"(2,3) (2,4)"});
}

TEST_F(TouchSwapTest, SwipesPlayALevelToTheEnd) {
    for (int move = 0; move < 8; ++move) {
        SCOPED_TRACE(move);
        const std::vector<GridPos> hint = model().match_rules->of_get_hint_move();
        // A hint of one point is a special to tap and an empty one means no move; neither can be
        // played as a swipe, so the loop ends early.
        if (hint.size() != 2) break;
        const GridPos a = hint[0], b = hint[1];
        swipe(a.row, a.col, float(b.col - a.col) * 30, float(b.row - a.row) * 30);
        // One move per swipe from a start of 20: 19 after the first, 12 after the eighth.
        EXPECT_EQ(g->moves_left, 19 - move);
        // The cascade has to settle before the next round, as a locked board drops touches and a
        // hint taken too early may no longer hold.
        ASSERT_TRUE(run_until_idle(60));
        EXPECT_EQ(board().locked, 0);
    }
}

} // namespace
