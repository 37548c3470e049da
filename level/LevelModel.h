#pragma once

#include "board/rules/GridPos.h"
#include "board/rules/ToolAction.h"
#include "core/PF.h"
#include "level/BoardCell.h"
#include "level/CellGrid.h"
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
    static constexpr int kMinColors = 3;
    static constexpr int kMaxColors = 6;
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

    // Squares drawn for specials, each without repeats and at most n (fewer when fewer
    // qualify), in drawing order. The success bonus takes plain pieces, leaving out the help
    // region while help is active.
    std::vector<GridPos> of_get_finish_succ_tool_create(int n) const;
    // Pre-level boosters: plain pieces or empty squares, leaving out the help region while help
    // is active and no booster is taught.
    std::vector<GridPos> of_get_start_game_tool_create(int n) const;
    // Factories, charge, energy and gifts: plain pieces not of `colour`, or empty squares, whose
    // mask entry is not 1; each drawn square's entry becomes 1 so that later calls with the same
    // mask avoid it. A mask smaller than the board is widened with 0 entries.
    std::vector<GridPos> of_get_pos_create_symbol_or_tool(int n, int color,
                                                          Matrix<int>& mask) const;
    // Every movable piece without a big payload (kind 0..8, special 0..9, no moving oil), in a
    // random order: the shuffle's input.
    std::vector<GridPos> of_get_shuffle_cells() const;
    // Up to n distinct squares where winds land: in play, windless, not part of a 2x2 stone.
    std::vector<GridPos> of_get_wind_to_positions(int n) const;
    // Where chocolate grows: a random movable piece next to a chocolate (with_sources: or next
    // to a chocolate source square), preferring pieces without a special; (-1, -1) for none.
    GridPos of_get_chocolate_position(bool with_sources) const;

    // ===== Obstacle moves (LevelModelObstacleMoves.cpp) =====

    // A road path can shift: two positions or more, each on a square that can move.
    bool can_move_path(const std::vector<GridPos>& path) const;
    // Wind sources: one (-1, -1) per broken wind older than 4 moves (its age leaves the list;
    // it returns as an intact wind elsewhere), then every intact wind square.
    std::vector<GridPos> of_get_wind_cells();
    // Arms the first 2x2 stone or big stone whose four parts have one hit point left.
    bool of_find_stone_square();
    // When every mushroom is down to one hit point, arms them all and plans their group hit.
    bool do_clear_mushroom_group();
    // Once per move: sequence spawners count the move; lotuses are armed for their next hit.
    void do_add_spawn_step();
    void do_lotus_new_round();
    // Bugs (single-layer ghosts) that have reached the top of their column, top row first.
    std::vector<GridPos> of_get_bugs_at_exit() const;
    // The square a bug climbs to: one or two rows up; (-1, -1) when it cannot climb.
    GridPos of_get_bug_up_to(int row, int col) const;
    // The square from which the path-based fall refills (row, col); (-1, -1) for none.
    // second_flag has no effect.
    GridPos of_get_from_point(int row, int col, const Matrix<int>& spawn_matrix, bool diagonal,
                              bool second_flag);
    // Squares visited by of_get_from_point's column scans.
    std::int64_t from_point_steps = 0;

    // ===== Square tests, lists and goal pickers (LevelModelSquareLists.cpp) =====

    // Row-major positions of the squares for which test(square, position) holds.
    template <class Test> std::vector<GridPos> of_collect(Test test) const {
        std::vector<GridPos> found;
        for (int row = 0; row < row_count; ++row)
            for (int col = 0; col < column_count; ++col)
                if (test(static_cast<const BoardCell&>(*cells[row][col]), GridPos(row, col)))
                    found.emplace_back(row, col);
        return found;
    }

    // Squares whose effective square (under a covering, the shadow one) is in play and holds
    // content kind n.
    int of_count_symbol(int n) const;

    // Square tests; false outside the board.
    // A bear anchored here is free: its whole rectangle lies on the board and no square of it
    // in play keeps jelly.
    bool is_bear_can_clear(int row, int col) const;
    bool is_footcolth(int row, int col) const;
    // Any listed square inside the board is in play and has footcloth.
    bool of_get_footcolth_by_region(const std::vector<GridPos>& list) const;
    // In the board and only out-of-board squares above it in its column.
    bool is_top_cell(int row, int col) const;
    // A queued fish (kinds 13..15) aims at the square.
    bool is_at_fish_aims(int row, int col) const;

    // Tool-list tests.
    static bool is_have_tool_need_doing(const std::vector<ToolAction>& list, int kind, int phase);
    static bool is_have_tool_need_doing_same(const std::vector<ToolAction>& list);

    // Whether the tutorial lets the player touch the square.
    bool of_check_help_region_can_clicked(int row, int col) const;

    // Row-major lists of squares in play.
    std::vector<GridPos> of_get_timer_bombs_exploded() const; // timer bombs at 0
    std::vector<GridPos> of_get_special_cells() const;        // free specials 1..7 on kind 0..8
    std::vector<GridPos> of_get_ghost_cells() const;
    std::vector<GridPos> of_get_timer_cells() const; // timer bombs still counting
    std::vector<GridPos> of_get_color0_cells() const;

    // Whether a hit on `square` at (row, col) advances a goal not yet reached; footcloth counts
    // only when with_footcloth is set. `kind` is the tool asking (14 and 15, fish carrying a
    // bomb or a line, count big stones only on their anchor square).
    bool of_is_target_area(int row, int col, const BoardCell& square, int kind,
                           bool with_footcloth) const;
    // Up to n distinct fish targets, goal squares first, drawn at random; never pos1, pos2 or a
    // square another queued fish aims at. The second form asks for one target for kind 0.
    std::vector<GridPos> of_get_fish_positions(const GridPos& pos1, const GridPos& pos2, int n,
                                               int kind) const;
    std::vector<GridPos> of_get_fish_positions(const GridPos& pos1, const GridPos& pos2) const;
    // The colour a colour bomb fired without a partner takes: one of its neighbours' colours,
    // else any colour.
    int of_get_same_color_random(int row, int col) const;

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

    // ===== Colour matrix, squares to clear, same-colour aims (LevelModelColorQueries.cpp) =====

    // The colour 0..7 of every square (-1 where none), indexed [row][col].
    Matrix<int> of_get_color_matrix() const;
    // The number of squares whose clear record holds a hit.
    int of_count_cells_to_clear() const;
    // The targets of a colour tool: row-major, every playable square of that colour, pos1 and
    // pos2 left out, whose record holds no hit beyond those its layers take.
    std::vector<GridPos> of_get_same_aims(int color, const GridPos& pos1,
                                          const GridPos& pos2) const;

    // ===== State =====

    std::int32_t same_bomb_type = 0;
    // The package's rule switches, copied from the manager at level start: automatic matching
    // of runs, and clearing at all. On for a model built alone.
    bool pub_auto_match = true;
    bool pub_auto_clear = true;
    LevelTargets* targets = nullptr; // owned by the game manager
    std::int32_t row_count = kMinRows;
    std::int32_t column_count = kMinColumns;
    std::int32_t color_count = kMinColors;
    std::int32_t top_row = 0;
    std::int32_t charge_screen_tool_need = kDefaultChargeNeed;
    std::uint8_t has_goods_spawner = 0;
    std::uint8_t passed = 0; // the targets were reached; set by the settle step
    std::string jelly_bear_png_type = "bear";
    std::unique_ptr<MatchRules> match_rules;

    CellGrid cells;
    CellGrid shadow_cells; // what lies under a covering
    std::vector<std::int32_t> top_half;
    std::vector<std::vector<GridPos>> roads;
    // Drop scripts; the refill consumes each list from its front.
    std::array<Matrix<std::vector<std::int32_t>>, kDropSteps> new_cell_data;

    std::uint8_t help_active = 0; // the tutorial help shows
    std::string help_png_begin;
    Matrix<std::int32_t> help_screen; // 1 where the tutorial lets the player touch
    std::vector<GridPos> help_points;
    // The booster the tutorial forces the player to use ("" for none); with the help flag,
    // dropped at level start when the player owns none of it.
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
