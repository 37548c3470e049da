/*
 * Clears a row through the board itself and checks that pieces beside it bounce, that those
 * farther off do not, and that the fall starts after the bounce, about 0.5 s on.
 */
#include "board/view/PieceSprite.h"
#include "support/ClearPhaseTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ClearPhaseTest;
using testsupport::kFrame;
using testsupport::kRowOfThree;

using BoardEffectsTurnTest = ClearPhaseTest;

TEST_F(BoardEffectsTurnTest, ClearedPiecesPushTheirNeighboursAndTheFallWaitsForTheBounce) {
    open_board(kRowOfThree);
    // Marks the standing pieces ready to bounce by hand, since the clear follows directly upon
    // opening the board.
    for (const auto& line : board().piece_sprites)
        for (PieceSprite* piece : line)
            if (piece) piece->bounce_ready = true;
    PieceSprite* above = piece_at(1, 1);
    for (int col = 0; col < 3; ++col)
        hit(0, col);
    start = harness.now();
    board().do_clear(1);
    EXPECT_TRUE(above->bouncing);
    EXPECT_TRUE(piece_at(0, 3)->bouncing);
    EXPECT_FALSE(piece_at(2, 1)->bouncing) << "two rows up is outside the push";
    harness.advance(2);
    ASSERT_EQ(down_starts().size(), 1u);
    EXPECT_NEAR(down_starts()[0], 0.5, kFrame);
}

} // namespace
