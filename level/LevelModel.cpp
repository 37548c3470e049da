/*
 * Turns a level text into a ready board, driven from the constructor. The header numbers are
 * clamped first because every container is sized from them. A LevelLoader then writes the screen
 * sections into the squares, and the help section adds the tutorial. The goods-spawner flag comes
 * last, since it is read off the loaded squares. Bad values are replaced by defaults or bounds,
 * not reported.
 */
#include "level/LevelModel.h"

#include "board/rules/MatchRules.h"
#include "level/LevelLoader.h"
#include "platform/runtime/FileUtils.h"

#include <algorithm>

namespace {

// The drop-script sections, in the order of LevelModel::new_cell_data.
constexpr const char* kDropSections[LevelModel::kDropSteps] = {
    "new_cell_data",         "new_cell_data_step_5",  "new_cell_data_step_10",
    "new_cell_data_step_15", "new_cell_data_step_20", "new_cell_data_step_25",
    "new_cell_data_step_30"};

// True when name is one of the comma-separated entries of list.
bool is_listed(const std::string& name, const std::string& list) {
    // An empty name is refused up front, so that a list with a trailing comma, like the one for
    // the bear picture, cannot match it through an empty entry.
    if (name.empty()) return false;
    std::vector<std::string> entries = PF::spilt(list, ",");
    return std::find(entries.begin(), entries.end(), name) != entries.end();
}

int header_number(const std::string& text, const char* name) {
    return PF::to_int(PF::key(text, name));
}

} // namespace

LevelModel::LevelModel(const std::string& text) {
    read_header(text);
    build_grids();
    of_load(PF::key(text, "screen"));
    of_load_help(PF::key(text, "help"));
    // The rules get a plain pointer back to this model, which also owns them.
    match_rules = std::make_unique<MatchRules>(row_count, column_count, this);
    update_goods_spawner();
}

// Defined here because the header only forward-declares MatchRules, and unique_ptr needs the full
// type to delete it.
LevelModel::~LevelModel() = default;

void LevelModel::read_header(const std::string& text) {
    // Sizes out of range move to the nearest bound: a row_count of 30 becomes 21, and 2 becomes 4.
    row_count = std::clamp(header_number(text, "row_count"), kMinRows, kMaxRows);
    column_count = std::clamp(header_number(text, "column_count"), kMinColumns, kMaxColumns);
    color_count = std::clamp(header_number(text, "color_count"), kMinColors, kMaxColors);
    charge_screen_tool_need = header_number(text, "charge_screen_tool_need");
    // Zero and negative values become 100, so the stored need is always positive after loading.
    if (charge_screen_tool_need <= 0) charge_screen_tool_need = kDefaultChargeNeed;
    jelly_bear_png_type = PF::key_format(text, "jelly_bear_png_type");
    if (!is_listed(jelly_bear_png_type, "bear,apple,")) jelly_bear_png_type = "bear";
    // Taken after the clamp, so it is the last valid row index: 9 rows give 8.
    top_row = row_count - 1;
}

void LevelModel::build_grids() {
    cells = CellGrid(row_count, column_count);
    shadow_cells = CellGrid(row_count, column_count);
    clear_records = PF::create_matrix(row_count, column_count, ClearRecord{});
    for (auto& line : clear_records)
        for (ClearRecord& record : line)
            record.of_reserve();
    top_half.assign(column_count, 0);
    help_screen = PF::create_matrix(row_count, column_count, 1);
    created_specials = PF::create_matrix(row_count, column_count, 0);
    group_sizes = PF::create_matrix(row_count, column_count, 0);
    fly_to = PF::create_matrix(row_count, column_count, GridPos{});
    same_same_action = std::make_unique<ToolAction>();
    // Each square starts with an empty list in every script, ready for of_load to fill.
    for (auto& script : new_cell_data)
        script = PF::create_matrix(row_count, column_count, std::vector<std::int32_t>{});
}

void LevelModel::of_load(const std::string& screen) {
    LevelLoader loader(row_count, column_count, this);
    auto section = [&screen](const char* name) { return PF::key_format(screen, name); };
    loader.load_s_map(section("map"));
    loader.load_s_map_top_half(section("map_top_half"));
    loader.load_s_jelly(section("jelly"));
    loader.load_s_new(section("new"));
    loader.load_s_from(section("from"));
    loader.load_s_exit(section("exit"));
    loader.load_s_bar(section("bar"));
    loader.load_s_road(section("road"));
    loader.load_d_symbol(section("symbol"));
    loader.load_d_tool(section("tool"));
    loader.load_d_bomb_timer(section("timer"));
    loader.load_d_color2(section("color2"));
    loader.load_d_lock(section("lock"));
    loader.load_d_oil(section("oil"));
    loader.load_d_coin(section("coin"));
    loader.load_d_wind(section("wind"));
    loader.load_d_moveoil(section("moveoil"));
    loader.load_d_havechocolate(section("havechocolate"));
    loader.load_d_havetool(section("havetool"));
    loader.load_d_haveobstacle(section("haveobstacle"));
    loader.load_d_collect(section("collect_type"));
    // Anything other than exactly "true" is passed on as "false".
    loader.load_d_jelly_bear(section("jelly_bear"),
                             section("jelly_bear_auto_move") == "true" ? "true" : "false");
    loader.load_d_factory_symbol(section("factory_symbol"));
    loader.load_d_charge_need_color(section("charge_need_color"), section("charge_tool"));
    loader.load_d_stone_0_color(section("stone_0_color"));
    loader.load_d_firefly(section("firefly"));
    loader.load_d_mushroom(section("mushroom"));
    loader.load_d_hardstone(section("hardstone"));
    loader.load_d_move_static_stone(section("move_static_stone"));
    loader.load_d_hard_move_stone(section("hard_move_stone"));
    loader.load_d_footcloth(section("footcloth"));
    loader.load_s_lotus(section("lotus"));
    loader.load_d_bigstone(section("bigstone"));
    // Runs once the board sections above are in and before the coverings are read, so of_format
    // works on squares without this text's coverings. The shadow grid is not touched.
    of_format_all();
    loader.load_s_covering(section("covering"));
    // Name and script share an index: step 3 reads new_cell_data_step_15 into new_cell_data[3]. A
    // new script needs both kDropSteps and kDropSections extended.
    for (int step = 0; step < kDropSteps; ++step)
        loader.of_load_data_new(section(kDropSections[step]), new_cell_data[step]);
}

void LevelModel::of_load_help(const std::string& help) {
    LevelLoader loader(row_count, column_count, this);
    help_png_begin = PF::key_format(help, "help_png_begin");
    const std::string screen = PF::key_format(help, "help_screen");
    const std::string points = PF::key_format(help, "help_points");
    helping_magic_gaming = PF::key_format(help, "helping_magic_gaming");
    // An empty name is accepted and means help without a forced booster. Any other name than
    // hammer or bomb also drops the picture, which keeps this call from switching the help on.
    if (helping_magic_gaming.empty() || is_listed(helping_magic_gaming, "hammer,bomb")) {
        loader.load_help_booster_points(PF::key_format(help, "helping_magic_gaming_points"));
    } else {
        helping_magic_gaming.clear();
        help_png_begin.clear();
    }
    // Region and points are loaded even when the help was just dropped; help_active tells whether
    // it shows.
    loader.load_help_screen(screen);
    loader.load_help_points(points);
    // The empty test comes first, so the bare folder is never looked up. Without an existing
    // picture the booster goes too, since nothing would teach it.
    if (help_png_begin.empty() || !plat::FileUtils::get().exists("pic/help/" + help_png_begin)) {
        help_png_begin.clear();
        helping_magic_gaming.clear();
    }
    // Five characters fit a one-letter name with its extension, such as a.png.
    if (help_png_begin.size() >= 5) help_active = 1;
}

void LevelModel::of_format_all() {
    for (auto& line : cells)
        for (auto& square : line)
            square->of_format();
}

// Goods come from a playable spawner whose type A is goods, or whose type B is goods while it
// draws at random.
void LevelModel::update_goods_spawner() {
    for (const auto& line : cells) {
        for (const auto& square : line) {
            if (square->map != 1 || !square->is_new || square->new_type_a < 1) continue;
            // With type A 2 and type B 1 the square counts while new_sequence is off, but not when
            // it is on. One match settles the flag, so the scan stops.
            if (square->new_type_a == 1 || (!square->new_sequence && square->new_type_b == 1)) {
                has_goods_spawner = 1;
                return;
            }
        }
    }
}
