/*
 * Shortens a level text in place by cutting records that hold a default value, then scatters
 * filler lines among the tags that remain. The tables say which names are tried, and every cut is
 * an exact text match, so a record written in any other way stays. Grids and zero values go first,
 * then the lines are normalised, then empty line sections go, and fillers come last. The fillers
 * are drawn from RandomSource, so two runs over one text can differ.
 */
#include "level/LevelAuthoring.h"

#include "core/PF.h"
#include "core/RandomSource.h"

#include <cstdio>

namespace {

constexpr int kGridSide = 9;
// Filler numbers stay below this, so their six digits always start with "0".
constexpr int kFillerRange = 100000;

// A default 9 x 9 grid value: a leading line feed, then nine equal lines.
std::string default_grid(const std::string& line) {
    // The leading line feed is there because a grid value starts on the line after its tag. For
    // "000000000" the result is 1 + 9 * 10 = 91 characters.
    std::string grid = "\n";
    for (int row = 0; row < kGridSide; ++row)
        grid += line + "\n";
    return grid;
}

// Board sections whose default 9 x 9 grid the readers fall back to anyway.
constexpr const char* kZeroDigits = "000000000";
constexpr const char* kLetterZ = "zzzzzzzzz";
// Here 0 is a real value, as the feature report counts color2 from 0 up, so the default is -1.
constexpr const char* kMinusOnes = "-1,-1,-1,-1,-1,-1,-1,-1,-1";
// Same zeros as kZeroDigits but with commas; the two are not interchangeable, because the match is
// on the text and not on the numbers.
constexpr const char* kZeroList = "0,0,0,0,0,0,0,0,0";

struct DefaultGrid {
    const char* name;
    const char* line; // each of the nine lines
};
// The order of the rows does not matter, since each removal takes a whole record with both of its
// tags. A grid with a single square set does not match and is kept whole.
const DefaultGrid kDefaultGrids[] = {
    {"firefly", kZeroDigits},
    {"oil", kZeroDigits},
    {"lock", kZeroDigits},
    {"bigstone", kZeroDigits},
    {"lotus", kZeroDigits},
    {"collect_type", kZeroDigits},
    {"moveoil", kZeroDigits},
    {"haveobstacle", kZeroDigits},
    {"havetool", kZeroDigits},
    {"havechocolate", kZeroDigits},
    {"hard_move_stone", kZeroDigits},
    {"move_static_stone", kZeroDigits},
    {"mushroom", kZeroDigits},
    {"hardstone", kZeroDigits},
    {"charge_tool", kZeroDigits},
    {"factory_symbol", kLetterZ},
    {"color2", kMinusOnes},
    {"wind", kZeroDigits},
    {"coin", kZeroDigits},
    {"timer", kZeroList},
    {"tool", kZeroList},
    {"stone_0_color", kLetterZ},
    {"footcloth", kZeroDigits},
    {"jelly_bear", kZeroDigits},
    {"jelly", kZeroDigits},
};

// Keys whose value 0 is their default. The zero records of "target_s6" and "target_s7" are
// kept on purpose.
const char* const kZeroKeys[] = {
    "radio_chocolate_1",
    "radio_chocolate_2",
    "radio_move_stone_1",
    "radio_move_stone_2",
    "radio_move_stone_3",
    "radio_move_stone_4",
    "radio_move_stone_5",
    "radio_hard_move_stone_1",
    "radio_hard_move_stone_2",
    "radio_hard_move_stone_3",
    "radio_hard_move_stone_4",
    "radio_hard_move_stone_5",
    "radio_bottle",
    "radio_bomb_timer_5",
    "radio_bomb_timer_7",
    "radio_bomb_timer_9",
    "radio_bomb_timer_12",
    "radio_bomb_timer_15",
    "radio_bomb_timer_20",
    "radio_bomb_timer_30",
    "radio_color2",
    "radio_coin_1",
    "radio_coin_2",
    "radio_tool_1",
    "radio_tool_2",
    "radio_tool_3",
    "radio_tool_4",
    "radio_tool_5",
    "radio_tool_6",
    "radio_tool_7",
    "radio_tool_8",
    "radio_tool_9",
    "radio_tool_10",
    "radio_tool_11",
    "radio_tool_12",
    "radio_fruit_12",
    "radio_fruit_13",
    "target_s0",
    "target_s1",
    "target_s2",
    "target_s3",
    "target_s4",
    "target_s5",
    "target_s12",
    "target_s13",
    "target_line",
    "target_bomb",
    "target_same",
    "target_line_line",
    "target_bomb_bomb",
    "target_bomb_line",
    "target_same_same",
    "target_same_line",
    "target_same_bomb",
    "target_stone_0",
    "target_stone_1",
    "target_stone_10",
    "target_stone_20",
    "target_movestone",
    "target_chocolate",
    "target_lock",
    "target_oil",
    "target_firefly",
    "target_move_static_stone",
    "target_hard_move_stone",
    "target_hardstone1",
    "target_bigstone_type1",
    "target_bigstone_type2",
    "target_bigstone_type3",
    "target_bigstone_type4",
    "target_bigstone_type5",
    "target_bigstone_type6",
    "target_bigstone_type7",
    "target_bigstone_type8",
    "target_bottle",
};

// Line sections whose value of one line feed reads like no section.
const char* const kEmptyKeys[] = {"radio", "radio_egg", "radio_egg_good", "new",     "from",
                                  "exit",  "bar",       "road",           "covering"};

// Tags that may get filler in front of their first occurrence, in drawing order.
const char* const kFillerTags[] = {
    "config",
    "column_count",
    "moves_total",
    "magic_charge_need",
    "tool",
    "radio",
    "radio_egg",
    "radio_egg_good",
    "target",
    "target_s0",
    "target_score",
    "target_score_star3",
    "target_stone_0_auto",
    "target_stone_1_auto",
    "target_stone_10_auto",
    "target_movestone_auto",
    "target_chocolate_auto",
    "target_lock_auto",
    "target_oil_auto",
    "target_firefly_auto",
    "target_move_static_stone_auto",
    "target_hard_move_stone_auto",
    "screen",
    "map",
    "new",
    "new_cell_data",
    "from",
    "exit",
    "bar",
    "road",
    "covering",
    "jelly",
    "jelly_bear",
    "footcloth",
    "symbol",
    "stone_0_color",
    "timer",
    "lock",
    "oil",
    "coin",
    "wind",
    "color2",
    "factory_symbol",
    "charge_screen_tool_need",
    "firefly",
    "hardstone",
    "mushroom",
    "move_static_stone",
    "hard_move_stone",
    "havechocolate",
    "havetool",
    "haveobstacle",
    "moveoil",
    "collect_type",
    "lotus",
    "bigstone",
    "help",
    "help_screen",
    "help_points",
    "help_png_begin",
    "helping_magic_gaming",
    "helping_magic_gaming_points",
};

// The brackets take part in every search, so "[radio]" is not found inside "[radio_egg]", nor
// "[jelly]" inside "[jelly_bear]".
std::string tag(const std::string& name) {
    return "[" + name + "]";
}

// Matches tag, value and tag as one string: "[coin]0[coin]" goes for the value "0", while
// "[coin]05[coin]" stays.
void remove_record(std::string& text, const std::string& name, const std::string& value) {
    PF::replaceall(text, tag(name) + value + tag(name), "");
}

// A draw of 1234567 leaves 34567 and gives "TINSERT_034567" with a line feed, so the filler takes
// up a line of its own.
std::string filler_line() {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", RandomSource::next() % kFillerRange);
    return std::string("TINSERT_") + digits + "\n";
}

} // namespace

void LevelAuthoring::of_create_new_screen_data_encode_level(std::string& text) {
    for (const DefaultGrid& section : kDefaultGrids)
        remove_record(text, section.name, default_grid(section.line));
    for (const char* key : kZeroKeys)
        remove_record(text, key, "0");
    // The next loop wants exactly one line feed between the tags, so the lines must be in their
    // normal form by now.
    PF::format_string(text);
    for (const char* key : kEmptyKeys)
        remove_record(text, key, "\n");
    // Runs after the removals, so a tag whose records were all cut is no longer found and gets no
    // filler.
    for (const char* name : kFillerTags)
        of_create_new_screen_data_encode_level_addline(text, name);
}

// In a text wrapped with a hidden under-layer the main level comes first, so its tag gets the
// filler; the same tag in the under-layer is reached only when the main level lacks it.
void LevelAuthoring::of_create_new_screen_data_encode_level_addline(std::string& text,
                                                                    const std::string& name) {
    if (RandomSource::next() % 2 != 0) return;
    // The first occurrence is the opening tag. Inserting there keeps the filler outside this
    // record's value, which an insert at the closing tag would not.
    const std::size_t at = text.find(tag(name));
    if (at == std::string::npos) return;
    // The leading line feed ends whatever line the tag stood on, and the filler's own puts the tag
    // at a line start: "x[coin]" becomes "x", "TINSERT_034567" and "[coin]" on three lines.
    std::string filler = "\n" + filler_line();
    if (RandomSource::next() % 3 == 0) filler += filler_line();
    text.insert(at, filler);
}
