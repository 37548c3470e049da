#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

// Makes the new cells of a level from one generator section of its level text ("radio" for
// the refill, "radio_egg" and "radio_egg_good" for what eggs and luck eggs hatch): one-in-N
// chances for each kind of content, and colour bags that weight the colours. A chance N above
// 0 happens when a random draw is divisible by N; 0 or below never happens and draws nothing.
class BoardCell;

class CellGenerator {
public:
    CellGenerator(const std::string& section_text, int colors);

    // Reads every key of a section; a missing or empty value keeps the field's default.
    void of_init(const std::string& text, int colors);

    // Fills a colour bag from a weight text such as "3:1:1:1:1:1" (colour i, w_i times, for
    // the first min(colours, 6) fields). A text of 6 characters or fewer, or one of fewer than
    // 3 fields, leaves the bag empty. Each weight is capped at kMaxWeight.
    static void of_parse_weight_data(std::vector<int>& bag, const std::string& text, int colors);

    // Replaces a drawn colour and its different second colour by weighted ones: the tail-5 bag
    // near the end of a moves level, then the tail-10 bag, else the main bag. Nothing changes
    // with 2 colours or fewer, no moves left, or an empty bag.
    void of_get_weight_colors(int colors, int moves_left, int& color, int& second) const;

    // A refill piece for a spawner; `moves_left` chooses the colour bag (100 on time levels).
    std::unique_ptr<BoardCell> of_create_cell_by_new(int colors, int moves_left,
                                                     bool allow_goods_12,
                                                     bool allow_goods_13) const;
    // What an egg (special 11) hatches: no goods and no further egg.
    std::unique_ptr<BoardCell> of_create_cell_by_tool_11(int colors) const;
    // What a luck egg (special 12) hatches: a piece with specials 1..9 and coins only.
    std::unique_ptr<BoardCell> of_create_cell_by_tool_12(int colors) const;

    static constexpr int kMaxWeight = 1000;
    // Hatching draws its colours as if many moves were left: always the main bag.
    static constexpr int kHatchMovesLeft = 100;
    // The timers of "radio_bomb_timer_N" and the specials of "radio_tool_N", in reading order.
    static constexpr std::array<int, 7> kBombTimers = {5, 7, 9, 12, 15, 20, 30};
    static constexpr std::array<int, 10> kTools = {1, 2, 4, 5, 6, 7, 8, 9, 11, 12};

    // Chances, named after their keys; arrays hold the keys _1, _2, ... in order.
    int radio_map_none = 0;
    std::array<int, 5> radio_jelly{};
    std::array<int, 5> radio_stone{};
    std::array<int, 2> radio_chocolate{};
    std::array<int, 5> radio_move_stone{};
    std::array<int, 5> radio_hard_move_stone{};
    int radio_bottle = 0;
    std::array<int, kBombTimers.size()> radio_bomb_timer{};
    int radio_color2 = 0;
    std::array<int, 2> radio_lock{};
    std::array<int, 2> radio_oil{};
    std::array<int, 2> radio_coin{};
    std::array<int, kTools.size()> radio_tool{};
    int radio_fruit_12 = 0;
    int radio_fruit_13 = 0;

    int bomb_timer_base_number = 20; // timer of the timer bombs that spawners make
    std::array<int, 8> radio_color{-1, -1, -1, -1, -1, -1, -1, -1};

    std::vector<int> color_weight;         // main bag
    std::vector<int> color_weight_tail_5;  // 1..5 moves left
    std::vector<int> color_weight_tail_10; // 1..10 moves left

private:
    const std::vector<int>* bag_for(int moves_left) const;
    // A fresh piece of a drawn (and weighted) colour; `second` receives a different colour.
    std::unique_ptr<BoardCell> start_cell(int colors, int moves_left, int& second) const;
    void draw_specials(BoardCell& cell, bool with_egg, bool with_luck_egg) const;
    void draw_timer_bombs(BoardCell& cell) const;
    void draw_chocolate(BoardCell& cell) const;
    void draw_bottle(BoardCell& cell) const;
};
