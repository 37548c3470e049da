/*
 * Exercises of_create_by_new_type, the rule by which a spawner cell fills another cell. Most tests
 * build a spawner, call the rule once or in a loop through spawn, and compare the kinds made. In
 * sequence mode the result depends on new_counter, which the tests raise themselves between calls;
 * in random mode it depends on scripted draws, taken for type A, then type B, then for a choice or
 * colour the content needs.
 */
#include "level/BoardCell.h"
#include "support/ScriptedRandomTest.h"

#include <vector>

namespace {

class BoardCellSpawner : public testsupport::ScriptedRandomTest {
protected:
    static BoardCell spawner(int type_a, int type_b) {
        BoardCell s;
        s.is_new = 1;
        s.new_type_a = type_a;
        s.new_type_b = type_b;
        return s;
    }

    // Runs the rule once on a fresh cell: the kind it made, or -2 when it made nothing.
    static int spawn(BoardCell& s, bool allow_12 = true, bool allow_13 = true,
                     bool force_12 = false, bool force_13 = false) {
        // out starts fresh on each call while s is passed by reference, so the counters a sequence
        // keeps in the spawner carry over between calls. -2 can't be confused with -1, the kind of
        // an empty cell.
        BoardCell out;
        if (!s.of_create_by_new_type(6, 9, allow_12, allow_13, force_12, force_13, &out)) return -2;
        return out.kind;
    }
};

TEST_F(BoardCellSpawner, SequenceRunsThreeAfterFiveMoves) {
    BoardCell s = spawner(BoardCell::SPAWN_CHOCOLATE, -1);
    s.new_sequence = 1;
    s.new_rate_a = 5;
    s.new_cycle = 3;
    s.of_format();

    std::vector<int> made;
    for (int move = 0; move < 5; ++move) {
        // The attempts at counter 0 to 4 make nothing. The fifth increment brings it to 5, the
        // rate, and the refills that follow get three pieces, as new_cycle asks, before the fourth
        // gets none and counter and index are back at 0.
        made.push_back(spawn(s));
        ++s.new_counter; // the turn cycle counts one per move
    }
    for (int refill = 0; refill < 4; ++refill)
        made.push_back(spawn(s));
    EXPECT_EQ(made, (std::vector<int>{-2, -2, -2, -2, -2, 10, 10, 10, -2}));
    EXPECT_EQ(s.new_counter, 0);
    EXPECT_EQ(s.new_index, 0);
}

TEST_F(BoardCellSpawner, SequenceWithoutCycleMakesOnePerRate) {
    BoardCell s = spawner(BoardCell::SPAWN_MOVE_STONE, -1);
    s.new_sequence = 1;
    s.new_rate_a = 2;
    std::vector<int> made;
    for (int move = 0; move < 5; ++move) {
        made.push_back(spawn(s));
        ++s.new_counter;
    }
    // The counter reaches 2 before the third attempt, which makes a piece and starts the count
    // again; the increment after it gives 1, so the fourth fails and the fifth succeeds.
    EXPECT_EQ(made, (std::vector<int>{-2, -2, 11, -2, 11}));
}

TEST_F(BoardCellSpawner, RandomModeDrawsTypeAThenTypeB) {
    struct Case {
        int type_b, rate_a, rate_b;
        std::vector<int> draws;
        int made;
    };
    // A draw hits when it divides evenly by its rate: 6 by 3 and 10 by 5 hit, 7 and 4 miss. A hit
    // on B discards what A chose even when B makes nothing, as in the last row. Each row needs two
    // draws, because the failure message reads both.
    const Case cases[] = {
        {-1, 3, 5, {6, 4}, 10}, // A drawn, B not: chocolate
        {-1, 3, 5, {7, 4}, -2}, // neither
        {3, 3, 5, {7, 10}, 11}, // B replaces nothing
        {3, 3, 5, {6, 10}, 11}, // B replaces A
        {-1, 3, 1, {6, 0}, -2}, // the normalised type-B chance of 1 always draws B
        {0, 3, 5, {6, 10}, -2}, // B of type 0 makes nothing
    };
    for (const Case& c : cases) {
        BoardCell s = spawner(BoardCell::SPAWN_CHOCOLATE, c.type_b);
        s.new_rate_a = c.rate_a;
        s.new_rate_b = c.rate_b;
        RandomSource::script(c.draws);
        EXPECT_EQ(spawn(s), c.made) << c.draws[0] << "," << c.draws[1] << " B " << c.type_b;
    }
}

TEST_F(BoardCellSpawner, GoodsByAllowanceAndForce) {
    BoardCell s = spawner(BoardCell::SPAWN_GOODS, -1);
    s.new_rate_a = 2;
    s.new_rate_b = 3;

    // 0 hits rate 2 and 1 misses rate 3; the third value is needed just when both goods are
    // allowed, to choose between them.
    RandomSource::script({0, 1, 1});
    EXPECT_EQ(spawn(s), 13) << "both allowed, bit 1";
    RandomSource::script({0, 1, 0});
    EXPECT_EQ(spawn(s), 12) << "both allowed, bit 0";
    RandomSource::script({0, 1});
    EXPECT_EQ(spawn(s, true, false), 12);
    RandomSource::script({0, 1});
    EXPECT_EQ(spawn(s, false, true), 13);
    RandomSource::script({0, 1});
    EXPECT_EQ(spawn(s, false, false), -2);
    RandomSource::script({1, 1});
    EXPECT_EQ(spawn(s, false, true, false, true), 13) << "forced whatever was drawn";
}

TEST_F(BoardCellSpawner, ForceNeedsAGoodsSpawner) {
    BoardCell s = spawner(BoardCell::SPAWN_CHOCOLATE, -1);
    s.new_rate_a = 2;
    s.new_rate_b = 3;
    RandomSource::script({1, 1});
    EXPECT_EQ(spawn(s, true, true, true, true), -2);
}

TEST_F(BoardCellSpawner, TimerBombTakesAColorAndTheTimer) {
    BoardCell s = spawner(BoardCell::SPAWN_TIMER_BOMB, -1);
    s.new_rate_a = 1;
    s.new_rate_b = 4;
    // The third draw picks the colour: 17 modulo 6 colours is 5.
    RandomSource::script({0, 1, 17});
    BoardCell out;
    ASSERT_TRUE(s.of_create_by_new_type(6, 9, true, true, false, false, &out));
    EXPECT_EQ(out.kind, 5);
    EXPECT_EQ(out.tool, BoardCell::SPECIAL_TIMER_BOMB);
    EXPECT_EQ(out.timer, 9);

    // No colour draw is scripted for a count of 0, where a modulo would divide by zero; kind falls
    // back to 0.
    RandomSource::script({0, 1});
    BoardCell no_colors;
    ASSERT_TRUE(s.of_create_by_new_type(0, 4, true, true, false, false, &no_colors));
    EXPECT_EQ(no_colors.kind, 0);
}

TEST_F(BoardCellSpawner, MakesNothingOffASpawner) {
    BoardCell plain;
    plain.new_type_a = BoardCell::SPAWN_CHOCOLATE;
    EXPECT_EQ(spawn(plain), -2);
    // Type B is no substitute for a missing type A.
    BoardCell without_type = spawner(BoardCell::SPAWN_NONE, 2);
    EXPECT_EQ(spawn(without_type), -2);
    BoardCell s = spawner(BoardCell::SPAWN_CHOCOLATE, -1);
    EXPECT_FALSE(s.of_create_by_new_type(6, 9, true, true, false, false, nullptr));
}

} // namespace
