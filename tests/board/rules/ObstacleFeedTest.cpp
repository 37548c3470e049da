/*
 * Checks what the hits of a clear feed besides the pieces themselves: factories, charge blocks,
 * the role energy, coverings and big stones. Each test writes its obstacles straight into the
 * cells of a full board, marks squares with hit, and then runs either the clearing step alone or a
 * whole clear phase. The results are read from hit points, from counts of pieces over the board
 * and from the time at which the fall starts, which is later when an obstacle made or broke
 * something. Obstacles have to be in place before the counts used for comparison are taken, since
 * they replace pieces.
 */
#include "board/rules/MatchRules.h"
#include "board/view/BoardEffects.h"
#include "progress/PlayerProfile.h"
#include "scene/LayerGame.h"
#include "scene/PanelDown.h"
#include "support/ClearPhaseTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ClearPhaseTest;
using testsupport::kFrame;
using testsupport::kFullBoard;

class ObstacleFeedTest : public ClearPhaseTest {
protected:
    // The charge is switched off before the board opens, so that cleared pieces add no role energy
    // and place no special in tests about other obstacles. The two energy tests switch it on again
    // themselves.
    void SetUp() override {
        ClearPhaseTest::SetUp();
        g->player_profile->charge_on = false;
        open_board(kFullBoard);
    }
    // Resets the whole cell first, so no tool, lock or covering of the former piece is left in it.
    // The default color -1 means no colour: a factory then makes nothing, while a charge block
    // takes every colour.
    void blocker(int row, int col, int sub, int hp, int color = -1) const {
        BoardCell& b = cell(row, col);
        b = BoardCell();
        b.kind = BoardCell::KIND_BLOCKER;
        b.sub_kind = sub;
        b.hp = hp;
        b.obstacle_color = color;
    }
    // Runs only the clearing step, without the rest of the phase, so counters can be read before
    // anything fires or falls. The records are reset afterwards; otherwise the hits of one round
    // would count again in the next.
    void clear_cells() const {
        std::vector<GridPos> eggs, luck;
        board().do_clear_symbol(eggs, luck);
        model().match_rules->do_reset_clear_records();
    }
    int count_where(const std::function<bool(const BoardCell&)>& test) const {
        int n = 0;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 7; ++col)
                if (test(cell(row, col))) ++n;
        return n;
    }
    // Only kind is compared, so a special of the colour counts as one of its pieces.
    int pieces_of(int color) const {
        return count_where([color](const BoardCell& c) { return c.kind == color; });
    }
    // The test on kind leaves out emptied squares, whose kind is -1, even if a tool is still set
    // in them.
    int specials(int tool) const {
        return count_where([tool](const BoardCell& c) { return c.kind >= 0 && c.tool == tool; });
    }
};

TEST_F(ObstacleFeedTest, HitFactoryMakesOnePieceOfItsColorAtThePhaseEnd) {
    blocker(4, 3, BoardCell::BLOCKER_FACTORY, 2, 0);
    // Counted after the factory is placed, because the factory may have replaced a piece of colour
    // 0.
    const int before = pieces_of(0);
    hit(4, 3);
    run_clear();
    EXPECT_EQ(pieces_of(0), before + 1);
    EXPECT_EQ(cell(4, 3).hp, 1);
    ASSERT_EQ(down_starts().size(), 1u);
    // Making a piece holds the fall back to 0.5 s; the factory without a colour below lets it
    // start at 0.33 s.
    EXPECT_NEAR(down_starts()[0], 0.5, kFrame);
    EXPECT_TRUE(board().factories_hit.empty());

    hit(4, 3); // at one hit point it still makes one
    run_clear();
    EXPECT_EQ(pieces_of(0), before + 2);
    EXPECT_EQ(cell(4, 3).hp, 1);
    run_clear(); // no hit: nothing more
    EXPECT_EQ(pieces_of(0), before + 2);
}

TEST_F(ObstacleFeedTest, FactoryOfNoColorMakesNothing) {
    blocker(4, 3, BoardCell::BLOCKER_FACTORY, 2, -1);
    hit(4, 3);
    run_clear();
    EXPECT_TRUE(board().effects->calls.calls_of("of_play_movie_tool_create").empty());
    EXPECT_NEAR(down_starts().at(0), 0.33, kFrame);
}

TEST_F(ObstacleFeedTest, ChargeBlockTakesClearsOfItsColorDownToOne) {
    // The block counts down from 3: the neighbour of colour 2 leaves it at 3, and one neighbour of
    // colour 1 brings it to 2.
    blocker(4, 3, BoardCell::BLOCKER_CHARGE, 3, 1);
    cell(4, 3).charge_tool = BoardCell::SPECIAL_COL;
    hit(4, 2); // color 2 next to it: not its color
    clear_cells();
    EXPECT_EQ(cell(4, 3).hp, 3);
    hit(4, 4); // color 1
    hit(2, 3); // not a neighbour
    clear_cells();
    EXPECT_EQ(cell(4, 3).hp, 2);
    // Two matching neighbours in one clear would take 2 down to 0, but the count stops at 1. The
    // block stays on the board in that state until a whole phase fires it.
    hit(5, 3); // color 1 again
    hit(3, 3); // color 1 below
    clear_cells();
    EXPECT_EQ(cell(4, 3).hp, 1); // never below 1
    // Taken just before the phase, so that the one line more can only come from the block firing.
    const int lines = specials(BoardCell::SPECIAL_COL);
    run_clear();
    EXPECT_EQ(cell(4, 3).kind, -1);
    EXPECT_EQ(specials(BoardCell::SPECIAL_COL), lines + 1);
    // Firing brings a second clear within the same phase, whereas the phase after it has just one.
    ASSERT_EQ(clear_calls().size(), 2u);
    run_clear(); // emptied: it cannot fire again
    EXPECT_EQ(clear_calls().size(), 1u);
}

TEST_F(ObstacleFeedTest, AnyColorChargeBlockTakesEveryColor) {
    blocker(4, 3, BoardCell::BLOCKER_CHARGE, 4, -1);
    hit(4, 2);
    hit(4, 4);
    // Neighbours of colours 2 and 1 both count, so 4 goes down to 2.
    clear_cells();
    EXPECT_EQ(cell(4, 3).hp, 2);
}

TEST_F(ObstacleFeedTest, RoleEnergyAtTheTargetPlacesTheChargeTool) {
    PlayerProfile& profile = *g->player_profile;
    profile.charge_on = true;
    // With 8 as the colour both hits below add energy, while the next test, with colour 2, takes
    // only one of its two pieces.
    profile.charge_color = 8;
    profile.charge_tool = BoardCell::SPECIAL_BOMB;
    g->current_level = 1; // needs 35
    // Starts two short of the 35 needed: the first piece gives 34 and no bomb, the second reaches
    // 35, which places the bomb and sets the energy back to 0.
    g->role_charges[0] = 33;
    hit(0, 0);
    run_clear();
    EXPECT_EQ(g->role_charges[0], 34);
    EXPECT_EQ(specials(BoardCell::SPECIAL_BOMB), 0);
    hit(0, 1);
    run_clear();
    EXPECT_EQ(g->role_charges[0], 0);
    EXPECT_EQ(specials(BoardCell::SPECIAL_BOMB), 1);
    EXPECT_NEAR(down_starts().at(0), 0.5, kFrame);
    // A phase without hits must not place a second bomb, and the panel shows the emptied energy
    // against the same target.
    run_clear();
    EXPECT_EQ(specials(BoardCell::SPECIAL_BOMB), 1);
    EXPECT_EQ(layer->panel_down->calls.calls_of("of_refresh_charge").back().args, "0/35");
}

TEST_F(ObstacleFeedTest, RoleEnergyCountsOnlyItsColorWhileOn) {
    PlayerProfile& profile = *g->player_profile;
    profile.charge_on = true;
    profile.charge_color = 2;
    hit(0, 0); // color 2
    hit(0, 1); // color 3
    clear_cells();
    EXPECT_EQ(g->role_charges[0], 1);
    profile.charge_on = false;
    hit(0, 3);
    clear_cells();
    EXPECT_EQ(g->role_charges[0], 1);
}

TEST_F(ObstacleFeedTest, CoveringOpensWhenEnoughPiecesClearedNextToIt) {
    // Both squares name (6, 2) as their anchor, and the count is kept there for the covering as a
    // whole. The kind put into shadow_cells is what each square shows once the covering is gone.
    for (int col : {2, 3}) {
        blocker(6, col, BoardCell::BLOCKER_COVERING, 1);
        cell(6, col).covered = 1;
        cell(6, col).covering_row = 6;
        cell(6, col).covering_col = 2;
        model().shadow_cells[6][col]->kind = 3;
    }
    BoardCell& anchor = cell(6, 2);
    anchor.covering_anchor = 1;
    anchor.covering_height = 1;
    anchor.covering_width = 2;
    // The number of cleared neighbours needed. Two are enough here; the next test asks for three
    // and gets two.
    anchor.covering_b = 2;
    hit(5, 2);
    hit(5, 3); // next to the same covering twice: two pieces, two counts
    hit(2, 2); // far away
    clear_cells();
    EXPECT_EQ(board().covering_counts[6][2], 2);
    // Opening has to undo everything at once: the cover on both squares, the anchor mark, the
    // count and the node. A count left behind would make the final check find something to open
    // again.
    board().of_covering_reveal();
    EXPECT_EQ(cell(6, 2).covered, 0);
    EXPECT_EQ(cell(6, 3).covered, 0);
    EXPECT_EQ(cell(6, 2).kind, 3);
    EXPECT_EQ(cell(6, 3).kind, 3);
    EXPECT_EQ(cell(6, 2).covering_anchor, 0);
    EXPECT_EQ(board().covering_counts[6][2], 0);
    EXPECT_EQ(board().covering_nodes[6][2], nullptr);
    EXPECT_NE(board().piece_sprites[6][3], nullptr);
    EXPECT_FALSE(board().of_covering_check_and_clear_single());
}

TEST_F(ObstacleFeedTest, CoveringShortOfItsCountStaysClosed) {
    blocker(6, 2, BoardCell::BLOCKER_COVERING, 1);
    BoardCell& anchor = cell(6, 2);
    anchor.covered = anchor.covering_anchor = 1;
    anchor.covering_row = 6;
    anchor.covering_col = 2;
    anchor.covering_b = 3;
    hit(7, 2);
    hit(6, 1);
    clear_cells();
    board().of_covering_reveal();
    // The reveal leaves an unfinished count as it is, at 2 of 3, so clears that come later can add
    // to it.
    EXPECT_EQ(board().covering_counts[6][2], 2);
    EXPECT_EQ(anchor.covered, 1);
}

TEST_F(ObstacleFeedTest, BigStonePartsPassTheirHitsToTheAnchorAndItBreaksAtZero) {
    // Four squares form one stone of two by two. Each part points to the anchor at (6, 4), and
    // only the anchor carries the hit points.
    for (int row : {6, 7})
        for (int col : {4, 5}) {
            blocker(row, col, BoardCell::BLOCKER_BIGSTONE, 1);
            BoardCell& part = cell(row, col);
            part.bigstone_type = 1;
            part.bigstone_height = part.bigstone_width = 2;
            part.bigstone_row = 6;
            part.bigstone_col = 4;
        }
    BoardCell& anchor = cell(6, 4);
    anchor.bigstone_anchor = 1;
    anchor.bigstone_hp = 6;
    for (int row : {6, 7})
        for (int col : {4, 5}) {
            hit(row, col);
            hit(row, col);
        }
    // Called by itself so the records can be read before the clear uses them. The eight calls of
    // hit end as five hits on the anchor, and the part at (6, 5) is left with none.
    board().do_clear_bigstone_redirect_hits();
    EXPECT_TRUE(record(6, 5).hits.empty());
    EXPECT_EQ(record(6, 4).hits.size(), 5u);
    clear_cells();
    // Five hits are waiting but only four count, so 6 goes down to 2 and the stone does not break
    // yet.
    EXPECT_EQ(anchor.bigstone_hp, 2); // at most four per clear
    EXPECT_FALSE(board().do_clear_bigstone_break());

    // One hit on a part and one on the anchor take the last 2 points. The stone then breaks within
    // the phase, and the fall waits until 1.5 s.
    hit(7, 5);
    hit(6, 4);
    run_clear();
    EXPECT_NEAR(down_starts().at(0), 1.5, kFrame);
    for (int row : {6, 7})
        for (int col : {4, 5}) {
            EXPECT_EQ(cell(row, col).kind, -1);
            EXPECT_EQ(cell(row, col).bigstone_row, -1);
        }
    // The arguments are the anchor's row and column and then the type of the stone.
    EXPECT_EQ(board().effects->calls.calls_of("of_play_bigstone_disappear").at(0).args, "6 4 1");
    EXPECT_EQ(board().bigstone_nodes[6][4], nullptr);
    EXPECT_FALSE(board().do_clear_bigstone_break());
}

} // namespace
