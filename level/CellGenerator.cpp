#include "level/CellGenerator.h"

#include "core/PF.h"
#include "core/RandomSource.h"

#include <algorithm>

namespace {

constexpr std::array<int, 2> kOneToTwo = {1, 2};
constexpr std::array<int, 5> kOneToFive = {1, 2, 3, 4, 5};
constexpr std::array<int, 8> kZeroToSeven = {0, 1, 2, 3, 4, 5, 6, 7};

void read_value(const std::string& text, const std::string& key, int& field) {
    std::string value = PF::key(text, key);
    if (!value.empty()) field = PF::to_int(value);
}

// Reads the keys prefix + number for each number of the series into the matching field.
template <std::size_t N>
void read_series(const std::string& text, const std::string& prefix, std::array<int, N>& fields,
                 const std::array<int, N>& numbers) {
    for (std::size_t i = 0; i < N; ++i)
        read_value(text, prefix + std::to_string(numbers[i]), fields[i]);
}

// A uniform draw among the colours 0..colours-1 other than `colour`.
int draw_other_colour(int colours, int colour) {
    if (colour < 0 || colour >= colours) return RandomSource::next_below(colours);
    int d = RandomSource::next_below(colours - 1);
    return d >= colour ? d + 1 : d;
}

} // namespace

CellGenerator::CellGenerator(const std::string& section_text, int colours) {
    of_init(section_text, colours);
}

void CellGenerator::of_init(const std::string& text, int colours) {
    read_value(text, "radio_map_none", radio_map_none);
    read_series(text, "radio_jelly_", radio_jelly, kOneToFive);
    read_series(text, "radio_stone_", radio_stone, kOneToFive);
    read_series(text, "radio_chocolate_", radio_chocolate, kOneToTwo);
    read_series(text, "radio_move_stone_", radio_move_stone, kOneToFive);
    read_series(text, "radio_hard_move_stone_", radio_hard_move_stone, kOneToFive);
    read_value(text, "radio_bottle", radio_bottle);
    read_series(text, "radio_bomb_timer_", radio_bomb_timer, kBombTimers);
    read_value(text, "radio_color2", radio_color2);
    read_series(text, "radio_lock_", radio_lock, kOneToTwo);
    read_series(text, "radio_oil_", radio_oil, kOneToTwo);
    read_series(text, "radio_coin_", radio_coin, kOneToTwo);
    read_series(text, "radio_tool_", radio_tool, kTools);
    read_value(text, "radio_fruit_12", radio_fruit_12);
    read_value(text, "radio_fruit_13", radio_fruit_13);
    read_value(text, "bomb_timer_base_number", bomb_timer_base_number);
    read_series(text, "radio_color_", radio_color, kZeroToSeven);
    of_parse_weight_data(color_weight, PF::key(text, "color_weight"), colours);
    of_parse_weight_data(color_weight_tail_5, PF::key(text, "color_weight_tail_5"), colours);
    of_parse_weight_data(color_weight_tail_10, PF::key(text, "color_weight_tail_10"), colours);
}

void CellGenerator::of_parse_weight_data(std::vector<int>& bag, const std::string& text,
                                         int colours) {
    bag.clear();
    if (text.size() <= 6) return;
    std::vector<std::string> fields = PF::spilt(text, ":");
    if (fields.size() < 3) return;
    int count = std::min({colours, 6, static_cast<int>(fields.size())});
    for (int colour = 0; colour < count; ++colour) {
        int weight = std::clamp(PF::to_int(fields[colour]), 0, kMaxWeight);
        bag.insert(bag.end(), static_cast<std::size_t>(weight), colour);
    }
}

const std::vector<int>* CellGenerator::bag_for(int moves_left) const {
    if (moves_left >= 1 && moves_left <= 5 && !color_weight_tail_5.empty())
        return &color_weight_tail_5;
    if (moves_left >= 1 && moves_left <= 10 && !color_weight_tail_10.empty())
        return &color_weight_tail_10;
    if (moves_left <= 0 || color_weight.empty()) return nullptr;
    return &color_weight;
}

void CellGenerator::of_get_weight_colors(int colours, int moves_left, int& colour,
                                         int& second) const {
    if (colours <= 2) return;
    const std::vector<int>* bag = bag_for(moves_left);
    if (!bag) return;
    colour =
        (*bag)[static_cast<std::size_t>(RandomSource::next_below(static_cast<int>(bag->size())))];
    second = draw_other_colour(colours, colour);
}
