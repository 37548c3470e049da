/*
 * Checks how CellGenerator reads chances and colour weights from text and turns them into new
 * cells, for refills and for the tool 11 and tool 12 calls. Weight text becomes a bag with one
 * entry per unit of weight; the moves left pick the bag, a draw picks the colour, and the chances
 * then alter the piece, a later one overriding an earlier. Tests either script the draws to fix
 * each choice or seed the source and check properties over many cells. The source is shared, so
 * leftover scripts have to be cleared.
 */
#include "level/CellGenerator.h"
#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CellGeneratorTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves a test early, so an unused script can't steer the next test.
    void TearDown() override { RandomSource::clear_script(); }
};

TEST_F(CellGeneratorTest, WeightTextsFillTheBag) {
    struct Case {
        std::string text;
        int colors;
        std::vector<int> bag;
    };
    // Entry n adds colour n as many times as its weight, and entries past the colour count or past
    // six colours are ignored. Zero and negative weights add nothing yet hold their place:
    // 2:0:-3:1 gives two 0s and one 3. An empty field works the same way, so 4::1::0 gives four 0s
    // and one 2.
    const Case cases[] = {
        {"3:1:1:1:1:1", 6, {0, 0, 0, 1, 2, 3, 4, 5}},
        {"3:1:1:1:1:1", 3, {0, 0, 0, 1, 2}},
        {"1:1:1:1:1:1:1:1", 8, {0, 1, 2, 3, 4, 5}},
        {"2:0:-3:1", 4, {0, 0, 3}},
        {"0:2:1:0", 2, {1, 1}},
        {"1:1:1:1", 3, {0, 1, 2}},
        {"3:3:3", 6, {}},
        {"10:10", 6, {}},
        {"1234567", 6, {}},
        {"abc:d:e", 3, {}},
        {"", 6, {}},
        {"2:1:1", 0, {}},
        {"4::1::0", 6, {0, 0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        // The old entries show that the bag is emptied first, also when the text yields nothing.
        std::vector<int> bag = {9, 9};
        CellGenerator::of_parse_weight_data(bag, c.text, c.colors);
        EXPECT_EQ(bag, c.bag) << c.text << " / " << c.colors;
    }
}

TEST_F(CellGeneratorTest, WeightsAreCapped) {
    std::vector<int> bag;
    CellGenerator::of_parse_weight_data(bag, "99999999:2:1", 3);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 0), CellGenerator::kMaxWeight);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 1), 2);
    // The cap applies to a colour's weight, not to the whole bag: colours 1 and 2 still add their
    // 2 and 1 entries, hence the + 3.
    EXPECT_EQ(bag.size(), static_cast<std::size_t>(CellGenerator::kMaxWeight + 3));
}

TEST_F(CellGeneratorTest, SectionKeysReadIntoTheirChances) {
    std::string text =
        PF::create_key("radio_stone_3", 4) + PF::create_key("radio_tool_11", 7) +
        PF::create_key("radio_bomb_timer_30", 8) + PF::create_key("radio_hard_move_stone_5", 9) +
        PF::create_key("radio_coin_2", 3) + PF::create_key("radio_fruit_13", 6) +
        PF::create_key("radio_color_7", 2) + PF::create_key("radio_jelly_1", 5) +
        PF::create_key("radio_map_none", 11) + PF::create_key("bomb_timer_base_number", 12);
    CellGenerator gen(text, 5);
    // The number in a key isn't always its array index: radio_tool_11 lands in slot 8 and
    // radio_bomb_timer_30 in slot 6, while radio_stone_3 is just one lower and radio_color_7 keeps
    // its number.
    EXPECT_EQ(gen.radio_stone[2], 4);
    EXPECT_EQ(gen.radio_tool[8], 7);
    EXPECT_EQ(gen.radio_bomb_timer[6], 8);
    EXPECT_EQ(gen.radio_hard_move_stone[4], 9);
    EXPECT_EQ(gen.radio_coin[1], 3);
    EXPECT_EQ(gen.radio_fruit_13, 6);
    EXPECT_EQ(gen.radio_color[7], 2);
    // A colour chance absent from the text reads as -1, whereas an absent tool chance reads as 0,
    // as radio_tool[0] shows below.
    EXPECT_EQ(gen.radio_color[0], -1);
    EXPECT_EQ(gen.radio_jelly[0], 5);
    EXPECT_EQ(gen.radio_map_none, 11);
    EXPECT_EQ(gen.bomb_timer_base_number, 12);
    EXPECT_EQ(gen.radio_tool[0], 0);
}

TEST_F(CellGeneratorTest, TimerDefaultsTo20WhenMissingOrEmpty) {
    for (std::string text :
         {std::string(""), std::string("[bomb_timer_base_number][bomb_timer_base_number]"),
          std::string("[bomb_timer_base_number]15")}) {
        EXPECT_EQ(CellGenerator(text, 6).bomb_timer_base_number, 20) << text;
    }
    // A section whose content isn't a number gives 0, not the default of 20.
    EXPECT_EQ(CellGenerator("[bomb_timer_base_number]x[bomb_timer_base_number]", 6)
                  .bomb_timer_base_number,
              0);
}

// Main bag only colour 0, tail-10 only colour 1, tail-5 only colour 2.
CellGenerator three_bags(bool with_tail_5) {
    // Each bag holds a single colour, so the colour that comes out tells which bag was used
    // without any scripting. Colour 3 is in none of them, which lets a caller spot that no bag was
    // used.
    std::string text = PF::create_key("color_weight", "5:0:0:0") +
                       PF::create_key("color_weight_tail_10", "0:5:0:0");
    if (with_tail_5) text += PF::create_key("color_weight_tail_5", "0:0:5:0");
    return CellGenerator(text, 4);
}

TEST_F(CellGeneratorTest, BagIsChosenByMovesLeft) {
    struct Case {
        bool with_tail_5;
        int moves_left;
        int color;
    };
    // 1 to 5 moves use tail-5, 6 to 10 tail-10, more than 10 the main bag. Without a tail-5 bag, 4
    // moves falls through to tail-10. At 0 or fewer moves the colour stays at its starting 3.
    const Case cases[] = {
        {true, 1, 2},   {true, 5, 2}, {true, 6, 1},  {true, 10, 1}, {true, 11, 0},
        {true, 100, 0}, {true, 0, 3}, {true, -4, 3}, {false, 4, 1}, {false, 11, 0},
    };
    for (const Case& c : cases) {
        CellGenerator gen = three_bags(c.with_tail_5);
        int color = 3, second = 0;
        gen.of_get_weight_colors(4, c.moves_left, color, second);
        EXPECT_EQ(color, c.color) << c.moves_left << " tail5 " << c.with_tail_5;
        // second starts at 0, so when the main bag picks colour 0 it has to be moved off the
        // clash.
        EXPECT_NE(color, second);
    }
}

TEST_F(CellGeneratorTest, FewColorsOrAnEmptyBagChangeNothing) {
    CellGenerator weighted(PF::create_key("color_weight", "5:1:1:1"), 4);
    CellGenerator plain("", 4);
    struct Case {
        const CellGenerator* gen;
        int colors;
    };
    // weighted has a usable bag but is asked for fewer than three colours; plain has four colours
    // but no bag. Either is enough to leave both arguments untouched.
    for (const Case& c :
         {Case{&weighted, 2}, Case{&weighted, 1}, Case{&weighted, 0}, Case{&plain, 4}}) {
        RandomSource::script({3, 3, 3});
        int color = 1, second = 0;
        c.gen->of_get_weight_colors(c.colors, 20, color, second);
        EXPECT_EQ(color, 1);
        EXPECT_EQ(second, 0);
        EXPECT_TRUE(RandomSource::is_scripted()) << "no draw was made";
        RandomSource::clear_script();
    }
}

TEST_F(CellGeneratorTest, WeightedSecondColorNeverEqualsTheFirst) {
    RandomSource::seed(12345);
    for (int colors = 3; colors <= 6; ++colors) {
        // Colour 1 has weight 0 and so can't be the first colour, yet it must turn up as the
        // second: that choice isn't limited to the bag.
        CellGenerator gen(PF::create_key("color_weight", "3:0:1:1:2:1"), colors);
        std::vector<int> seen(colors, 0);
        for (int i = 0; i < 5000; ++i) {
            int color = 0, second = 0;
            gen.of_get_weight_colors(colors, 30, color, second);
            ASSERT_NE(color, second);
            // The range is asserted before second is used as an index, since a bad value would
            // write outside seen.
            ASSERT_GE(second, 0);
            ASSERT_LT(second, colors);
            ++seen[second];
        }
        for (int c = 0; c < colors; ++c)
            EXPECT_GT(seen[c], 0) << "second colour " << c << " of " << colors;
    }
}

TEST_F(CellGeneratorTest, WeightedColorFollowsTheBag) {
    RandomSource::seed(777);
    CellGenerator gen(PF::create_key("color_weight", "3:1:0:0:0"), 3);
    ASSERT_EQ(gen.color_weight, (std::vector<int>{0, 0, 0, 1}));
    int zeros = 0;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        int color = 2, second = 0;
        gen.of_get_weight_colors(3, 30, color, second);
        ASSERT_LT(color, 2);
        zeros += color == 0;
    }
    // Three of the four bag entries are 0, giving 0.75. The standard deviation of the share over
    // 8000 draws is about 0.005, so 0.03 leaves ample room.
    EXPECT_NEAR(zeros / double(draws), 0.75, 0.03);
}

// The content of a generated cell in short: its kind and every field that differs from a
// fresh piece (the piece's own colour left out).
std::string describe(const BoardCell& cell) {
    std::string text =
        cell.kind >= 0 && cell.kind <= 7 ? "piece" : "kind" + std::to_string(cell.kind);
    auto add = [&text](const char* name, int value, int none) {
        if (value != none) text += std::string(" ") + name + std::to_string(value);
    };
    // Fields are written in the order of these calls, and expected texts must follow it: lock
    // comes before coin, as in "piece tool1 lock2 coin1".
    add("tool", cell.tool, 0);
    add("bomb", cell.bomb_state, 0);
    add("timer", cell.timer, 0);
    add("sub", cell.sub_kind, 0);
    add("hp", cell.hp, 0);
    add("choc", cell.chocolate_layers, 0);
    add("layers", cell.stone_layers, 0);
    add("type", cell.stone_type, 0);
    add("lock", cell.lock, 0);
    add("oil", cell.oil, 0);
    add("coin", cell.coin, 0);
    // The second colour is random in the seeded test, so just its presence is recorded.
    if (cell.color2 >= 0) text += " color2";
    return text;
}

TEST_F(CellGeneratorTest, EachChanceMakesItsContentInEachOperation) {
    struct Case {
        std::initializer_list<const char*> keys;
        const char *refill, *egg, *luck_egg;
    };
    // A chance of 1 always hits, which makes each cell certain apart from its colours. The columns
    // differ in what they allow: tool 11 comes only from a refill, tool 12 also from the tool 11
    // call but not from the tool 12 call. The winner can differ too: a bottle with hard move stone
    // 4 ends as type 4 in a refill and as type 3 in the egg column.
    const Case cases[] = {
        {{}, "piece", "piece", "piece"},
        {{"radio_tool_1"}, "piece tool1", "piece tool1", "piece tool1"},
        {{"radio_tool_4"}, "piece tool4 bomb1", "piece tool4 bomb1", "piece tool4 bomb1"},
        {{"radio_tool_5"}, "kind8 tool5", "kind8 tool5", "kind8 tool5"},
        {{"radio_tool_7"}, "kind8 tool7", "kind8 tool7", "kind8 tool7"},
        {{"radio_tool_9"}, "piece tool9", "piece tool9", "piece tool9"},
        {{"radio_tool_11"}, "piece tool11", "piece", "piece"},
        {{"radio_tool_12"}, "piece tool12", "piece tool12", "piece"},
        {{"radio_bomb_timer_12"}, "piece tool10 timer12", "piece tool10 timer12", "piece"},
        {{"radio_stone_3"}, "piece", "kind9 hp3", "piece"},
        {{"radio_chocolate_2"}, "kind10 choc2", "kind10 choc2", "piece"},
        {{"radio_move_stone_3"}, "kind11 layers3", "kind11 layers3", "piece"},
        {{"radio_hard_move_stone_2"}, "kind11 layers2 type3", "kind11 layers2 type3", "piece"},
        {{"radio_bottle"}, "kind11 layers2 type4", "kind11 layers2 type4", "piece"},
        {{"radio_color2"}, "piece color2", "piece color2", "piece"},
        {{"radio_lock_1"}, "piece", "piece lock1", "piece"},
        {{"radio_oil_2"}, "piece", "piece oil2", "piece"},
        {{"radio_coin_2"}, "piece coin2", "piece coin2", "piece coin2"},
        {{"radio_fruit_12"}, "kind12", "piece", "piece"},
        {{"radio_fruit_13"}, "kind13", "piece", "piece"},
        {{"radio_jelly_1", "radio_map_none", "radio_color_0"}, "piece", "piece", "piece"},
        // A later chance overrides an earlier one; normalisation strips what no longer fits.
        {{"radio_tool_2", "radio_chocolate_1"}, "kind10 choc1", "kind10 choc1", "piece tool2"},
        {{"radio_tool_6", "radio_bomb_timer_5"},
         "piece tool10 timer5",
         "piece tool10 timer5",
         "piece tool6"},
        {{"radio_move_stone_1", "radio_bottle"},
         "kind11 layers2 type4",
         "kind11 layers2 type4",
         "piece"},
        {{"radio_bottle", "radio_hard_move_stone_4"},
         "kind11 layers2 type4",
         "kind11 layers4 type3",
         "piece"},
        {{"radio_chocolate_1", "radio_chocolate_2"}, "kind10 choc2", "kind10 choc2", "piece"},
        {{"radio_stone_5", "radio_chocolate_1"}, "kind10 choc1", "kind10 choc1", "piece"},
        {{"radio_tool_1", "radio_coin_1", "radio_lock_2", "radio_fruit_12"},
         "kind12",
         "piece tool1 lock2 coin1",
         "piece tool1 coin1"},
    };
    RandomSource::seed(99);
    for (const Case& c : cases) {
        std::string text;
        for (const char* key : c.keys)
            text += PF::create_key(key, 1);
        CellGenerator gen(text, 5);
        EXPECT_EQ(describe(*gen.of_create_cell_by_new(5, 20, true, true)), c.refill) << text;
        EXPECT_EQ(describe(*gen.of_create_cell_by_tool_11(5)), c.egg) << text;
        EXPECT_EQ(describe(*gen.of_create_cell_by_tool_12(5)), c.luck_egg) << text;
    }
}

TEST_F(CellGeneratorTest, GoodsNeedTheirPermission) {
    CellGenerator gen(PF::create_key("radio_fruit_12", 1) + PF::create_key("radio_fruit_13", 1), 4);
    // Both chances hit on each call, so the permissions alone decide: 13 replaces 12 when both are
    // allowed, and with neither the ordinary colour piece stays.
    EXPECT_EQ(gen.of_create_cell_by_new(4, 20, true, true)->kind, BoardCell::KIND_GOODS_13);
    EXPECT_EQ(gen.of_create_cell_by_new(4, 20, true, false)->kind, BoardCell::KIND_GOODS_12);
    EXPECT_EQ(gen.of_create_cell_by_new(4, 20, false, true)->kind, BoardCell::KIND_GOODS_13);
    EXPECT_LT(gen.of_create_cell_by_new(4, 20, false, false)->kind, 4);
}

TEST_F(CellGeneratorTest, ScriptedDrawsDecideEachChance) {
    // Draws: colour, second colour, then one per chance above 0 in reading order.
    CellGenerator gen(PF::create_key("radio_tool_1", 3) + PF::create_key("radio_tool_2", 0) +
                          PF::create_key("radio_tool_4", -5) +
                          PF::create_key("radio_chocolate_1", 4) +
                          PF::create_key("radio_color2", 2),
                      3);
    struct Case {
        std::vector<int> draws;
        const char* cell;
        int kind;
    };
    // Five draws are made per cell, as the chances 0 and -5 take none. For {0, 0, 3, 5, 4}: colour
    // 0, second colour draw 0, 3 hits chance 3 for tool 1, 5 misses chance 4, and 4 hits chance 2
    // for the second colour.
    const Case cases[] = {
        {{2, 1, 0, 1, 1}, "piece tool1", 2},
        {{2, 1, 1, 8, 1}, "kind10 choc1", 10},
        {{0, 0, 3, 5, 4}, "piece tool1 color2", 0},
        {{1, 1, 1, 1, 1}, "piece", 1},
    };
    for (const Case& c : cases) {
        RandomSource::script(c.draws);
        auto cell = gen.of_create_cell_by_new(3, 20, true, true);
        // The values must all be used up: a chance that skipped its draw would leave one behind
        // and shift those after it.
        EXPECT_FALSE(RandomSource::is_scripted()) << c.cell;
        RandomSource::clear_script();
        EXPECT_EQ(describe(*cell), c.cell);
        EXPECT_EQ(cell->kind, c.kind);
    }
    RandomSource::script({0, 0, 3, 5, 4});
    // The second colour draw of 0 equals the first colour, so the result is moved to 1.
    EXPECT_EQ(gen.of_create_cell_by_new(3, 20, true, true)->color2, 1);
}

TEST_F(CellGeneratorTest, ColorCountsBelowThreeNeverDivideByZero) {
    CellGenerator gen(PF::create_key("color_weight", "1:1:1:1") + PF::create_key("radio_color2", 1),
                      3);
    struct Case {
        int colors;
        std::vector<int> draws;
        int kind, color2;
    };
    // The generator is built for three colours and has a bag, but the count passed to the call is
    // what matters here. -3 gives the same result as 0.
    const Case cases[] = {
        {0, {7}, 0, 1},    // one draw, both colours 0; normalisation moves the equal second to 1
        {1, {7}, 0, 1},    // no second draw: the second colour is 1
        {2, {1, 0}, 1, 0}, // two colours: the bags are never used
        {-3, {4}, 0, 1},
    };
    for (const Case& c : cases) {
        RandomSource::script(c.draws);
        auto cell = gen.of_create_cell_by_new(c.colors, 20, false, false);
        EXPECT_FALSE(RandomSource::is_scripted()) << c.colors;
        RandomSource::clear_script();
        EXPECT_EQ(cell->kind, c.kind) << c.colors;
        EXPECT_EQ(cell->color2, c.color2) << c.colors;
    }
}

TEST_F(CellGeneratorTest, RefillPassesMovesLeftToTheBagsAndHatchingUsesTheMainBag) {
    // The main bag holds only colour 3 and the tail bag only colour 1, so kind shows which was
    // used. 3 moves left picks the tail; the tool 11 and tool 12 calls take no moves count and
    // give 3.
    CellGenerator gen(PF::create_key("color_weight", "0:0:0:4") +
                          PF::create_key("color_weight_tail_5", "0:4:0:0"),
                      4);
    RandomSource::seed(5);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(gen.of_create_cell_by_new(4, 3, false, false)->kind, 1);
        EXPECT_EQ(gen.of_create_cell_by_new(4, 30, false, false)->kind, 3);
        EXPECT_EQ(gen.of_create_cell_by_tool_11(4)->kind, 3);
        EXPECT_EQ(gen.of_create_cell_by_tool_12(4)->kind, 3);
    }
}

TEST_F(CellGeneratorTest, SecondColorNeverEqualsTheFirstOverManyRefills) {
    RandomSource::seed(2024);
    // The empty text leaves no bag and so covers the unweighted choice, the other text the
    // weighted one.
    for (const char* weights : {"", "2:1:3:1:1:4"}) {
        for (int colors = 3; colors <= 6; ++colors) {
            CellGenerator gen(PF::create_key("radio_color2", 1) +
                                  PF::create_key("color_weight", weights),
                              colors);
            for (int i = 0; i < 2000; ++i) {
                auto cell = gen.of_create_cell_by_new(colors, 25, false, false);
                ASSERT_GE(cell->kind, 0);
                ASSERT_LT(cell->kind, colors);
                ASSERT_GE(cell->color2, 0);
                ASSERT_NE(cell->color2, cell->kind) << colors << " " << weights;
            }
        }
    }
}

} // namespace
