/*
 * Fixes the starting values, copying and kind groups of ToolAction, the record of one tool's
 * effect on the board.
 */
#include "board/rules/ToolAction.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolAction, DefaultsOfANewAction) {
    const ToolAction a(TOOL_BOMB_LINE_ROWS);
    EXPECT_EQ(a.kind, TOOL_BOMB_LINE_ROWS);
    // Positions and colors start out as "none" (-1 for a color), so that square (0, 0) or color 0
    // is never taken for an unset value.
    EXPECT_TRUE(a.pos1.is_none());
    EXPECT_TRUE(a.pos2.is_none());
    EXPECT_TRUE(a.pos3.is_none());
    EXPECT_EQ(a.color, -1);
    EXPECT_EQ(a.phase, 0);
    EXPECT_EQ(a.color2, -1);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.target_color, -1);
    EXPECT_EQ(a.style, 0);
    EXPECT_EQ(a.instant, 0);
    EXPECT_EQ(a.no_self_hit, 0);
    EXPECT_TRUE(a.fish_aims.empty() && a.markers.empty() && a.targets.empty() &&
                a.wipe_cells.empty());
    EXPECT_EQ(ToolAction().kind, TOOL_NONE);
}

TEST(ToolAction, CopyCopiesEveryList) {
    ToolAction a(TOOL_FISH);
    a.fish_aims = {{1, 2}};
    a.targets = {{3, 4}};
    a.wipe_cells = {{5, 6}};
    a.markers = {nullptr, nullptr};
    ToolAction b = a;
    // The source is emptied after the copy; lists shared between the two would now be empty in b
    // as well.
    a.fish_aims.clear();
    a.targets.clear();
    a.wipe_cells.clear();
    EXPECT_EQ(b.fish_aims, (std::vector<GridPos>{{1, 2}}));
    EXPECT_EQ(b.targets, (std::vector<GridPos>{{3, 4}}));
    EXPECT_EQ(b.wipe_cells, (std::vector<GridPos>{{5, 6}}));
    EXPECT_EQ(b.markers.size(), 2u);
}

// The groups are pinned by number, so inserting or reordering kinds in the enum breaks this test.
// The loop also shows that no kind is in two groups.
TEST(ToolAction, KindGroups) {
    for (int k = TOOL_NONE; k <= TOOL_WHEEL_LAST; ++k) {
        const ToolAction a(static_cast<ToolKind>(k));
        EXPECT_EQ(a.is_color_tool(), k == 9 || k == 10 || k == 11 || k == 17) << k;
        EXPECT_EQ(a.is_fish_tool(), k >= 13 && k <= 16) << k;
        EXPECT_EQ(a.is_big_blast(), k == 4 || k == 6 || k == 12) << k;
    }
}

} // namespace
