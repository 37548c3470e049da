#pragma once

#include "board/rules/GridPos.h"
#include "board/rules/ToolAction.h"
#include "core/PF.h"
#include "level/BoardCell.h"
#include "level/ClearRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LevelTargets;
class MatchRules;

// The board of one level in memory: the grid of squares with its shadow grid, the level's
// size and colour count, what the level text adds (roads, drop scripts, tutorial help) and
// the per-square and per-turn containers of the board rules. Built whole from a level text;
// the level start makes a fresh one for every start and deletes the previous one.
//
// The class spans several sources, one per concern; each adds its members in its own section
// below.
class LevelModel {
public:
    // ===== Construction, loading and lifetime (LevelModel.cpp) =====

    // Board bounds. The upper ones are what a square's covering and big-stone fields can hold.
    static constexpr int kMinRows = 4;
    static constexpr int kMaxRows = 21;
    static constexpr int kMinColumns = 3;
    static constexpr int kMaxColumns = 21;
    static constexpr int kMinColours = 3;
    static constexpr int kMaxColours = 6;
    static constexpr int kDefaultChargeNeed = 100;
    // Drop scripts of steps 0, 5, 10, ..., 30, in that order.
    static constexpr int kDropSteps = 7;

    // Builds the whole model from a level text (header keys, "screen" and "help" sections);
    // the text is not kept. Never fails: missing or bad parts take their defaults.
    explicit LevelModel(const std::string& text);
    ~LevelModel();
    LevelModel(const LevelModel&) = delete;
    LevelModel& operator=(const LevelModel&) = delete;

    // Applies the board sections and drop scripts of a "screen" text.
    void of_load(const std::string& screen);
    // Applies the tutorial keys of a "help" text.
    void of_load_help(const std::string& help);
    // Normalises every square of the board.
    void of_format_all();

    bool is_inside(int row, int col) const {
        return row >= 0 && row < row_count && col >= 0 && col < column_count;
    }
    // The square at (row, col); null outside the board.
    BoardCell* of_get_cell(int row, int col) const {
        return is_inside(row, col) ? cells[row][col].get() : nullptr;
    }

    // ===== Random placements (LevelModelPlacements.cpp) =====

    // A colour 0..color_count-1 for a new random piece at (row, col) that, while any colour
    // allows it, completes no run of three and no 2x2 block with its neighbours.
    int of_get_rand_symbol(int row, int col) const;

    // ===== Target counts (LevelModelCounts.cpp) =====

    // Board counts over the playable squares of the main grid.
    int of_count_jelly() const;      // squares with jelly, whatever its layers
    int of_count_jelly_bear() const; // bear anchors
    // All playable squares when any has footcloth, else 0: the footcloth goal.
    int of_count_footcloth_target() const;
    int of_count_footcloth() const; // squares with footcloth: its progress

    // The counts below look under coverings: a covered square is read from the shadow grid.
    // Collect items of kind k; always stored into `goal`.
    int of_cal_target_collect(int k, std::int64_t& goal) const;
    // Automatic goals: when the level text holds the goal's marker (such as
    // "[target_lock_auto]"), the board's count is stored into `goal`; otherwise `goal` keeps
    // its value and the result is 0.
    int of_cal_target_stone_0(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_stone_1(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_stone_10(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_stone_20(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_movestone(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_chocolate(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_lock(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_oil(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_firefly(const std::string& text, std::int64_t& goal) const; // hit points
    int of_cal_target_move_static_stone(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_hard_move_stone(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_hardstone1(const std::string& text, std::int64_t& goal) const;
    int of_cal_target_bottle(const std::string& text, std::int64_t& goal) const;

    // The goal filling of a level start, on the model built from `text`: the board goals,
    // the automatic goals, the collect goals, bears over jelly, then the shown goal list,
    // without the score goal when two or more goals are shown.
    void of_fill_level_targets(const std::string& text, LevelTargets& targets) const;

    // ===== Board queries (LevelModelQueries.cpp) =====

    // The colour 0..7 of every square (-1 where none), indexed [row][col].
    Matrix<int> of_get_color_matrix() const;
    // The number of squares whose clear record holds a hit.
    int of_count_cells_to_clear() const;
    // The targets of a colour tool: row-major, every playable square of that colour, pos1 and
    // pos2 left out, whose record holds no hit beyond those its layers take.
    std::vector<GridPos> of_get_same_aims(int colour, const GridPos& pos1,
                                          const GridPos& pos2) const;

    // ===== State =====

    std::int32_t same_bomb_type = 0;
    LevelTargets* targets = nullptr; // owned by the game manager
    std::int32_t row_count = kMinRows;
    std::int32_t column_count = kMinColumns;
    std::int32_t color_count = kMinColours;
    std::int32_t top_row = 0;
    std::int32_t charge_screen_tool_need = kDefaultChargeNeed;
    std::uint8_t has_goods_spawner = 0;
    std::string jelly_bear_png_type = "bear";
    std::unique_ptr<MatchRules> match_rules;

    Matrix<std::unique_ptr<BoardCell>> cells;
    Matrix<std::unique_ptr<BoardCell>> shadow_cells; // what lies under a covering
    std::vector<std::int32_t> top_half;
    std::vector<std::vector<GridPos>> roads;
    // Drop scripts; the refill consumes each list from its front.
    std::array<Matrix<std::vector<std::int32_t>>, kDropSteps> new_cell_data;

    std::uint8_t help_active = 0;
    std::string help_png_begin;
    Matrix<std::int32_t> help_screen; // 1 where the tutorial lets the player touch
    std::vector<GridPos> help_points;
    std::string helping_magic_gaming;
    std::vector<GridPos> helping_magic_gaming_points;

    Matrix<ClearRecord> clear_records;
    Matrix<std::int32_t> created_specials;
    Matrix<std::int32_t> group_sizes;
    Matrix<GridPos> fly_to;
    std::unique_ptr<ToolAction> same_same_action;
    std::vector<ToolAction> tool_actions;
    std::vector<ToolAction> wheel_actions;
    std::vector<std::int32_t> wind_list;

private:
    void read_header(const std::string& text);
    void build_grids();
    void update_goods_spawner();
};
