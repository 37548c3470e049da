#pragma once

#include "board/rules/GridPos.h"
#include "board/rules/PR.h"
#include "board/rules/ScanGrid.h"
#include "board/rules/ScanRuns.h"
#include "board/rules/SwapClass.h"
#include "board/rules/ToolAction.h"
#include "core/PF.h"

#include <cstdint>
#include <vector>

class LevelModel;
struct ClearRecord;

// The rules object of a level model: decides which squares a move or a cascade clears and
// which specials the clear creates, writing its plan into the model's clear records and turn
// matrices. The class spans several sources, one per concern; each adds its members in its
// own section below.
class MatchRules {
public:
    // ===== Construction and state (MatchRules.cpp) =====

    // The rules of a board of rows x cols squares of model (not owned).
    MatchRules(int rows, int cols, LevelModel* model);

    std::int32_t row_count;
    std::int32_t column_count;
    LevelModel* model;
    // The first and then the second square of every planned move, most recent last; the list
    // only grows during a level.
    std::vector<GridPos> swap_cells;

    // ===== Move planning and special combinations (MatchRulesPlan.cpp) =====

    // Plans the clear of a played move once the board has exchanged its two pieces (a tap
    // names one square twice): hits into the clear records, marks on the squares, tools into
    // the model's queue; returns the number of squares to clear. Nothing (0) for class 0, a
    // class of 19 or above, or a square off the board.
    int do_clear(const GridPos& pos1, const GridPos& pos2, SwapClass swap_class);

    // ===== Match scan (MatchRulesScan.cpp) =====

    // Plans the clear of what the board matches now and the obstacle damage around it;
    // returns the number of squares to clear. no_trigger leaves triggered specials waiting
    // (the scan during the fall). 0 at once while the automatic-clear switch is off.
    int do_match(bool no_trigger = false);
    // The marking pass, the footcloth and special passes and the group sizes; returns the
    // number of squares the marking pass hit.
    int do_match_scan(bool no_trigger);
    // True when the square of a colour matrix lies in a run of three or in a 2x2 block.
    bool of_match(const Matrix<int>& matrix, int row, int col) const;
    // The first 2x2 block of the square's colour that holds it, as its lower-left, upper-left,
    // upper-right and lower-right squares; empty when none.
    std::vector<GridPos> of_match_box4(const Matrix<int>& matrix, int row, int col) const;
    // True when the 2x2 block with its lower-left square at (row, col) lies on the board and
    // all four squares hold value.
    bool of_match_box4_left_down(const Matrix<int>& matrix, int row, int col, int value) const;
    // True when any square of the board matches now.
    bool is_have_match() const;
    // The special passes: each consumes the squares of its pattern (matrix value -1), places
    // the created special and points the pattern's squares at it. mode 5: lines of five
    // (special 5); mode 1: lines of four (special 2 horizontal, 1 vertical).
    bool of_match_combine_same_line(Matrix<int>& matrix, int row, int col, int mode);
    bool of_match_combine_bomb(Matrix<int>& matrix, int row, int col);
    bool of_match_combine_fish(Matrix<int>& matrix, int row, int col);
    // Offers pos as the square of a pattern's special: the most recently swapped free square
    // wins, else the last free one offered. A square that carries a special is never chosen.
    void of_set_combine_position(GridPos& choice, const GridPos& pos) const;
    void of_match_combine_set_source_pos(const std::vector<GridPos>& list, const GridPos& pos);
    // True when a footcloth square lies on the square's run of equal colours, walking left,
    // right, down and up from it (the square itself not tested).
    bool of_footcolth_by_match(const Matrix<int>& footcloth, const Matrix<int>& colors, int row,
                               int col) const;

    // ===== Swap classification (MatchRulesSwap.cpp) =====

    // A tap when both squares are the same, else the swap of two squares on the colour
    // matrix of the board, without the touch and wall checks.
    SwapClass of_get_action(int row1, int col1, int row2, int col2) const;
    // The class of swapping two squares on a colour matrix (left as it was); check adds the
    // touch and wall tests.
    SwapClass of_get_action(Matrix<int>& colors, int row1, int col1, int row2, int col2,
                            bool check) const;
    // True when a wall of the first square faces the second, or when the two are not
    // neighbours on the board.
    bool of_exists_bar(int row1, int col1, int row2, int col2) const;
    // The move to show: the tutorial's swap, the taught booster's squares, or the first
    // playable swap or tap special from row 0 up; empty when there is none.
    std::vector<GridPos> of_get_hint_move() const;
    // The same move written into move (cleared first), which keeps its room between calls.
    void of_get_hint_move(std::vector<GridPos>& move) const;

    // ===== Damage and tools (MatchRulesDamage.cpp) =====

    // Hits that reach the obstacles next to every planned clear of a piece.
    void do_exp_around_all();
    // Line hits along the row (column) of pos, outward from it; self_hit hits pos too.
    void do_tool_line_row(const GridPos& pos, bool self_hit);
    void do_tool_line_col(const GridPos& pos, bool self_hit);
    // Bomb hits on the 3x3 (big: 5x5) squares around pos, pos itself left alone.
    void do_tool_bomb(const GridPos& pos, bool big);
    // Bomb hits on the four neighbours of pos.
    void do_tool_bomb_little(const GridPos& pos);
    // The colour tools: hits or conversions of every square of the target colour.
    void do_tool_same(const ToolAction& action);
    // The fish landing on each of its aims.
    void do_tool_fish(const ToolAction& action);
    // Bomb + line: three rows (kind 7) or three columns (kind 8) through pos1.
    void do_tool_bomb_line(const ToolAction& action);
    // Plans the hits of one queued tool, then the obstacle damage around them.
    void do_need_tool_clearing(const ToolAction& action);
    bool do_need_tool_ending(const ToolAction&) const { return true; }
    // A booster's hit on one square.
    void do_clear_cell_by_magic(int row, int col, bool strong, bool force);
    // Loosened wind becomes none again.
    void do_reset_broken_wind();
    // Empties every clear record and the created-special, fly-to and group-size matrices.
    void do_reset_clear_records();

private:
    // ===== Work space of the scan and the hint search (MatchRules.cpp, MatchRulesScan.cpp) =====

    // Sized to the board when the rules are made and refilled by every scan and search, so
    // that neither allocates.
    ScanGrid scan_colors_;          // the marking pass's colours, consumed by the passes
    mutable ScanGrid query_colors_; // what is_have_match and the hint search test
    mutable ScanGrid touchable_;    // 1 where the hint search may touch a square
    Matrix<int> matched_colors_;    // the colours of the squares the marking pass hit
    Matrix<int> footcloth_;         // 1 where a square in play has footcloth, when one has
    PR::FillWork fill_;
    std::vector<GridPos> region_;
    std::vector<GridPos> line_; // the pattern a special pass works on
    std::vector<GridPos> cross_line_;

    ScanRuns scan_runs_; // the runs and blocks of the scan's colours, before marking
    std::vector<std::uint8_t> marks_by_content_; // 1 where a square's mark is not its colour's
    bool damage_reachable_ = false; // a square a cleared neighbour can damage is on the board

    // What a marking pass knows before it starts, and what it has counted so far.
    struct ScanState {
        bool no_trigger = false;
        bool pending_trigger = false;
        bool auto_match = false;
        bool any_footcloth = false;
        int fired = 0;
        int double_blasts = 0;
        // The matches measured before the pass hold: no matching square was left unmarked.
        bool marks_measured = false;
    };
    // One sweep over the squares before the marking pass: the scan's colours (excluded squares
    // blank) and their runs, what the pass must look at, whether any footcloth lies on the
    // board (its mask then filled) and whether anything can take damage; the created specials
    // and group sizes emptied.
    ScanState fill_scan_state(bool no_trigger);
    // Marks the squares of one row, column 0 first, and blanks those left unmarked; returns
    // how many hold hits.
    int mark_row(int row, ScanState& state);
    // While the measured matches hold, marks the squares of the row that match or whose
    // content marks them, and leaves the blanking for later; returns the column after the
    // last square settled: the row's end, or the square after the one where the marks diverged.
    int mark_measured_squares(int row, ScanState& state);
    // Blanks the squares from..to-1 of the row that hold no hit and copies the row's colours
    // into the matched colours; returns how many hold hits.
    int blank_unmarked(int row, int from, int to);
    void fill_footcloth_mask();
    // Gives one square its hit of the marking pass, if any.
    void mark_square(int row, int col, ScanState& state);
    // The hit of a trigger, a double blast or goods on an exit; false when the square has none
    // of these to give and its colour decides.
    bool mark_by_content(int row, int col, ScanState& state, ClearRecord& record);
    bool is_marking_match(int row, int col, const ScanState& state) const;
    void run_special_passes();
    void count_groups(bool any_footcloth);
    void count_group(int row, int col, bool any_footcloth);

    // The rules on any grid of colours (a matrix seen through PR::MatrixGridOf, or a
    // ScanGrid): of_match, the special passes and the swap classification.
    template <class Grid> bool matches_on(const Grid& grid, int row, int col) const;
    // The shape test alone, for a square known to lie on the board and the grid.
    template <class Grid> bool matches_shape(const Grid& grid, int row, int col) const;
    template <class Grid> bool combine_same_line(Grid& grid, int row, int col, int mode);
    template <class Grid> bool combine_bomb(Grid& grid, int row, int col);
    template <class Grid> bool combine_fish(Grid& grid, int row, int col);
    // Consumes the squares of line_ and places the special code on the square chosen.
    template <class Grid> void place_special(Grid& grid, int code);
    template <class Grid>
    SwapClass classify(Grid& colors, int row1, int col1, int row2, int col2, bool check) const;
};

template <class Grid> bool MatchRules::matches_shape(const Grid& grid, int row, int col) const {
    const int value = grid.get(row, col);
    if (value < 0) return false;
    const auto same = [&](int r, int c) { return grid.same(r, c, value); };
    // A run needs an equal neighbour, a 2x2 block one along the row and one along the column:
    // most squares are settled by these four reads.
    const bool along_row = same(row, col - 1) || same(row, col + 1);
    const bool along_col = same(row - 1, col) || same(row + 1, col);
    if (!along_row && !along_col) return false;
    if (PR::lines_up_three(same, row, col)) return true;
    return along_row && along_col && !PR::box4_corner(grid, row, col, value).is_none();
}
