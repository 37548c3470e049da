#include "level/CellGenerator.h"
#include "core/PF.h"
#include "core/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CellGeneratorTest : public ::testing::Test {
protected:
    void TearDown() override { RandomSource::clear_script(); }
};

TEST_F(CellGeneratorTest, WeightTextsFillTheBag) {
    struct Case {
        std::string text;
        int colours;
        std::vector<int> bag;
    };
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
        std::vector<int> bag = {9, 9};
        CellGenerator::of_parse_weight_data(bag, c.text, c.colours);
        EXPECT_EQ(bag, c.bag) << c.text << " / " << c.colours;
    }
}

TEST_F(CellGeneratorTest, WeightsAreCapped) {
    std::vector<int> bag;
    CellGenerator::of_parse_weight_data(bag, "99999999:2:1", 3);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 0), CellGenerator::kMaxWeight);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 1), 2);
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
    EXPECT_EQ(gen.radio_stone[2], 4);
    EXPECT_EQ(gen.radio_tool[8], 7);
    EXPECT_EQ(gen.radio_bomb_timer[6], 8);
    EXPECT_EQ(gen.radio_hard_move_stone[4], 9);
    EXPECT_EQ(gen.radio_coin[1], 3);
    EXPECT_EQ(gen.radio_fruit_13, 6);
    EXPECT_EQ(gen.radio_color[7], 2);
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
    EXPECT_EQ(CellGenerator("[bomb_timer_base_number]x[bomb_timer_base_number]", 6)
                  .bomb_timer_base_number,
              0);
}

// Main bag only colour 0, tail-10 only colour 1, tail-5 only colour 2.
CellGenerator three_bags(bool with_tail_5) {
    std::string text = PF::create_key("color_weight", "5:0:0:0") +
                       PF::create_key("color_weight_tail_10", "0:5:0:0");
    if (with_tail_5) text += PF::create_key("color_weight_tail_5", "0:0:5:0");
    return CellGenerator(text, 4);
}

TEST_F(CellGeneratorTest, BagIsChosenByMovesLeft) {
    struct Case {
        bool with_tail_5;
        int moves_left;
        int colour;
    };
    const Case cases[] = {
        {true, 1, 2},   {true, 5, 2}, {true, 6, 1},  {true, 10, 1}, {true, 11, 0},
        {true, 100, 0}, {true, 0, 3}, {true, -4, 3}, {false, 4, 1}, {false, 11, 0},
    };
    for (const Case& c : cases) {
        CellGenerator gen = three_bags(c.with_tail_5);
        int colour = 3, second = 0;
        gen.of_get_weight_colors(4, c.moves_left, colour, second);
        EXPECT_EQ(colour, c.colour) << c.moves_left << " tail5 " << c.with_tail_5;
        EXPECT_NE(colour, second);
    }
}

TEST_F(CellGeneratorTest, FewColoursOrAnEmptyBagChangeNothing) {
    CellGenerator weighted(PF::create_key("color_weight", "5:1:1:1"), 4);
    CellGenerator plain("", 4);
    struct Case {
        const CellGenerator* gen;
        int colours;
    };
    for (const Case& c :
         {Case{&weighted, 2}, Case{&weighted, 1}, Case{&weighted, 0}, Case{&plain, 4}}) {
        RandomSource::script({3, 3, 3});
        int colour = 1, second = 0;
        c.gen->of_get_weight_colors(c.colours, 20, colour, second);
        EXPECT_EQ(colour, 1);
        EXPECT_EQ(second, 0);
        EXPECT_TRUE(RandomSource::is_scripted()) << "no draw was made";
        RandomSource::clear_script();
    }
}

TEST_F(CellGeneratorTest, WeightedSecondColourNeverEqualsTheFirst) {
    RandomSource::seed(12345);
    for (int colours = 3; colours <= 6; ++colours) {
        CellGenerator gen(PF::create_key("color_weight", "3:0:1:1:2:1"), colours);
        std::vector<int> seen(colours, 0);
        for (int i = 0; i < 5000; ++i) {
            int colour = 0, second = 0;
            gen.of_get_weight_colors(colours, 30, colour, second);
            ASSERT_NE(colour, second);
            ASSERT_GE(second, 0);
            ASSERT_LT(second, colours);
            ++seen[second];
        }
        for (int c = 0; c < colours; ++c)
            EXPECT_GT(seen[c], 0) << "second colour " << c << " of " << colours;
    }
}

TEST_F(CellGeneratorTest, WeightedColourFollowsTheBag) {
    RandomSource::seed(777);
    CellGenerator gen(PF::create_key("color_weight", "3:1:0:0:0"), 3);
    ASSERT_EQ(gen.color_weight, (std::vector<int>{0, 0, 0, 1}));
    int zeros = 0;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        int colour = 2, second = 0;
        gen.of_get_weight_colors(3, 30, colour, second);
        ASSERT_LT(colour, 2);
        zeros += colour == 0;
    }
    EXPECT_NEAR(zeros / double(draws), 0.75, 0.03);
}

} // namespace
