/*
 * Keeps one cell's search costs, deriving g from the parent's g and the distance between centres.
 */
#include "board/rules/AStarNode.h"

#include <cmath>

AStarNode::AStarNode(std::int64_t row_, std::int64_t col_, bool blocked_)
    : row(row_), col(col_), blocked(blocked_) {}

void AStarNode::of_reset() {
    parent = nullptr;
    f = g = h = kUnset;
    state = STATE_NEW;
}

void AStarNode::set_parent_and_g(AStarNode* from) {
    parent = from;
    g = of_get_g_via(from);
    // h must already be set toward the target; of_reset alone leaves it at kUnset.
    f = g + h;
}

float AStarNode::of_get_g_via(const AStarNode* from) const {
    return from ? from->g + of_distance_to(*from) : kUnset;
}

float AStarNode::of_distance_to(const AStarNode& other) const {
    const float dx = x - other.x;
    const float dy = y - other.y;
    return std::sqrt(dx * dx + dy * dy);
}
