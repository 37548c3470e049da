#pragma once

#include "board/rules/GridPos.h"
#include "core/PF.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

class BoardCell;
class LevelModel;

// Applies the sections of one level text to a level model. The model makes one loader for its
// "screen" text and one for its "help" text and runs the operations in the order the format
// fixes; every operation takes one section value as PF::key_format gives it. Nothing here
// reports an error: short sections are not applied, bad lines and positions are skipped, and
// every position read from the text is checked against the board before it is used.
class LevelLoader {
public:
    // Caps that keep a damaged drop script from exhausting memory: values kept per square,
    // largest REPEAT count, and characters that the REPEATs of one line may add to it.
    static constexpr std::size_t kMaxDropValues = 1000;
    static constexpr int kMaxRepeatCount = 1000;
    static constexpr std::size_t kMaxRepeatGrowth = 64 * 1024;

    LevelLoader(int rows, int cols, LevelModel* model);

    // ---- Board shape (LevelLoader.cpp) ----
    void load_s_map(const std::string& value);
    void load_s_map_top_half(const std::string& value);
    void load_s_jelly(const std::string& value);
    void load_s_new(const std::string& value);
    void load_s_from(const std::string& value);
    void load_s_exit(const std::string& value);
    void load_s_bar(const std::string& value);
    void load_s_road(const std::string& value);

    // ---- Content and layers (LevelLoaderContent.cpp) ----
    void load_d_symbol(const std::string& value);
    void load_d_tool(const std::string& value);
    void load_d_bomb_timer(const std::string& value);
    void load_d_color2(const std::string& value);
    void load_d_lock(const std::string& value);
    void load_d_oil(const std::string& value);
    void load_d_coin(const std::string& value);
    void load_d_wind(const std::string& value);
    void load_d_moveoil(const std::string& value);
    void load_d_havechocolate(const std::string& value);
    void load_d_havetool(const std::string& value);
    void load_d_collect(const std::string& value);
    void load_d_haveobstacle(const std::string& value);
    void load_d_footcloth(const std::string& value);

    // ---- Obstacles (LevelLoaderObstacles.cpp) ----
    void load_d_jelly_bear(const std::string& value, const std::string& auto_move);
    void of_set_bear_origin();
    void load_d_factory_symbol(const std::string& value);
    void load_d_charge_need_color(const std::string& value, const std::string& charge_tool);
    void load_d_stone_0_color(const std::string& value);
    void load_d_firefly(const std::string& value);
    void load_d_mushroom(const std::string& value);
    void load_d_hardstone(const std::string& value);
    void load_d_move_static_stone(const std::string& value);
    void load_d_hard_move_stone(const std::string& value);
    void load_s_lotus(const std::string& value);
    void load_d_bigstone(const std::string& value);
    void load_s_covering(const std::string& value);

    // ---- Drop scripts (LevelLoaderDrops.cpp) ----
    void of_load_data_new(const std::string& value, Matrix<std::vector<int>>& destination) const;
    // Expands every well-formed "REPEAT(n:item)" of one drop-script line into n copies of
    // "item,". A REPEAT without its parentheses or holding another REPEAT (through the ")"
    // that closes its own "(") is dropped and leaves no value: standing alone as an item, it
    // takes one comma beside it along.
    static void of_load_data_new_replace_repeat(std::string& line);
    // The value of one drop-script item; draws the item's random colour first.
    static int of_drop_item_value(const std::string& item, int colors);

    // ---- Level authoring (LevelLoaderTmx.cpp) ----
    // Turns one CSV layer of a tile map (TMX text) into the grid text of the level section of
    // that name: "symbol" and "color2" map tile numbers to level codes, "map", "jelly" and
    // "lock" become digit rows, any other layer keeps its CSV. The output changes only when a
    // conversion takes place (a text under 10 characters or a layer without CSV data leaves it).
    static void parse_tmx_standard1(std::string& output, const std::string& layer,
                                    const std::string& tmx);

    // ---- Tutorial help (LevelLoader.cpp) ----
    void load_help_screen(const std::string& value);
    void load_help_points(const std::string& value);
    void load_help_booster_points(const std::string& value);

private:
    // The lines of a line section with at least min_length characters, split at ",".
    static std::vector<std::vector<std::string>> section_lines(const std::string& value,
                                                               std::size_t min_length);
    bool is_valid(int row, int col) const;
    BoardCell& cell(int row, int col) const;
    // Calls f(row, col, square) for every square, rows from 0 upward, columns from 0.
    template <class F> void for_each_square(F f) const {
        for (int row = 0; row < rows_; ++row)
            for (int col = 0; col < cols_; ++col)
                f(row, col, cell(row, col));
    }
    Matrix<int> digit_grid(const std::string& value, const std::string& separator) const;
    Matrix<std::string> text_grid(const std::string& value, const std::string& separator,
                                  const std::string& fill) const;
    // Copies a whole digit grid into one field of every square.
    void load_digit_field(const std::string& value, int BoardCell::*field);
    void read_points(const std::string& value, std::size_t min_length,
                     std::vector<GridPos>& out) const;

    void of_random_color(int row, int col);
    void load_symbol_cell(int row, int col, const std::string& text);
    static bool load_symbol_code(BoardCell& square, int v, bool has_room);
    void spread_stone_squares();

    // Calls f(r, c, square) for the squares of a rectangle (anchor bottom-left) that lie on
    // the board.
    template <class F> void for_each_in_rect(int row, int col, int height, int width, F f) const {
        for (int r = std::max(row, 0); r < rows_ && r - row < height; ++r)
            for (int c = std::max(col, 0); c < cols_ && c - col < width; ++c)
                f(r, c, cell(r, c));
    }
    // True when the rectangle lies whole on the board and test(r, c, square) holds on it.
    template <class Test>
    bool is_rect_all(int row, int col, int height, int width, Test test) const {
        if (row < 0 || col < 0 || height > rows_ - row || width > cols_ - col) return false;
        bool all = true;
        for_each_in_rect(row, col, height, width,
                         [&](int r, int c, BoardCell& square) { all = all && test(r, c, square); });
        return all;
    }
    Matrix<int> validate_bears();
    bool is_bear_room(const Matrix<int>& marks, int row, int col, int height, int width) const;
    void mark_bear(Matrix<int>& marks, int row, int col, const BoardCell& anchor, int mark) const;
    void auto_move_bears(Matrix<int>& marks);
    // The shared rule of the layered obstacles: read gives a cell's layers (0: none).
    template <class Read, class Apply>
    void load_obstacle_grid(const std::string& value, Read read, Apply apply);
    // Calls apply(row, col, square, colour) for every square whose cell of a colour section
    // names a colour 0..7.
    template <class Apply> void load_color_grid(const std::string& value, Apply apply);
    void place_covering(int row, int col, int height, int width, int a, int b);

    int rows_;
    int cols_;
    LevelModel* model_;
};
