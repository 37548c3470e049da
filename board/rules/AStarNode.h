#pragma once

#include <cstdint>
#include <vector>

// One cell of the grid path search: its place, whether it can be entered, its centre in
// pixels, its neighbours and the search's costs and back link. Owned by its AStar.
class AStarNode {
public:
    // The value of f, g and h before the search has set them.
    static constexpr float kUnset = 99999;

    AStarNode(std::int64_t row, std::int64_t col, bool blocked);

    // blocked = value != 0
    void of_set_value(int value) { blocked = value != 0; }
    // Back to no parent, f, g and h unset, state new.
    void of_reset();
    // Reached from parent: g = parent's g + the distance between the centres (unset without
    // a parent), f = g + h.
    void set_parent_and_g(AStarNode* from);
    // The g this node would have when reached from parent (unset without a parent).
    float of_get_g_via(const AStarNode* from) const;
    // Straight-line distance between the two centres.
    float of_distance_to(const AStarNode& other) const;

    enum State : std::int32_t { STATE_NEW = 0, STATE_OPEN = 1, STATE_CLOSED = 2 };

    std::int64_t row;
    std::int64_t col;
    float f = kUnset;
    float g = kUnset;
    float h = kUnset;
    bool blocked;
    float x = 0;
    float y = 0;
    std::int32_t state = STATE_NEW;
    std::vector<AStarNode*> neighbours;
    AStarNode* parent = nullptr;
};
