/*
 * Rolls one queued wheel over the board and turns the plain pieces it passes into specials.
 * do_tool_need_ending takes the front wheel off the model's queue, gets its squares from
 * of_wheel_path and builds one action sequence that calls do_tool_need_ending_wheel_do at each
 * square. wheel_hits_pending links the two: it is set to the path length before the sequence
 * starts and counted down at each square, and the last square plans the matches and schedules the
 * clear.
 */
#include "board/rules/HitKind.h"
#include "board/rules/MatchRules.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "level/LevelModel.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Factory.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Sequence.h"

namespace {

constexpr float kTurnTime = 0.1f;
constexpr float kStepTime = 0.5f;
constexpr float kClearDelay = 0.2f;
constexpr int kPlainWheelReach = 2;

bool is_rolling(int kind) {
    return kind >= TOOL_WHEEL_FIRST && kind <= TOOL_WHEEL_LAST;
}

// Directions: 1 toward lower columns, 2 higher rows, 3 higher columns, 4 lower rows.
GridPos step_of(int direction) {
    switch (direction) {
    case 1:
        return {0, -1};
    case 2:
        return {1, 0};
    case 3:
        return {0, 1};
    case 4:
        return {-1, 0};
    default:
        return {0, 0};
    }
}

// The special a passed piece becomes.
int special_of(int kind, int direction) {
    if (kind == TOOL_WHEEL_FIRST + 2) return BoardCell::SPECIAL_BOMB;
    if (kind == TOOL_WHEEL_FIRST + 4) return BoardCell::SPECIAL_FISH;
    // The line special lies across the wheel's path: rolling along a row leaves column specials,
    // rolling along a column leaves row specials.
    return direction == 1 || direction == 3 ? BoardCell::SPECIAL_COL : BoardCell::SPECIAL_ROW;
}

} // namespace

std::vector<GridPos> GameBoard::of_wheel_path(int row, int col, int kind, int direction) const {
    const LevelModel& model = *g->level_model;
    if (!model.is_inside(row, col)) return {};
    const GridPos step = step_of(direction);
    std::vector<GridPos> path{GridPos(row, col)};
    if (step.row == 0 && step.col == 0) return path;
    // A plain wheel goes two squares on; the others go round the whole line, wrapping at the
    // edge, back to the square before their own.
    const bool along_row = step.row == 0;
    const int length = along_row ? model.column_count : model.row_count;
    // From (4,0) in direction 3, a plain wheel covers columns 0, 1 and 2. On a board of 9 columns
    // another wheel takes 8 steps and so covers all 9 once.
    const int steps = kind == TOOL_WHEEL_FIRST ? kPlainWheelReach : length - 1;
    for (int k = 1; k <= steps; ++k) {
        GridPos p(row + step.row * k, col + step.col * k);
        if (kind != TOOL_WHEEL_FIRST) {
            // The remainder of a negative number is negative in C++, so the size is added before
            // the second remainder: with 9 rows, -1 becomes 8.
            p.row = ((p.row % model.row_count) + model.row_count) % model.row_count;
            p.col = ((p.col % model.column_count) + model.column_count) % model.column_count;
        }
        // Only a plain wheel can lose squares here, since the others were wrapped back onto the
        // board.
        if (model.is_inside(p.row, p.col)) path.push_back(p);
    }
    return path;
}

// Returns 1 only when a roll has started. A wheel that cannot roll still leaves the queue and
// gives 0.
int GameBoard::do_tool_need_ending() {
    LevelModel* model = g->level_model;
    if (!model || model->wheel_actions.empty()) return 0;
    wheel_hits_pending = 0;
    const ToolAction wheel = model->wheel_actions.front();
    model->wheel_actions.erase(model->wheel_actions.begin());
    if (!is_rolling(wheel.kind)) return 0;
    const int direction = wheel.style;
    const std::vector<GridPos> path =
        of_wheel_path(wheel.pos1.row, wheel.pos1.col, wheel.kind, direction);
    plat::Node* sprite = wheel.markers.empty() ? nullptr : wheel.markers.front();
    // Without a marker sprite the board node runs the sequence, so the hits keep the same timing
    // with nothing moving.
    plat::Node* runner = sprite ? sprite : board_node;
    if (path.empty() || !runner) return 0;
    // Looked up once for the wheel's starting square and handed to every square of the path.
    const bool footcloth = model->of_get_footcolth_by_region({wheel.pos1});
    const int kind = wheel.kind;

    std::vector<plat::Action*> steps;
    if (sprite) {
        sprite->stop_all_actions();
        steps.push_back(plat::act::rotate_to(kTurnTime, direction == 1 || direction == 3 ? 0 : 90));
    } else {
        steps.push_back(plat::act::delay(kTurnTime));
    }
    for (std::size_t k = 0; k < path.size(); ++k) {
        const GridPos p = path[k];
        // Captured by value, because the path and the wheel are gone by the time these calls run.
        steps.push_back(plat::act::call([this, p, kind, direction, footcloth] {
            do_tool_need_ending_wheel_do(p.row, p.col, kind, direction, footcloth);
        }));
        // No movement follows the last square. A path of three squares takes 0.1 + 2 × 0.5 = 1.1
        // seconds.
        if (k + 1 == path.size()) break;
        const GridPos next = path[k + 1];
        steps.push_back(sprite ? static_cast<plat::Action*>(plat::act::move_to(
                                     kStepTime, of_cell_center(next.row, next.col)))
                               : plat::act::delay(kStepTime));
    }
    if (sprite) steps.push_back(plat::act::remove_self());
    // Must be set before the sequence runs, since its calls count this down.
    wheel_hits_pending = static_cast<std::int32_t>(path.size());
    runner->run_action(plat::create<plat::Sequence>(steps));
    return 1;
}

void GameBoard::do_tool_need_ending_wheel_do(int row, int col, int kind, int direction,
                                             bool footcloth) {
    LevelModel* model = g->level_model;
    if (!model) return;
    BoardCell* cell = model->of_get_cell(row, col);
    // Only an ordinary colour piece without a tool, lock or oil is converted; the wheel passes
    // over everything else.
    const bool plain = cell && cell->map == 1 && cell->kind >= 0 &&
                       cell->kind <= BoardCell::KIND_COLOR_LAST && cell->tool <= 0 &&
                       cell->lock == 0 && cell->oil == 0;
    if (plain) {
        cell->tool = special_of(kind, direction);
        if (cell->tool == BoardCell::SPECIAL_BOMB) cell->bomb_state = BoardCell::BOMB_FRESH;
        ClearRecord& record = model->clear_records[row][col];
        record.of_add_hit(HIT_MATCH);
        if (footcloth) record.footcloth = 1;
        of_init_symbol_single(row, col);
        if (effects) effects->of_play_movie_tool_create(row, col);
    }
    // Squares that were not converted count too; otherwise the total would never reach zero and
    // the clear would not be scheduled.
    if (--wheel_hits_pending > 0) return;
    wheel_hits_pending = 0;
    // Matches are planned now, so the delayed clear finds them in the records beside the wheel's
    // own hits.
    model->match_rules->do_match();
    of_run_later(kClearDelay, [this] { do_clear(1); });
}
