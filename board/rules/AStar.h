#pragma once

#include "board/rules/AStarNode.h"
#include "core/PF.h"

#include <cstdint>
#include <memory>
#include <vector>

// Shortest paths on a rectangular grid of cells, with square (4 or 8 neighbours) and two
// hexagonal layouts, in pixel units of 100 per cell. The search works on its own copy of a
// blocked/free grid; it owns its nodes, and every pointer it hands out lives as long as it.
class AStar {
public:
    enum Mode : std::int32_t {
        MODE_SQUARE_4 = 0,
        MODE_SQUARE_8 = 1,
        MODE_HEX_EVEN_SHIFTED = 2, // even rows shifted half a cell to the right
        MODE_HEX_ODD_SHIFTED = 3,  // odd rows shifted
    };

    // The cell (r, c) is blocked when grid[r][c] is not 0; cells that the grid does not reach
    // (short or missing rows) are blocked. Negative sizes give an empty grid.
    AStar(int rows, int cols, const Matrix<int>& grid, int mode);
    AStar(const AStar&) = delete;
    AStar& operator=(const AStar&) = delete;

    // The path from (row1, col1) to (row2, col2), listed from the target back to the start,
    // both included; empty when there is none or a cell is outside the grid; the start alone
    // when both are the same cell.
    std::vector<AStarNode*> of_find(int row1, int col1, int row2, int col2);

    bool is_valid(int row, int col) const {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    }
    void block(int row, int col);
    void free(int row, int col);
    // The node of the cell; null outside the grid.
    AStarNode* get(int row, int col) const;

    // Every node back to unset, with its h toward the target.
    void of_find_reset_data(AStarNode* start, AStarNode* target);
    // Sets and returns the node's h toward the target by the mode's rule; other modes leave
    // h as it is.
    float of_cal_h(AStarNode* node, const AStarNode* target) const;
    // The node of least f in the list (the first of equal ones), taken out and closed; null
    // for an empty list.
    static AStarNode* of_get_min_f(std::vector<AStarNode*>& list);

    const std::int32_t mode;
    const std::int32_t rows;
    const std::int32_t cols;
    const float cell_width = 100;
    const float diagonal = 141.42f;
    const float row_height = 86.6f;

private:
    void of_set_node_position(AStarNode& node) const;
    void of_set_around(AStarNode& node);

    std::vector<std::vector<std::unique_ptr<AStarNode>>> nodes_;
};
