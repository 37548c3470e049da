#include "board/rules/MatchRules.h"
#include "core/BrimoManager.h"
#include "core/LevelSetTest.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Cell = BoardCell;

// The specials a piece can carry, made on a plain piece of the board.
enum class Special { row, col, bomb, same, fish, wheel };

void make_special(Cell& cell, Special special) {
    switch (special) {
    case Special::row:
        cell.tool = Cell::SPECIAL_ROW;
        break;
    case Special::col:
        cell.tool = Cell::SPECIAL_COL;
        break;
    case Special::bomb:
        cell.tool = Cell::SPECIAL_BOMB;
        cell.bomb_state = Cell::BOMB_FRESH;
        break;
    case Special::fish:
        cell.tool = Cell::SPECIAL_FISH;
        break;
    case Special::same:
        cell.kind = Cell::KIND_SPECIAL;
        cell.tool = Cell::SPECIAL_SAME;
        break;
    case Special::wheel:
        cell.kind = Cell::KIND_SPECIAL;
        cell.tool = Cell::SPECIAL_WHEEL;
        break;
    }
    cell.of_format();
}

// A random pair of neighbouring squares that can be swapped, the first a plain piece, the
// second one that the test accepts; empty when none.
template <class Partner>
std::vector<GridPos> random_pair(const LevelModel& model, Partner partner) {
    std::vector<std::vector<GridPos>> pairs;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col)
            for (const GridPos& next : {GridPos(row, col + 1), GridPos(row + 1, col),
                                        GridPos(row, col - 1), GridPos(row - 1, col)}) {
                const Cell* a = model.of_get_cell(row, col);
                const Cell* b = model.of_get_cell(next.row, next.col);
                if (!b || !a->is_plain_symbol() || !partner(*b)) continue;
                if (!a->can_move() || !b->can_move()) continue;
                if (model.match_rules->of_exists_bar(row, col, next.row, next.col)) continue;
                pairs.push_back({GridPos(row, col), next});
            }
    if (pairs.empty()) return {};
    return pairs[RandomSource::next_below(static_cast<int>(pairs.size()))];
}

bool is_plain(const Cell& cell) {
    return cell.is_plain_symbol();
}

bool is_other_content(const Cell& cell) {
    return !cell.is_plain_symbol();
}

// Plays the bundled levels through the manager and the board rules together, without the
// fall: level start, spawner refills, the hint move, its class, its plan (with the tools it
// queues) and the hits applied to the squares, checking the board and the goals at each step.
class LevelPlayThroughTest : public testsupport::LevelSetTest {
protected:
    void SetUp() override {
        LevelSetTest::SetUp();
        leveltext::use_package_assets();
        g->of_load_stage_model("001");
    }
    void TearDown() override { RandomSource::clear_script(); }

    // Off for levels whose text places colours of its own beyond the colour count.
    bool colors_within_count = true;

    LevelModel& model() const { return *g->level_model; }
    MatchRules& rules() const { return *model().match_rules; }

    // Every square with content already holds what its normalisation would give it. (An
    // emptied square keeps what the clear leaves for the board to read, such as its special.)
    void expect_squares_normalised(const std::string& where) const {
        for (int row = 0; row < model().row_count; ++row)
            for (int col = 0; col < model().column_count; ++col) {
                const Cell& cell = *model().cells[row][col];
                if (cell.kind == Cell::KIND_NONE) continue;
                // A covering is laid after the normalisation, over holes too, and leaves the
                // rest of its squares' fields as they were.
                if (cell.covered == 1) continue;
                if (colors_within_count && cell.kind <= Cell::KIND_COLOR_LAST) {
                    EXPECT_LT(cell.kind, model().color_count)
                        << where << " colour at " << row << "," << col;
                }
                Cell formatted = cell;
                formatted.of_format();
                EXPECT_TRUE(formatted == cell) << where << " square " << row << "," << col;
            }
    }

    // The running level's objects point at each other and no goal slot went below 0.
    void expect_level_consistent(const std::string& where) const {
        ASSERT_NE(g->level_model, nullptr) << where;
        ASSERT_NE(g->level_targets, nullptr) << where;
        ASSERT_NE(g->refill_generator, nullptr) << where;
        EXPECT_EQ(model().targets, g->level_targets) << where;
        ASSERT_NE(model().match_rules, nullptr) << where;
        EXPECT_EQ(rules().model, g->level_model) << where;
        EXPECT_EQ(rules().row_count, model().row_count) << where;
        EXPECT_EQ(rules().column_count, model().column_count) << where;
        EXPECT_EQ(model().clear_records.size(), static_cast<std::size_t>(model().row_count));
        for (int slot = 0; slot < kTargetSlotCount; ++slot)
            EXPECT_GE(g->level_targets->of_get(static_cast<TargetSlot>(slot)), 0)
                << where << " slot " << slot;
        for (int left : g->level_targets->of_get_target_left())
            EXPECT_GE(left, 0) << where;
    }

    // Every empty spawner square in play takes its refill cell, as in the fall.
    void fill_spawners() const {
        for (int row = 0; row < model().row_count; ++row)
            for (int col = 0; col < model().column_count; ++col) {
                Cell& square = *model().cells[row][col];
                if (!square.is_new || !square.is_space()) continue;
                auto cell = g->of_create_refill_cell(row, col);
                ASSERT_NE(cell, nullptr) << row << "," << col;
                Cell::of_copy_dynamic(cell.get(), &square);
            }
    }

    // Applies the planned hits: first the queued tools' own hits, then every record to its
    // square, with the points and progress of each square's change.
    void apply_plan() const {
        const std::vector<ToolAction> tools = model().tool_actions;
        for (const ToolAction& tool : tools)
            rules().do_need_tool_clearing(tool);
        for (int row = 0; row < model().row_count; ++row)
            for (int col = 0; col < model().column_count; ++col) {
                Cell& square = *model().cells[row][col];
                const ClearRecord& record = model().clear_records[row][col];
                if (record.hits.empty()) continue;
                const Cell before = square;
                if (square.do_clear(record))
                    g->level_targets->of_add_score(g->level_targets->of_cal(before, square));
            }
        rules().do_reset_clear_records();
    }

    // Plans a move of two squares once the board has exchanged them, and plays it with the
    // tools it queues (a two-part tool also with its second half).
    void play_move(const GridPos& pos1, const GridPos& pos2, SwapClass swap_class,
                   const std::string& where) const {
        if (!(pos1 == pos2))
            Cell::do_exchange(model().of_get_cell(pos1.row, pos1.col),
                              model().of_get_cell(pos2.row, pos2.col));
        EXPECT_GE(rules().do_clear(pos1, pos2, swap_class), 0) << where;
        g->level_targets->of_cal_big(swap_class);
        apply_plan();
        for (ToolAction& tool : model().tool_actions)
            if (tool.phase == 1 &&
                (tool.kind == TOOL_BOMB_LINE_ROWS || tool.kind == TOOL_BOMB_LINE_COLS)) {
                tool.phase = 2;
                tool.kind =
                    tool.kind == TOOL_BOMB_LINE_ROWS ? TOOL_BOMB_LINE_COLS : TOOL_BOMB_LINE_ROWS;
            }
        apply_plan();
        model().tool_actions.clear();
        rules().do_match();
        apply_plan();
        model().tool_actions.clear();
    }

    // Swaps each pair of specials once, made on a random pair of plain pieces (which of the
    // two moves comes from the random pair).
    void play_every_special_pair(const std::string& where) const {
        const Special specials[] = {Special::row,  Special::col,  Special::bomb,
                                    Special::same, Special::fish, Special::wheel};
        for (Special first : specials)
            for (Special second : specials) {
                if (second < first) continue; // the pair's order is the swap's direction
                const std::string at = where + " specials " +
                                       std::to_string(static_cast<int>(first)) + "+" +
                                       std::to_string(static_cast<int>(second));
                fill_spawners();
                const std::vector<GridPos> pair = random_pair(model(), is_plain);
                if (pair.empty()) return;
                make_special(*model().cells[pair[0].row][pair[0].col], first);
                make_special(*model().cells[pair[1].row][pair[1].col], second);
                const SwapClass swap_class =
                    rules().of_get_action(pair[0].row, pair[0].col, pair[1].row, pair[1].col);
                EXPECT_GT(swap_class, SWAP_ORDINARY) << at;
                if (swap_class == SWAP_NONE) continue;
                play_move(pair[0], pair[1], swap_class, at);
                expect_level_consistent(at);
                expect_squares_normalised(at);
            }
    }

    // One move of the hint, when there is one; false when the board offers none.
    bool play_hint(const std::string& where) const {
        const std::vector<GridPos> hint = rules().of_get_hint_move();
        if (hint.empty()) return false;
        for (const GridPos& p : hint)
            EXPECT_TRUE(model().is_inside(p.row, p.col))
                << where << " hint " << p.row << "," << p.col;
        const GridPos pos1 = hint.front();
        const GridPos pos2 = hint.size() > 1 ? hint[1] : hint.front();
        if (!model().is_inside(pos1.row, pos1.col) || !model().is_inside(pos2.row, pos2.col))
            return false;
        const SwapClass swap_class = rules().of_get_action(pos1.row, pos1.col, pos2.row, pos2.col);
        const bool from_scan = !model().help_active && model().helping_magic_gaming.empty();
        if (from_scan) {
            EXPECT_NE(swap_class, SWAP_NONE) << where << " the hint is a move";
        }
        if (swap_class == SWAP_NONE) return false;
        play_move(pos1, pos2, swap_class, where);
        return true;
    }
};

std::string where(unsigned seed, int index, int step) {
    std::ostringstream out;
    out << "seed " << seed << " level " << index + 1 << " step " << step;
    return out.str();
}

// Every pair of specials swapped on every bundled level, at random squares among its
// obstacles, walls and edges: the class is a special move and its plan stays on the board.
TEST_F(LevelPlayThroughTest, EveryPairOfSpecialsPlaysOnEveryLevel) {
    RandomSource::seed(61);
    for (int index = 0; index < g->stage_list->of_count(); ++index) {
        ASSERT_EQ(g->of_start(index), 1) << index;
        play_every_special_pair("level " + std::to_string(index + 1));
    }
}

// The same on the smallest and the largest boards, with holes, where every blast reaches
// the edges.
TEST_F(LevelPlayThroughTest, EveryPairOfSpecialsPlaysOnBoardsOfTheExtremeSizes) {
    std::vector<std::string> large_map;
    for (int row = 0; row < LevelModel::kMaxRows; ++row)
        large_map.push_back(row % 5 == 2 ? "110111111111111111011" : std::string(21, '1'));
    use_levels({leveltext::level(LevelModel::kMinRows, LevelModel::kMinColumns, 3,
                                 leveltext::rec("map", leveltext::uniform(4, "111"))),
                leveltext::level(LevelModel::kMaxRows, LevelModel::kMaxColumns, 6,
                                 leveltext::rec("map", leveltext::grid(large_map)))});
    RandomSource::seed(67);
    for (int index = 0; index < 2; ++index) {
        ASSERT_EQ(g->of_start(index), 1) << index;
        play_every_special_pair("board " + std::to_string(index));
    }
}

// Each special swapped with whatever else can move next to a piece on every bundled level
// (goods, stones, the other specials): whatever the class, its plan stays on the board.
TEST_F(LevelPlayThroughTest, EverySpecialPlaysWithTheOtherContentOfEveryLevel) {
    const Special specials[] = {Special::row,  Special::col,  Special::bomb,
                                Special::same, Special::fish, Special::wheel};
    RandomSource::seed(83);
    for (int index = 0; index < g->stage_list->of_count(); ++index) {
        ASSERT_EQ(g->of_start(index), 1) << index;
        for (Special special : specials) {
            const std::string at = "level " + std::to_string(index + 1) + " special " +
                                   std::to_string(static_cast<int>(special));
            fill_spawners();
            const std::vector<GridPos> pair = random_pair(model(), is_other_content);
            if (pair.empty()) break;
            make_special(*model().cells[pair[0].row][pair[0].col], special);
            const SwapClass swap_class =
                rules().of_get_action(pair[0].row, pair[0].col, pair[1].row, pair[1].col);
            if (swap_class == SWAP_NONE) continue;
            play_move(pair[0], pair[1], swap_class, at);
            expect_level_consistent(at);
            expect_squares_normalised(at);
        }
    }
}

// Every kind of tool fired at the squares of every bundled level (a third of them, a
// different third on each level), and at squares just off the board: each plans its hits within the
// board, and they apply as the goals allow.
TEST_F(LevelPlayThroughTest, EveryToolFiresAcrossEveryLevel) {
    RandomSource::seed(89);
    for (int index = 0; index < g->stage_list->of_count(); ++index) {
        ASSERT_EQ(g->of_start(index), 1) << index;
        const int rows = model().row_count;
        const int cols = model().column_count;
        std::vector<GridPos> aims;
        for (int row = -1; row <= rows; ++row)
            for (int col = -1; col <= cols; ++col)
                aims.emplace_back(row, col);
        for (std::size_t i = index % 3; i < aims.size(); i += 3) {
            const int kind = TOOL_ROW_LINE + static_cast<int>(i + index) % TOOL_WHEEL_LAST;
            const std::string at = "level " + std::to_string(index + 1) + " tool " +
                                   std::to_string(kind) + " at " + std::to_string(aims[i].row) +
                                   "," + std::to_string(aims[i].col);
            fill_spawners();
            ToolAction tool(static_cast<ToolKind>(kind));
            tool.pos1 = aims[i];
            tool.pos2 = aims[(i + 1) % aims.size()];
            tool.color = RandomSource::next_below(model().color_count);
            tool.target_color = tool.color;
            tool.phase = static_cast<int>(i % 3);
            tool.targets = model().of_get_same_aims(tool.color, tool.pos1, tool.pos2);
            tool.fish_aims = model().of_get_fish_positions(tool.pos1, tool.pos2, 2, 0);
            rules().do_need_tool_clearing(tool);
            apply_plan();
            expect_level_consistent(at);
            expect_squares_normalised(at);
        }
    }
}

// A bundled level whose board sections (those of its first "screen") have random characters
// of their alphabets in place of some of their own.
std::string damaged_board(const std::string& text, int changes) {
    static const std::string kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz*";
    std::string out = text;
    const std::size_t from = out.find("[screen]");
    const std::size_t to = from == std::string::npos ? from : out.find("[screen]", from + 8);
    if (from == std::string::npos || to == std::string::npos) return out;
    for (int k = 0; k < changes; ++k) {
        const std::size_t at = from + 8 + RandomSource::next_below(static_cast<int>(to - from - 8));
        if (kAlphabet.find(out[at]) == std::string::npos) continue;
        out[at] = kAlphabet[RandomSource::next_below(static_cast<int>(kAlphabet.size()))];
    }
    return out;
}

// Bundled levels with damaged board sections start and play their hints, specials and tools
// within the board.
TEST_F(LevelPlayThroughTest, DamagedBoardsPlayWithinTheBoard) {
    RandomSource::seed(97);
    std::vector<std::string> texts;
    for (const std::string& text : leveltext::pack_texts())
        for (int round = 0; round < 2; ++round)
            texts.push_back(damaged_board(text, 40));
    use_levels(texts);
    colors_within_count = false;
    for (int index = 0; index < static_cast<int>(texts.size()); ++index) {
        const std::string at = "damaged " + std::to_string(index);
        ASSERT_EQ(g->of_start(index), 1) << at;
        expect_level_consistent(at);
        expect_squares_normalised(at);
        for (int step = 0; step < 3; ++step) {
            fill_spawners();
            if (!play_hint(at)) break;
        }
        const std::vector<GridPos> pair = random_pair(model(), is_other_content);
        if (!pair.empty()) {
            make_special(*model().cells[pair[0].row][pair[0].col], static_cast<Special>(index % 6));
            const SwapClass swap_class =
                rules().of_get_action(pair[0].row, pair[0].col, pair[1].row, pair[1].col);
            if (swap_class != SWAP_NONE) play_move(pair[0], pair[1], swap_class, at);
        }
        play_every_special_pair(at);
        expect_level_consistent(at);
    }
}

TEST_F(LevelPlayThroughTest, EveryLevelPlaysItsHintMovesWithinTheBoardAndTheGoals) {
    ASSERT_GT(g->stage_list->of_count(), 0);
    // Each seed also plays with its own colour-repeat help and from its own move count.
    const struct {
        unsigned seed;
        int assist;
        int moves_used;
    } runs[] = {{3u, 0, 0}, {101u, 5, 27}};
    for (const auto& run : runs) {
        const unsigned seed = run.seed;
        RandomSource::seed(seed);
        for (int index = 0; index < g->stage_list->of_count(); ++index) {
            ASSERT_EQ(g->of_start(index), 1) << where(seed, index, 0);
            g->assist_level = run.assist;
            g->moves_used = run.moves_used;
            expect_level_consistent(where(seed, index, 0));
            expect_squares_normalised(where(seed, index, 0));
            for (int step = 1; step <= 8; ++step) {
                g->level_passed = step > 5; // the last refills come after a win
                fill_spawners();
                if (!play_hint(where(seed, index, step))) break;
                ++g->moves_used;
                expect_level_consistent(where(seed, index, step));
                expect_squares_normalised(where(seed, index, step));
            }
        }
    }
}

// Restarting and advancing through the whole set keeps one set of level objects alive and
// each start builds a fresh, consistent one.
TEST_F(LevelPlayThroughTest, StartingLevelsInSequenceKeepsOneConsistentLevel) {
    RandomSource::seed(5);
    ASSERT_EQ(g->of_start(0), 1);
    for (int index = 1; index < g->stage_list->of_count(); ++index) {
        if (index % 4 == 1) {
            ASSERT_EQ(g->of_retry(), 1) << index;
            EXPECT_EQ(g->current_level, index) << "a retry starts the same level";
            expect_level_consistent("retry " + std::to_string(index));
        }
        ASSERT_EQ(g->of_next(), 1) << index;
        EXPECT_EQ(g->current_level, index + 1);
        expect_level_consistent("next " + std::to_string(index));
    }
    const LevelModel* last = g->level_model;
    EXPECT_EQ(g->of_next(), -1) << "no level after the last";
    EXPECT_EQ(g->level_model, last) << "the last level keeps running";
    expect_level_consistent("after the last");
    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_EQ(g->current_level, g->stage_list->of_count());
}

} // namespace
