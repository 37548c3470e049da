#include "level/BoardCell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(BoardCellCopy, ExchangeMovesTheLockAndKeepsTheJelly) {
    BoardCell piece;
    piece.kind = 3;
    piece.lock = 2;
    piece.jelly = 1;
    BoardCell empty;
    empty.bar_up = 1;

    EXPECT_EQ(BoardCell::do_exchange(&piece, &empty), 1);

    EXPECT_EQ(piece.kind, -1);
    EXPECT_EQ(piece.lock, 0);
    EXPECT_EQ(piece.jelly, 1);
    EXPECT_EQ(empty.kind, 3);
    EXPECT_EQ(empty.lock, 2);
    EXPECT_EQ(empty.jelly, 0);
    EXPECT_EQ(empty.bar_up, 1);
    EXPECT_EQ(BoardCell::do_exchange(&piece, nullptr), 0);
    EXPECT_EQ(BoardCell::do_exchange(nullptr, &piece), 0);
}

TEST(BoardCellCopy, CopyAllLeavesOutPortalsCoveringAndExclusion) {
    BoardCell src;
    src.kind = 4;
    src.jelly = 2;
    src.from = {{1, 1}};
    src.to = {{2, 2}};
    src.covered = 1;
    src.covering_row = 3;
    src.excluded = 1;
    src.haveobstacle = "B";
    BoardCell dst;
    dst.to = {{5, 5}};
    dst.covering_col = 7;

    BoardCell::of_copy_all(&src, &dst);

    EXPECT_EQ(dst.kind, 4);
    EXPECT_EQ(dst.jelly, 2);
    EXPECT_EQ(dst.haveobstacle, "B");
    EXPECT_TRUE(dst.from.empty());
    ASSERT_EQ(dst.to.size(), 1u);
    EXPECT_EQ(dst.to[0], GridPos(5, 5));
    EXPECT_EQ(dst.covered, 0);
    EXPECT_EQ(dst.covering_row, -1);
    EXPECT_EQ(dst.covering_col, 7);
    EXPECT_EQ(dst.excluded, 0);

    std::unique_ptr<BoardCell> clone(src.of_clone());
    EXPECT_EQ(clone->kind, 4);
    EXPECT_TRUE(clone->from.empty());
    EXPECT_TRUE(clone->to.empty());
    EXPECT_EQ(clone->covered, 0);
    EXPECT_EQ(clone->excluded, 0);
}

} // namespace
