/*
 * Reads one section of keys into chances and colour bags, then makes cells by trying those chances
 * in a fixed order. Each creator takes a coloured piece from start_cell, lets the draw helpers
 * overwrite fields on a hit, and ends in finish. Where two helpers write the same field the later
 * hit wins, so the order of the calls sets the priority. All draws come from the shared
 * RandomSource, so adding, removing or moving one also changes what later draws give.
 */
#include "level/CellGenerator.h"

#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"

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
    // The suffix is the listed number, not the index: with kTools, fields[2] is read from the key
    // ending in 4.
    for (std::size_t i = 0; i < N; ++i)
        read_value(text, prefix + std::to_string(numbers[i]), fields[i]);
}

// One one-in-N chance; N of 0 or below never happens and draws nothing.
bool hits(int chance) {
    // A chance of 1 hits every time.
    return chance > 0 && RandomSource::next_below(chance) == 0;
}

// Layers 1, 2, ... of a layered thing: each chance in turn, a later success winning.
template <std::size_t N> void draw_layers(int& field, const std::array<int, N>& chances) {
    // There is no early exit, so each positive chance uses a draw. Chances {1, 3} give two layers
    // a third of the time and one layer otherwise. Without a hit the field keeps its value.
    for (std::size_t i = 0; i < N; ++i)
        if (hits(chances[i])) field = static_cast<int>(i) + 1;
}

// Movable stones of 1..5 layers of one stone type.
void draw_stones(BoardCell& cell, const std::array<int, 5>& chances, int type) {
    // Counting in a local first lets a miss leave the cell's earlier content alone.
    int layers = 0;
    draw_layers(layers, chances);
    if (layers == 0) return;
    cell.kind = BoardCell::KIND_STONE;
    cell.stone_layers = layers;
    cell.stone_type = type;
}

// Blocker stones of 1..5 hit points.
void draw_blocker_stones(BoardCell& cell, const std::array<int, 5>& chances) {
    int hp = 0;
    draw_layers(hp, chances);
    if (hp == 0) return;
    cell.kind = BoardCell::KIND_BLOCKER;
    cell.sub_kind = BoardCell::BLOCKER_STONE;
    cell.hp = hp;
}

// A fresh bomb gets its state, then the cell is normalised like every generated cell.
std::unique_ptr<BoardCell> finish(std::unique_ptr<BoardCell> cell) {
    // This waits until all tools are drawn, since a later special or timer bomb may have replaced
    // the bomb.
    if (cell->tool == BoardCell::SPECIAL_BOMB) cell->bomb_state = BoardCell::BOMB_FRESH;
    cell->of_format();
    return cell;
}

// A uniform draw among the colours 0..colours-1 other than `colour`.
int draw_other_color(int colors, int color) {
    // A bag can hold a colour beyond the count passed now, and then there is nothing to leave out.
    // Otherwise at least two colours are needed, which the caller ensures by returning early for
    // two or fewer.
    if (color < 0 || color >= colors) return RandomSource::next_below(colors);
    int d = RandomSource::next_below(colors - 1);
    // Closes the gap left by the excluded colour: with 5 colours and colour 2, draws 0 and 1 stay
    // while 2 and 3 become 3 and 4.
    return d >= color ? d + 1 : d;
}

} // namespace

CellGenerator::CellGenerator(const std::string& section_text, int colors) {
    of_init(section_text, colors);
}

// Running this again on another section keeps the earlier chances for keys the new text lacks,
// whereas the three bags are rebuilt from scratch.
void CellGenerator::of_init(const std::string& text, int colors) {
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
    of_parse_weight_data(color_weight, PF::key(text, "color_weight"), colors);
    of_parse_weight_data(color_weight_tail_5, PF::key(text, "color_weight_tail_5"), colors);
    of_parse_weight_data(color_weight_tail_10, PF::key(text, "color_weight_tail_10"), colors);
}

void CellGenerator::of_parse_weight_data(std::vector<int>& bag, const std::string& text,
                                         int colors) {
    // Cleared before the checks, so a rejected text leaves an empty bag, which bag_for passes
    // over.
    bag.clear();
    if (text.size() <= 6) return;
    std::vector<std::string> fields = PF::spilt(text, ":");
    if (fields.size() < 3) return;
    // "3:1:0:2" with 5 colours gives a count of 4 and the bag 0,0,0,1,3,3: colour 0 comes up half
    // the time, colours 2 and 4 never.
    int count = std::min({colors, 6, static_cast<int>(fields.size())});
    for (int color = 0; color < count; ++color) {
        // The lower bound matters as much as the cap: a negative weight would turn into a huge
        // count in the cast to size_t.
        int weight = std::clamp(PF::to_int(fields[color]), 0, kMaxWeight);
        bag.insert(bag.end(), static_cast<std::size_t>(weight), color);
    }
}

// An empty tail bag falls through to the next one, so 4 moves left may end up using the tail-10 or
// the main bag. The result points into this generator's own vectors and goes stale when of_init
// refills them.
const std::vector<int>* CellGenerator::bag_for(int moves_left) const {
    if (moves_left >= 1 && moves_left <= 5 && !color_weight_tail_5.empty())
        return &color_weight_tail_5;
    if (moves_left >= 1 && moves_left <= 10 && !color_weight_tail_10.empty())
        return &color_weight_tail_10;
    if (moves_left <= 0 || color_weight.empty()) return nullptr;
    return &color_weight;
}

void CellGenerator::of_get_weight_colors(int colors, int moves_left, int& color,
                                         int& second) const {
    if (colors <= 2) return;
    const std::vector<int>* bag = bag_for(moves_left);
    if (!bag) return;
    // Colours repeat in the bag by weight, so an even draw of an index is a weighted draw of a
    // colour.
    color =
        (*bag)[static_cast<std::size_t>(RandomSource::next_below(static_cast<int>(bag->size())))];
    // Drawn afresh because the old second colour may equal the new first one.
    second = draw_other_color(colors, color);
}

std::unique_ptr<BoardCell> CellGenerator::start_cell(int colors, int moves_left,
                                                     int& second) const {
    int color = 0;
    second = 0;
    if (colors <= 0) {
        // Uses up one number and keeps colour 0, without asking for a draw from an empty range.
        RandomSource::next();
    } else {
        color = RandomSource::next_below(colors);
        int other = colors > 1 ? RandomSource::next_below(colors - 1) : 0;
        // With two or more colours, `other` is at most colors - 2, so when it equals the colour,
        // color + 1 is still a valid colour.
        second = other == color ? color + 1 : other;
    }
    of_get_weight_colors(colors, moves_left, color, second);
    auto cell = std::make_unique<BoardCell>();
    cell->kind = color;
    return cell;
}

void CellGenerator::draw_specials(BoardCell& cell, bool with_egg, bool with_luck_egg) const {
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        // An egg that is not wanted is skipped before its chance is tried, so it uses no draw.
        if (kTools[i] == BoardCell::SPECIAL_EGG && !with_egg) continue;
        if (kTools[i] == BoardCell::SPECIAL_LUCK_EGG && !with_luck_egg) continue;
        if (hits(radio_tool[i])) cell.tool = kTools[i];
    }
}

// Runs after draw_specials, so a hit here replaces a special. The timers rise along the list, so
// the longest one that hits stays.
void CellGenerator::draw_timer_bombs(BoardCell& cell) const {
    for (std::size_t i = 0; i < kBombTimers.size(); ++i) {
        if (!hits(radio_bomb_timer[i])) continue;
        cell.tool = BoardCell::SPECIAL_TIMER_BOMB;
        cell.timer = kBombTimers[i];
    }
}

void CellGenerator::draw_chocolate(BoardCell& cell) const {
    int layers = 0;
    draw_layers(layers, radio_chocolate);
    if (layers == 0) return;
    cell.kind = BoardCell::KIND_CHOCOLATE;
    cell.chocolate_layers = layers;
}

void CellGenerator::draw_bottle(BoardCell& cell) const {
    if (!hits(radio_bottle)) return;
    cell.kind = BoardCell::KIND_STONE;
    cell.stone_layers = 2;
    cell.stone_type = BoardCell::STONE_BOTTLE;
}

std::unique_ptr<BoardCell> CellGenerator::of_create_cell_by_new(int colors, int moves_left,
                                                                bool allow_goods_12,
                                                                bool allow_goods_13) const {
    int second = 0;
    std::unique_ptr<BoardCell> cell = start_cell(colors, moves_left, second);
    draw_specials(*cell, true, true);
    draw_timer_bombs(*cell);
    draw_chocolate(*cell);
    draw_stones(*cell, radio_move_stone, BoardCell::STONE_MOVE);
    draw_stones(*cell, radio_hard_move_stone, BoardCell::STONE_HARD_MOVE);
    draw_bottle(*cell);
    if (hits(radio_color2)) cell->color2 = second;
    draw_layers(cell->coin, radio_coin);
    // Goods come last and so win over stones, chocolate and bottles, and 13 wins over 12. The
    // allow flag is tested first, so goods that are not allowed use no draw.
    if (allow_goods_12 && hits(radio_fruit_12)) cell->kind = BoardCell::KIND_GOODS_12;
    if (allow_goods_13 && hits(radio_fruit_13)) cell->kind = BoardCell::KIND_GOODS_13;
    return finish(std::move(cell));
}

std::unique_ptr<BoardCell> CellGenerator::of_create_cell_by_tool_11(int colors) const {
    int second = 0;
    std::unique_ptr<BoardCell> cell = start_cell(colors, kHatchMovesLeft, second);
    draw_specials(*cell, false, true);
    draw_timer_bombs(*cell);
    draw_blocker_stones(*cell, radio_stone);
    draw_chocolate(*cell);
    draw_stones(*cell, radio_move_stone, BoardCell::STONE_MOVE);
    draw_bottle(*cell);
    // Here the hard stones follow the bottle, the reverse of of_create_cell_by_new, so a hard
    // stone wins when both hit.
    draw_stones(*cell, radio_hard_move_stone, BoardCell::STONE_HARD_MOVE);
    if (hits(radio_color2)) cell->color2 = second;
    draw_layers(cell->lock, radio_lock);
    draw_layers(cell->oil, radio_oil);
    draw_layers(cell->coin, radio_coin);
    return finish(std::move(cell));
}

std::unique_ptr<BoardCell> CellGenerator::of_create_cell_by_tool_12(int colors) const {
    int second = 0;
    // The second colour is still drawn but goes unused, as this piece never gets a color2.
    std::unique_ptr<BoardCell> cell = start_cell(colors, kHatchMovesLeft, second);
    cell->tool = BoardCell::SPECIAL_NONE;
    draw_specials(*cell, false, false);
    draw_layers(cell->coin, radio_coin);
    return finish(std::move(cell));
}
