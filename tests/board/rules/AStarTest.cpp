/*
 * Runs the path search on small hand-made grids and compares whole paths, node fields and step
 * costs with literal values. Each test builds its own AStar and often searches it several times,
 * so a search must not be disturbed by the node state an earlier one left. cells_of turns the
 * returned node pointers into (row, col) pairs, which stand target first because of_find lists a
 * path from its end back to the start. The last two tests drive AStarNode and the open-list pick
 * directly, without a grid.
 */
#include "board/rules/AStar.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Keeps the order of the list it is given, so it serves neighbour lists as well as paths; both are
// compared order included.
Cells cells_of(const std::vector<AStarNode*>& path) {
    Cells cells;
    for (const AStarNode* node : path)
        cells.emplace_back(static_cast<int>(node->row), static_cast<int>(node->col));
    return cells;
}

// 0 is an open cell; the grids written out below use 1 for a wall.
Matrix<int> free_grid(int rows, int cols) {
    return PF::create_matrix(rows, cols, 0);
}

TEST(AStarTest, FreeSquareGridFindsTheShortestPathListedFromTheTarget) {
    AStar four(3, 3, free_grid(3, 3), AStar::MODE_SQUARE_4);
    // Equal f values expand in the order they entered the open list, and neighbours enter
    // it as (0, +1), (0, -1), (+1, 0), (-1, 0): the path runs along row 0 first.
    EXPECT_EQ(cells_of(four.of_find(0, 0, 2, 2)), (Cells{{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));

    // With diagonals the way is two steps of 141.42, about 283, against 400 along the edges.
    AStar eight(3, 3, free_grid(3, 3), AStar::MODE_SQUARE_8);
    EXPECT_EQ(cells_of(eight.of_find(0, 0, 2, 2)), (Cells{{2, 2}, {1, 1}, {0, 0}}));
}

TEST(AStarTest, PathGoesAroundBlockedCells) {
    // Row 1 is walled except its last column.
    Matrix<int> grid = {{0, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    // The wall leaves (1, 2) as the one passage, so reaching a target two rows away takes six
    // steps and lists seven cells.
    AStar search(3, 3, grid, AStar::MODE_SQUARE_4);
    EXPECT_EQ(cells_of(search.of_find(0, 0, 2, 0)),
              (Cells{{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
    // Closing that passage on the same object cuts row 0 off from row 2. The next search sees the
    // change without a new AStar being built.
    search.block(1, 2);
    EXPECT_TRUE(search.of_find(0, 0, 2, 0).empty());
    // (1, 2) stays blocked, so the straight path must run through the newly freed cell.
    search.free(1, 0);
    EXPECT_EQ(cells_of(search.of_find(0, 0, 2, 0)), (Cells{{2, 0}, {1, 0}, {0, 0}}));
}

// With no way to the target the search runs until its open list is empty, so no node may be left
// in a state between new and closed.
TEST(AStarTest, BlockedTargetGivesNoPathAndLeavesEveryNodeClosedOrNew) {
    AStar search(3, 3, free_grid(3, 3), AStar::MODE_SQUARE_4);
    search.block(2, 2);
    EXPECT_TRUE(search.of_find(0, 0, 2, 2).empty());
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int state = search.get(row, col)->state;
            EXPECT_TRUE(state == AStarNode::STATE_CLOSED || state == AStarNode::STATE_NEW)
                << row << "," << col;
        }
    // A blocked cell never enters the open list, so the target keeps the state it had before the
    // search.
    EXPECT_EQ(search.get(2, 2)->state, AStarNode::STATE_NEW);
}

TEST(AStarTest, StartEqualToTargetGivesThatCellBlockedOrNot) {
    // Cell (0, 0) is a wall here, yet a search from it to itself still answers with that one cell.
    AStar search(2, 2, {{1, 0}, {0, 0}}, AStar::MODE_SQUARE_4);
    EXPECT_EQ(cells_of(search.of_find(0, 0, 0, 0)), (Cells{{0, 0}}));
    EXPECT_EQ(cells_of(search.of_find(1, 1, 1, 1)), (Cells{{1, 1}}));
}

TEST(AStarTest, CellsOutsideTheGridGiveNothing) {
    AStar search(3, 4, free_grid(3, 4), AStar::MODE_SQUARE_8);
    // Each entry has one bad coordinate: start row -1, target row 3 of 3, start column 4 of 4,
    // target column -1. Together they try both ends of both axes.
    const int outside[][4] = {{-1, 0, 1, 1}, {0, 0, 3, 0}, {0, 4, 1, 1}, {0, 0, 0, -1}};
    for (const auto& c : outside)
        EXPECT_TRUE(search.of_find(c[0], c[1], c[2], c[3]).empty()) << c[0] << c[1] << c[2] << c[3];
    EXPECT_EQ(search.get(3, 0), nullptr);
    EXPECT_EQ(search.get(0, -1), nullptr);
    search.block(5, 5); // nothing happens
    search.free(-1, 0);
    EXPECT_TRUE(search.is_valid(2, 3));
    EXPECT_FALSE(search.is_valid(2, 4));
}

TEST(AStarTest, NodeCentresAndNeighboursFollowTheLayout) {
    AStar square(3, 3, free_grid(3, 3), AStar::MODE_SQUARE_4);
    // Square layouts put x along the rows.
    EXPECT_FLOAT_EQ(square.get(2, 0)->x, 250);
    EXPECT_FLOAT_EQ(square.get(2, 0)->y, 50);

    // Even rows are pushed half a cell, 50, to the right, so (0, 0) starts at x 100 and (1, 0) at
    // x 50. Rows lie 86.6 apart instead of 100, hence 50 + 86.6 = 136.6.
    AStar even(3, 3, free_grid(3, 3), AStar::MODE_HEX_EVEN_SHIFTED);
    EXPECT_FLOAT_EQ(even.get(0, 0)->x, 100);
    EXPECT_FLOAT_EQ(even.get(0, 0)->y, 50);
    EXPECT_FLOAT_EQ(even.get(1, 0)->x, 50);
    EXPECT_FLOAT_EQ(even.get(1, 0)->y, 136.6f);

    AStar odd(3, 3, free_grid(3, 3), AStar::MODE_HEX_ODD_SHIFTED);
    EXPECT_FLOAT_EQ(odd.get(0, 0)->x, 50);
    EXPECT_FLOAT_EQ(odd.get(1, 0)->x, 100);

    // The order of neighbours matters and not just the set: it decides which of several equally
    // short paths is found.
    auto around = [](const AStar& search, int row, int col) {
        return cells_of(search.get(row, col)->neighbours);
    };
    EXPECT_EQ(around(square, 1, 1), (Cells{{1, 2}, {1, 0}, {2, 1}, {0, 1}}));
    EXPECT_EQ(around(square, 0, 0), (Cells{{0, 1}, {1, 0}}));
    AStar eight(3, 3, free_grid(3, 3), AStar::MODE_SQUARE_8);
    EXPECT_EQ(around(eight, 1, 1),
              (Cells{{1, 2}, {1, 0}, {2, 1}, {0, 1}, {0, 0}, {0, 2}, {2, 2}, {2, 0}}));
    // An odd row leans left in this layout, so its two extra neighbours are in column 0, one less
    // than its own.
    EXPECT_EQ(around(even, 1, 1), (Cells{{1, 2}, {1, 0}, {2, 1}, {0, 1}, {2, 0}, {0, 0}}));
    // An even row leans right, so the extra neighbour is (1, 2). Row 3 does not exist, which
    // leaves four of the six.
    EXPECT_EQ(around(even, 2, 1), (Cells{{2, 2}, {2, 0}, {1, 1}, {1, 2}}));
    // Shifting the odd rows instead mirrors both cases: row 1 now reaches to column 2, and row 2
    // back to column 0.
    EXPECT_EQ(around(odd, 1, 1), (Cells{{1, 2}, {1, 0}, {2, 1}, {0, 1}, {2, 2}, {0, 2}}));
    EXPECT_EQ(around(odd, 2, 1), (Cells{{2, 2}, {2, 0}, {1, 1}, {1, 0}}));
}

TEST(AStarTest, HexagonalStepsCostOneCellAndTheHeuristicIsTheStraightLine) {
    AStar hex(3, 3, free_grid(3, 3), AStar::MODE_HEX_EVEN_SHIFTED);
    const auto path = hex.of_find(0, 0, 2, 0);
    // Even rows lean right: (0,0) -> (1,0) -> (2,0) takes two steps of 100.
    EXPECT_EQ(cells_of(path), (Cells{{2, 0}, {1, 0}, {0, 0}}));
    // The front of the path is the target, so its g is the cost of the whole way.
    EXPECT_NEAR(path.front()->g, 200, 0.01);
    EXPECT_NEAR(hex.of_cal_h(hex.get(0, 0), hex.get(0, 2)), 200, 0.01);

    AStar eight(3, 3, free_grid(3, 3), AStar::MODE_SQUARE_8);
    // max - min + the diagonal of min: 200 - 100 + 141.42.
    EXPECT_NEAR(eight.of_cal_h(eight.get(0, 0), eight.get(2, 1)), 241.42, 0.01);
}

TEST(AStarTest, UnknownModeLaysOutWithoutShiftAndLeavesTheHeuristicUnset) {
    // Mode 7 matches no layout. The nodes still get the four side neighbours, of which (1, 1) has
    // three because there is no row 2.
    AStar search(2, 3, free_grid(2, 3), 7);
    EXPECT_FLOAT_EQ(search.get(0, 0)->x, 50);
    EXPECT_FLOAT_EQ(search.get(1, 0)->x, 50);
    EXPECT_EQ(search.get(1, 1)->neighbours.size(), 3u);
    EXPECT_FLOAT_EQ(search.of_cal_h(search.get(1, 1), search.get(0, 0)), AStarNode::kUnset);
    // Without a usable heuristic the path is still a shortest one here: three steps, four cells.
    EXPECT_EQ(search.of_find(0, 0, 1, 2).size(), 4u);
}

TEST(AStarTest, RaggedOrShortGridsCountTheirMissingCellsAsBlocked) {
    // Row 1 stops after one cell and row 2 is missing; under the sanitizers nothing is read
    // outside the given rows.
    Matrix<int> ragged = {{0, 0, 0, 0}, {0}};
    AStar search(3, 4, ragged, AStar::MODE_SQUARE_4);
    EXPECT_FALSE(search.get(1, 0)->blocked);
    EXPECT_TRUE(search.get(1, 1)->blocked);
    EXPECT_TRUE(search.get(2, 3)->blocked);
    // Row 1 is open only at column 0, so the path must run back along all of row 0 before it can
    // go down.
    EXPECT_EQ(cells_of(search.of_find(0, 3, 1, 0)),
              (Cells{{1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_TRUE(search.of_find(0, 0, 2, 0).empty());

    // A negative row count is taken as 0. With no cells at all, even equal start and target give
    // nothing: the bounds count before the same-cell answer.
    AStar empty(-2, 5, {}, AStar::MODE_SQUARE_4);
    EXPECT_EQ(empty.rows, 0);
    EXPECT_TRUE(empty.of_find(0, 0, 0, 0).empty());
}

TEST(AStarTest, MinFTakesTheFirstOfEqualValuesAndClosesIt) {
    AStarNode a(0, 0, false), b(0, 1, false), c(0, 2, false);
    a.f = 5;
    b.f = 3;
    c.f = 3;
    std::vector<AStarNode*> list{&a, &b, &c};
    // b and c tie at 3 and b stands first. The pick also leaves the list, while the others keep
    // their order.
    EXPECT_EQ(AStar::of_get_min_f(list), &b);
    EXPECT_EQ(b.state, AStarNode::STATE_CLOSED);
    EXPECT_EQ(list, (std::vector<AStarNode*>{&a, &c}));
    list.clear();
    EXPECT_EQ(AStar::of_get_min_f(list), nullptr);
}

TEST(AStarTest, NodeCostsFromItsParent) {
    AStarNode start(0, 0, false), next(0, 1, false);
    next.x = 30;
    next.y = 40;
    start.g = 10;
    next.h = 7;
    // The cost is the parent's g plus the straight distance between centres: 10 + sqrt(30² + 40²)
    // = 60. With h at 7, f becomes 67 below.
    EXPECT_FLOAT_EQ(next.of_get_g_via(&start), 60);
    EXPECT_FLOAT_EQ(next.of_get_g_via(nullptr), AStarNode::kUnset);
    next.set_parent_and_g(&start);
    EXPECT_EQ(next.parent, &start);
    EXPECT_FLOAT_EQ(next.g, 60);
    EXPECT_FLOAT_EQ(next.f, 67);
    // 2 blocks just as 1 does, so a grid value need not be exactly 1 to be a wall.
    next.of_set_value(2);
    EXPECT_TRUE(next.blocked);
    next.of_reset();
    EXPECT_EQ(next.parent, nullptr);
    EXPECT_FLOAT_EQ(next.h, AStarNode::kUnset);
    EXPECT_EQ(next.state, AStarNode::STATE_NEW);
}

} // namespace
