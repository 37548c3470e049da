/*
 * Checks which piece a spawner yields when a square is refilled. Each test writes a level as text,
 * starts it through the global manager, changes counters or cells in the running model and then
 * asks for refill cells. Together the tests pin the order of precedence: a scripted drop comes
 * first, then the spawner's own rule, then missing goods, and the random generator fills whatever
 * is left. Draws come from a fixed seed, or from a script where a test needs exact values.
 */
#include "core/BrimoManager.h"

#include "core/LevelSetTest.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"

#include <gtest/gtest.h>

using namespace leveltext;

namespace {

using Cell = BoardCell;

// Refills on the 6 x 5 fixture board, whose top row (row 5) holds the spawners.
class RefillCellTest : public testsupport::LevelSetTest {
protected:
    void SetUp() override {
        LevelSetTest::SetUp();
        // A fixed seed makes the unscripted draws repeat from run to run.
        RandomSource::seed(11);
    }
    // A leftover value means the code drew less often than the test assumed. Clearing the script
    // keeps it from reaching the next test.
    void TearDown() override {
        EXPECT_FALSE(RandomSource::is_scripted()) << "scripted draws left unused";
        RandomSource::clear_script();
    }

    // Starts the only level of a set made of one fixture level.
    void start_level(const std::string& text) {
        use_levels({text});
        ASSERT_EQ(g->of_start(0), 1);
    }

    Cell& at(int row, int col) const { return *g->level_model->cells[row][col]; }
    // The step index follows the sections: 0 is new_cell_data, 1 is new_cell_data_step_5 and 2 is
    // new_cell_data_step_10. The result is a reference into the model, so tests can see values
    // being used up.
    std::vector<int>& script(int step, int row, int col) const {
        return g->level_model->new_cell_data[step][row][col];
    }
    // A null cell becomes -100, which fails both the kind comparisons and the range checks without
    // a dereference.
    int refill_kind(int row, int col) const {
        auto cell = g->of_create_refill_cell(row, col);
        return cell ? cell->kind : -100;
    }
    // Starts a six-colour level with these generator keys and assist level, and gives the
    // spawner at (5, 0) the colour 2 to remember.
    Cell& assisted_spawner(const std::string& radio_keys, std::int64_t assist) {
        start_level(board_level(moves(20) + rec("radio", radio_keys), "", 6));
        // Both values are set after the start, on the model that the start has built.
        g->assist_level = assist;
        at(5, 0).last_new_color = 2;
        return at(5, 0);
    }
    // Puts goods of a kind on n squares of row 0.
    void goods_on_board(int kind, int n) const {
        // Row 0 is away from the spawners in row 5, and n may be at most 5, the number of columns.
        for (int col = 0; col < n; ++col)
            at(0, col).kind = kind;
    }
};

std::string radio(const std::string& keys) {
    return rec("radio", keys);
}

// Each line is row, column and then the values to drop in order, so "2,2,1,2,3" queues 1, 2, 3 for
// the square (2, 2).
std::string drops(const std::string& section, const std::vector<std::string>& lines) {
    std::string value = "\r\n";
    for (const std::string& line : lines)
        value += line + "\r\n";
    return rec(section, value);
}

TEST_F(RefillCellTest, OnlySpawnersOnTheBoardTakeCells) {
    start_level(board_level(moves(20), drops("new_cell_data", {"2,2,1,2,3"})));
    EXPECT_EQ(g->of_create_refill_cell(2, 2), nullptr) << "no spawner, even with a script";
    // The refused call must not use up any of the three queued values.
    EXPECT_EQ(script(0, 2, 2).size(), 3u);
    // One step beyond each edge: rows run from 0 to 5 and columns from 0 to 4.
    const GridPos off_board[] = {{-1, 0}, {6, 0}, {5, -1}, {5, 5}};
    for (const GridPos& p : off_board)
        EXPECT_EQ(g->of_create_refill_cell(p.row, p.col), nullptr) << p.row << "," << p.col;
    EXPECT_NE(g->of_create_refill_cell(5, 0), nullptr);
}

TEST_F(RefillCellTest, NoRunningLevelNoCell) {
    EXPECT_EQ(g->of_create_refill_cell(0, 0), nullptr);
    EXPECT_EQ(g->of_create_cell_new_by_data(0, 0), nullptr);
}

TEST_F(RefillCellTest, TheDropStepIsChosenByTheMovesUsed) {
    start_level(board_level(moves(20), drops("new_cell_data", {"5,1,1,1"}) +
                                           drops("new_cell_data_step_5", {"5,1,3"}) +
                                           drops("new_cell_data_step_10", {"5,1,2"})));
    // Step 0 holds 1, 1 for this square. At 4 moves the step that opens at 5 is still closed, so
    // one 1 is used and the 3 stays queued.
    g->moves_used = 4;
    EXPECT_EQ(refill_kind(5, 1), 1) << "only step 0 is open";
    EXPECT_EQ(script(1, 5, 1), std::vector<int>{3});

    // At 7 moves step 5 is open and supplies the 3. The second 1 of step 0 was never dropped, yet
    // it is thrown away.
    g->moves_used = 7;
    EXPECT_EQ(refill_kind(5, 1), 3);
    EXPECT_TRUE(script(0, 5, 1).empty()) << "a later step outdates the earlier ones";
    EXPECT_EQ(script(2, 5, 1), std::vector<int>{2}) << "higher steps wait";

    g->moves_used = 12;
    EXPECT_EQ(refill_kind(5, 1), 2);
    // The only value of step 10 has just been used, so this piece is random, among the level's
    // four colours 0 to 3.
    const int generated = refill_kind(5, 1);
    EXPECT_TRUE(generated >= 0 && generated < 4) << "an empty script leaves it to the generator";
}

TEST_F(RefillCellTest, AScriptedValueWinsOverTheSpawnTypeAndLeavesTheMemory) {
    start_level(board_level(moves(20), rec("new", "\r\n5,2,3,0,3,1,false\r\n") +
                                           drops("new_cell_data", {"5,2,2"})));
    ASSERT_EQ(at(5, 2).new_type_a, Cell::SPAWN_MOVE_STONE);
    // The memory differs from the scripted 2, so an overwrite would show.
    at(5, 2).last_new_color = 4;
    EXPECT_EQ(refill_kind(5, 2), 2);
    EXPECT_EQ(at(5, 2).last_new_color, 4);
    EXPECT_EQ(refill_kind(5, 2), Cell::KIND_STONE) << "then the spawner's own rule";
}

TEST_F(RefillCellTest, AValueNoCodeCoversIsUsedUpAndTheCallGoesOn) {
    start_level(board_level(moves(20), drops("new_cell_data", {"5,3,7,12"})));
    auto cell = g->of_create_refill_cell(5, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->kind >= 0 && cell->kind < 4) << "a generator piece";
    // 7 matches no piece and is removed, but the same call does not try the 12 behind it. It falls
    // through to the generator, and the 12 serves the next call.
    EXPECT_EQ(script(0, 5, 3), std::vector<int>{12});
    EXPECT_EQ(refill_kind(5, 3), Cell::KIND_GOODS_12);
}

// Goods top-up in a level without a goods spawner: goal 5, progress 3, so 2 still wanted.
struct TopUpCase {
    const char* what;
    const char* fruit_chance; // radio_fruit_12, "" when missing
    int on_board;
    bool always_goods; // else never
};

TEST_F(RefillCellTest, GoodsTopUpFollowsWhatIsWantedAndMissing) {
    const TopUpCase cases[] = {
        {"none on the board: every piece is goods", "", 0, true},
        {"a missing chance does not stop the top-up", "0", 0, true},
        {"a negative chance stops it", "-1", 0, false},
        {"one on the board: only the generator's own chance", "", 1, false},
        {"one on the board, chance 1: still wanted", "1", 1, true},
        {"two on the board: no more wanted", "1", 2, false},
    };
    for (const TopUpCase& c : cases) {
        // An empty string leaves the key out altogether, which is a different case from a chance
        // of "0".
        std::string chance = *c.fruit_chance ? rec("radio_fruit_12", c.fruit_chance) : "";
        start_level(board_level(moves(20) + rec("target_s12", "5") + radio(chance)));
        // The goal of 5 less 3 leaves 2 wanted. With none on the board goods are forced, with one
        // the chance decides, and with two the board already covers the need.
        g->level_targets->of_set(TargetSlot::count_s12, 3);
        goods_on_board(Cell::KIND_GOODS_12, c.on_board);
        // The cells are dropped without being placed, so the number of goods on the board stays
        // the same for all 20 calls over the five spawners.
        for (int k = 0; k < 20; ++k) {
            const bool goods = refill_kind(5, k % 5) == Cell::KIND_GOODS_12;
            ASSERT_EQ(goods, c.always_goods) << c.what;
        }
    }
}

TEST_F(RefillCellTest, WhenBothGoodsAreMissingGoods13Wins) {
    start_level(board_level(moves(20) + rec("target_s12", "2") + rec("target_s13", "2")));
    EXPECT_EQ(refill_kind(5, 0), Cell::KIND_GOODS_13);
    // Progress equal to the goal leaves 2 - 2 = 0 wanted, so goods 13 gives way to goods 12, which
    // is still missing.
    g->level_targets->of_set(TargetSlot::count_s13, 2);
    EXPECT_EQ(refill_kind(5, 0), Cell::KIND_GOODS_12) << "goal 13 reached";
    g->level_targets->of_set(TargetSlot::count_s12, 2);
    const int kind = refill_kind(5, 0);
    EXPECT_TRUE(kind >= 0 && kind < 4) << "nothing remains";
}

TEST_F(RefillCellTest, AGoodsSpawnerBringsTheGoodsAndNothingIsToppedUp) {
    start_level(board_level(moves(20) + rec("target_s12", "2"),
                            rec("new", "\r\n5,0,1,0,-1,1,false\r\n5,1\r\n")));
    ASSERT_TRUE(g->level_model->has_goods_spawner);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(refill_kind(5, 0), Cell::KIND_GOODS_12) << "forced while none are on the board";
    for (int k = 0; k < 10; ++k) {
        // Two goods are wanted and none are on the board, which would force goods in a level
        // without a goods spawner. Here that is left to the spawner at (5, 0).
        const int kind = refill_kind(5, 1);
        EXPECT_TRUE(kind >= 0 && kind < 4) << "another spawner: no top-up";
    }
    // Two on the board cover the goal of 2, so even the goods spawner turns to the generator.
    goods_on_board(Cell::KIND_GOODS_12, 2);
    for (int k = 0; k < 10; ++k) {
        const int kind = refill_kind(5, 0);
        EXPECT_TRUE(kind >= 0 && kind < 4) << "no goods wanted: a piece all the same";
    }
}

TEST_F(RefillCellTest, ASequenceSpawnerBetweenItsRunsStillYieldsAPiece) {
    start_level(board_level(moves(20) + radio(rec("bomb_timer_base_number", "14")),
                            rec("new", "\r\n5,4,2,0,-1,8,true\r\n")));
    Cell& spawner = at(5, 4);
    ASSERT_TRUE(spawner.new_sequence);
    // The counter of a freshly started level has not reached the bomb's turn, and the spawner must
    // still give a piece instead of leaving a hole.
    auto cell = g->of_create_refill_cell(5, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->tool, Cell::SPECIAL_TIMER_BOMB);

    // Moving the counter to 8 by hand makes the next piece the bomb, whose timer comes from the 14
    // in the radio section.
    spawner.new_counter = 8;
    cell = g->of_create_refill_cell(5, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->tool, Cell::SPECIAL_TIMER_BOMB);
    EXPECT_EQ(cell->timer, 14);
}

TEST_F(RefillCellTest, ARandomSpawnerWhoseTypeBIsNoSpawnTypeStillYieldsAPiece) {
    // Type A move stones, type B "nothing", which always replaces A.
    start_level(board_level(moves(20), rec("new", "\r\n5,3,3,0,-1,1,false\r\n")));
    ASSERT_EQ(at(5, 3).new_type_a, Cell::SPAWN_MOVE_STONE);
    ASSERT_EQ(at(5, 3).new_type_b, Cell::SPAWN_NOTHING);
    for (int k = 0; k < 10; ++k) {
        const int kind = refill_kind(5, 3);
        EXPECT_TRUE(kind >= 0 && kind < 4) << "a generator piece, got " << kind;
    }
}

TEST_F(RefillCellTest, AfterTheWinOnlyPlainPiecesOfSixColors) {
    // A radio_tool_1 of 1 turns every generated piece into a special during play, so plain pieces
    // here show that the win overrides it.
    start_level(board_level(moves(20) + radio(rec("radio_tool_1", "1"))));
    g->level_passed = true;
    at(5, 0).last_new_color = 2;
    bool beyond_level_colors = false;
    for (int k = 0; k < 60; ++k) {
        auto cell = g->of_create_refill_cell(5, 0);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->kind >= 0 && cell->kind <= 5);
        ASSERT_EQ(cell->tool, Cell::SPECIAL_NONE);
        // Kinds 4 and 5 lie outside the level's own four colours. One of them in 60 draws is
        // enough to show the wider range.
        beyond_level_colors = beyond_level_colors || cell->kind >= 4;
    }
    EXPECT_TRUE(beyond_level_colors);
    EXPECT_EQ(g->level_model->color_count, 6);
    // Pieces made after the win do not touch the spawner's memory.
    EXPECT_EQ(at(5, 0).last_new_color, 2);
}

// Six colours, every generator piece a row special: draws are colour, second colour, the
// special's chance, then the assist draw.
TEST_F(RefillCellTest, TheAssistRepeatsTheSpawnersLastColorOnceUnderScriptedDraws) {
    Cell& spawner = assisted_spawner(rec("radio_tool_1", "1"), 3);

    // The generator draws colour 4, then the assist draw of 0 hits and puts the remembered 2 in
    // its place. The hit clears the memory to -1.
    RandomSource::script({4, 0, 0, 0});
    auto cell = g->of_create_refill_cell(5, 0);
    EXPECT_EQ(cell->kind, 2) << "repeated";
    EXPECT_EQ(cell->tool, Cell::SPECIAL_ROW) << "the special stays";
    EXPECT_EQ(cell->color2, -1);
    EXPECT_EQ(spawner.last_new_color, -1);

    // The assist draw is 0 again, but the memory is empty, so colour 1 stands and becomes the new
    // memory.
    RandomSource::script({1, 0, 0, 0});
    EXPECT_EQ(g->of_create_refill_cell(5, 0)->kind, 1) << "never two repeats in a row";
    EXPECT_EQ(spawner.last_new_color, 1);

    // An assist draw of 2 is a miss at assist level 3, so the memory of 1 is not repeated and 3
    // replaces it.
    RandomSource::script({3, 0, 0, 2});
    EXPECT_EQ(g->of_create_refill_cell(5, 0)->kind, 3) << "the draw misses";
    EXPECT_EQ(spawner.last_new_color, 3);
}

TEST_F(RefillCellTest, AssistMemoryOfPiecesThatAreNoColor) {
    Cell& spawner = assisted_spawner(rec("radio_chocolate_1", "1"), 5);
    // The assist draw hits, but chocolate is not recoloured to the remembered 2. The hit still
    // spends the memory.
    RandomSource::script({0, 0, 0, 0});
    EXPECT_EQ(refill_kind(5, 0), Cell::KIND_CHOCOLATE);
    EXPECT_EQ(spawner.last_new_color, -1) << "a hit on chocolate clears the memory";
    RandomSource::script({0, 0, 0, 1});
    EXPECT_EQ(refill_kind(5, 0), Cell::KIND_CHOCOLATE);
    EXPECT_EQ(spawner.last_new_color, Cell::KIND_CHOCOLATE) << "a miss remembers the kind";

    // No script is set from here on, so these draws come from the seeded source.
    g->assist_level = 0;
    for (int k = 0; k < 5; ++k) {
        const int kind = refill_kind(5, 0);
        EXPECT_EQ(spawner.last_new_color, kind) << "no assist: always remembered";
    }
}

TEST_F(RefillCellTest, TheGeneratorSeesTheMovesLeftOrAHundredOnTimeLevels) {
    // Only the fifth weight is above zero, so this bag can give nothing but colour 4.
    const std::string bags = radio(rec("color_weight_tail_5", "0:0:0:0:5:0"));
    auto all_color_4 = [this] {
        bool all = true;
        // The refill stands left of the &&, so all 30 calls are made even after a mismatch.
        for (int k = 0; k < 30; ++k)
            all = refill_kind(5, k % 5) == 4 && all;
        return all;
    };
    start_level(board_level(moves(20) + bags, "", 6));
    // 3 moves left fall within the tail of 5, while 20 do not.
    g->moves_left = 3;
    EXPECT_TRUE(all_color_4()) << "the tail-5 bag";
    g->moves_left = 20;
    EXPECT_FALSE(all_color_4());

    start_level(board_level(rec("time_total", "60") + bags, "", 6));
    // The same 3 would select the tail bag in a moves level. A time level ignores it, so mixed
    // colours come out.
    g->moves_left = 3;
    EXPECT_FALSE(all_color_4()) << "a time level passes 100";
}

} // namespace
