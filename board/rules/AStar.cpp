/*
 * Builds a grid of linked nodes once and then answers repeated path queries on it. The constructor
 * gives each node a centre in pixels and links to its neighbours; of_find resets the search
 * fields, takes the cheapest open node in turn and follows parent links back from the target.
 * Costs come from the distances between centres, so the layout rules and the heuristic have to
 * agree. All searches share the same nodes, so a new search overwrites the f, g, h and parent
 * values of the last.
 */
#include "board/rules/AStar.h"

#include <algorithm>
#include <cmath>

namespace {

struct Step {
    int row;
    int col;
};

// The order matters: neighbours are linked, and so join the open list, in this order, and equal f
// goes to the earlier entry. Reordering can change which of several equally short paths is
// returned.
constexpr Step kBasicSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Step kDiagonalSteps[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
// The two extra hexagonal neighbours of a row whose cells lean left / right of the next row's.
constexpr Step kHexLeftSteps[] = {{1, -1}, {-1, -1}};
constexpr Step kHexRightSteps[] = {{1, 1}, {-1, 1}};

bool is_hex(int mode) {
    return mode == AStar::MODE_HEX_EVEN_SHIFTED || mode == AStar::MODE_HEX_ODD_SHIFTED;
}

// A row shifted half a cell to the right.
bool is_shifted_row(int mode, std::int64_t row) {
    const bool even = row % 2 == 0;
    return (mode == AStar::MODE_HEX_EVEN_SHIFTED && even) ||
           (mode == AStar::MODE_HEX_ODD_SHIFTED && !even);
}

// Both sizes are checked before the read, so a grid smaller than the board is never read past its
// end.
bool is_free_cell(const Matrix<int>& grid, int row, int col) {
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    return r < grid.size() && c < grid[r].size() && grid[r][c] == 0;
}

} // namespace

AStar::AStar(int rows_, int cols_, const Matrix<int>& grid, int mode_)
    : mode(mode_), rows(std::max(rows_, 0)), cols(std::max(cols_, 0)) {
    // Nodes sit behind unique_ptr, so their addresses hold while the rows grow and the raw
    // neighbour pointers stay valid.
    nodes_.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            nodes_[row].push_back(
                std::make_unique<AStarNode>(row, col, !is_free_cell(grid, row, col)));
    // A second pass, because linking looks neighbours up through get, which needs all the nodes to
    // exist.
    for (auto& line : nodes_)
        for (auto& node : line) {
            of_set_node_position(*node);
            of_set_around(*node);
        }
}

// Square layouts put x along the rows and y along the columns; the hexagonal ones (and any
// unknown mode, without a shift) put x along the columns.
void AStar::of_set_node_position(AStarNode& node) const {
    const float row = static_cast<float>(node.row);
    const float col = static_cast<float>(node.col);
    if (mode == MODE_SQUARE_4 || mode == MODE_SQUARE_8) {
        node.x = (row + 0.5f) * cell_width;
        node.y = (col + 0.5f) * cell_width;
        return;
    }
    // In mode 2 cell (0,0) lies at (100, 50) and (1,0) at (50, 136.6): 50 across and 86.6 down, so
    // about 100 apart, the same as two cells side by side.
    node.x = (col + 0.5f) * cell_width + (is_shifted_row(mode, node.row) ? cell_width / 2 : 0);
    node.y = cell_width / 2 + row_height * row;
}

void AStar::of_set_around(AStarNode& node) {
    auto add = [&](const Step& step) {
        AStarNode* next =
            get(static_cast<int>(node.row) + step.row, static_cast<int>(node.col) + step.col);
        // Blocked cells are linked too; the search tests the flag itself, so block and free need
        // no relinking.
        if (next) node.neighbours.push_back(next);
    };
    std::for_each(std::begin(kBasicSteps), std::end(kBasicSteps), add);
    if (mode == MODE_SQUARE_8)
        std::for_each(std::begin(kDiagonalSteps), std::end(kDiagonalSteps), add);
    if (!is_hex(mode)) return;
    const bool odd = node.row % 2 != 0;
    // Mode 2: odd rows reach left, even rows right; mode 3 the other way round.
    const bool left = (mode == MODE_HEX_EVEN_SHIFTED) == odd;
    if (left) {
        std::for_each(std::begin(kHexLeftSteps), std::end(kHexLeftSteps), add);
    } else {
        std::for_each(std::begin(kHexRightSteps), std::end(kHexRightSteps), add);
    }
}

std::vector<AStarNode*> AStar::of_find(int row1, int col1, int row2, int col2) {
    AStarNode* start = get(row1, col1);
    AStarNode* target = get(row2, col2);
    if (!start || !target) return {};
    if (start == target) return {start};
    // Clears the parents of the last search; a stale one on the target would look like a found
    // path.
    of_find_reset_data(start, target);
    start->f = start->g = start->h = 0;
    start->state = AStarNode::STATE_OPEN;
    std::vector<AStarNode*> open{start};
    while (AStarNode* current = of_get_min_f(open)) {
        if (current == target) break;
        for (AStarNode* next : current->neighbours) {
            // A blocked target therefore gets no parent and the result is empty. The start's own
            // flag is not tested.
            if (next->state == AStarNode::STATE_CLOSED || next->blocked) continue;
            if (next->state == AStarNode::STATE_NEW) {
                next->set_parent_and_g(current);
                next->state = AStarNode::STATE_OPEN;
                open.push_back(next);
            } else if (next->g > next->of_get_g_via(current)) {
                next->set_parent_and_g(current);
            }
        }
    }
    // Still null when the open list ran dry before the target was reached.
    if (!target->parent) return {};
    std::vector<AStarNode*> path;
    for (AStarNode* node = target; node && node != start; node = node->parent)
        path.push_back(node);
    path.push_back(start);
    return path;
}

void AStar::block(int row, int col) {
    if (AStarNode* node = get(row, col)) node->blocked = true;
}

void AStar::free(int row, int col) {
    if (AStarNode* node = get(row, col)) node->blocked = false;
}

AStarNode* AStar::get(int row, int col) const {
    return is_valid(row, col) ? nodes_[row][col].get() : nullptr;
}

void AStar::of_find_reset_data(AStarNode* /*start*/, AStarNode* target) {
    for (auto& line : nodes_)
        for (auto& node : line) {
            node->of_reset();
            // h depends on the target, so it is worked out anew for each search. In an unknown
            // mode it stays at kUnset for every node but the start, which leaves g to decide the
            // order.
            of_cal_h(node.get(), target);
        }
}

float AStar::of_cal_h(AStarNode* node, const AStarNode* target) const {
    const float dx = std::fabs(node->x - target->x);
    const float dy = std::fabs(node->y - target->y);
    if (mode == MODE_SQUARE_4) {
        node->h = dx + dy;
    } else if (mode == MODE_SQUARE_8) {
        const float low = std::min(dx, dy);
        // The shorter side is covered diagonally and the rest straight: dx 300 and dy 100 give 200
        // + 141.4 = 341.4.
        node->h = std::max(dx, dy) - low + std::sqrt(2 * low * low);
    } else if (is_hex(mode)) {
        node->h = std::sqrt(dx * dx + dy * dy);
    }
    return node->h;
}

AStarNode* AStar::of_get_min_f(std::vector<AStarNode*>& list) {
    if (list.empty()) return nullptr;
    auto least = list.begin();
    for (auto it = list.begin() + 1; it != list.end(); ++it)
        if ((*it)->f < (*least)->f) least = it;
    AStarNode* node = *least;
    // erase keeps the order of the rest, on which the choice between equal f relies.
    list.erase(least);
    node->state = AStarNode::STATE_CLOSED;
    return node;
}
