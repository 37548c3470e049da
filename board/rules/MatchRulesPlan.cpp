/*
 * Plans a move of two squares: do_clear turns it into hits on clear_records, marks on the cells
 * and tools queued in the model, then returns the model's count of cells to clear. It checks the
 * squares, notes them in swap_cells, wipes the old plan, lets one plan_ function handle the swap
 * class, and then spreads footcloth and neighbour damage. The planners share the board through
 * Move and depend on that order, since start_plan would wipe whatever they had written.
 */
#include "board/rules/MatchRules.h"

#include "board/rules/HitKind.h"
#include "level/LevelModel.h"

namespace {

using Cell = BoardCell;

// The two squares of the move being planned.
struct Move {
    // Held by reference, so the const methods still write to the board. Positions are not checked
    // here; do_clear has already tested both.
    LevelModel& model;
    GridPos pos1, pos2;

    Cell& cell(const GridPos& p) const { return *model.cells[p.row][p.col]; }
    ClearRecord& record(const GridPos& p) const { return model.clear_records[p.row][p.col]; }
    void hit(const GridPos& p, int h) const { record(p).of_add_hit(h); }
    void hit_both(int h) const {
        hit(pos1, h);
        hit(pos2, h);
    }
    void force_remove_both() const {
        cell(pos1).force_remove = 1;
        cell(pos2).force_remove = 1;
    }
    // pos2 when it carries special `tool`, else pos1; and the other square.
    GridPos the_one_with(int tool) const { return cell(pos2).tool == tool ? pos2 : pos1; }
    GridPos other(const GridPos& p) const { return p == pos1 ? pos2 : pos1; }
    ToolAction& queue(ToolKind kind, const GridPos& at, int color) const {
        // Callers finish with the returned entry before queueing another, as plan_fish_with does,
        // so nothing depends on it surviving a later emplace_back.
        ToolAction& tool = model.tool_actions.emplace_back(kind);
        tool.pos1 = at;
        tool.color = color;
        return tool;
    }
};

// Every square active and unmarked, every record and created special cleared, no tool queued.
void start_plan(LevelModel& model) {
    model.tool_actions.clear();
    model.wheel_actions.clear();
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            Cell& cell = *model.cells[row][col];
            cell.active = 1;
            cell.double_blast = 0;
            cell.triggered = 0;
            cell.force_remove = 0;
            model.clear_records[row][col].of_reset();
            model.created_specials[row][col] = 0;
        }
}

void plan_ordinary(MatchRules& rules, const Move& m) {
    if (m.pos1 == m.pos2) {
        m.hit(m.pos1, HIT_MATCH);
        return;
    }
    // The scan without neighbour damage, since do_clear runs do_exp_around_all afterwards.
    rules.do_match_scan(false);
    for (const GridPos& p : {m.pos1, m.pos2}) {
        if (!m.cell(p).is_tap_tool()) continue;
        ClearRecord& record = m.record(p);
        // A tap tool outside every match gets its hit here; one the scan has already hit is not
        // hit twice.
        if (record.hits.empty()) record.of_add_hit(HIT_MATCH);
        if (m.cell(m.other(p)).footcloth == 1) record.footcloth = 1;
    }
}

void plan_line_line(MatchRules& rules, const Move& m) {
    m.force_remove_both();
    m.hit_both(HIT_MATCH);
    // Both squares already have their match hit, so the lines leave out pos2, where they cross.
    rules.do_tool_line_row(m.pos2, false);
    rules.do_tool_line_col(m.pos2, false);
    m.queue(TOOL_CROSS, m.pos2, m.cell(m.pos2).kind);
}

void plan_bomb_bomb(const Move& m) {
    m.cell(m.pos1).bomb_state = Cell::BOMB_DOUBLE;
    m.cell(m.pos2).bomb_state = Cell::BOMB_DOUBLE;
    m.hit_both(HIT_MATCH);
}

void plan_line_bomb(const Move& m) {
    // Must be found before the loop below strips the tools, after which the_one_with could no
    // longer tell the bomb from the line.
    const GridPos line = m.other(m.the_one_with(Cell::SPECIAL_BOMB));
    const int color = m.cell(line).kind;
    for (const GridPos& p : {m.pos1, m.pos2}) {
        m.cell(p).force_remove = 1;
        m.cell(p).tool = Cell::SPECIAL_NONE;
    }
    for (int row = m.pos2.row - 1; row <= m.pos2.row + 1; ++row)
        for (int col = m.pos2.col - 1; col <= m.pos2.col + 1; ++col)
            if (m.model.is_inside(row, col)) m.hit(GridPos(row, col), HIT_BOMB);
    // A swap from (3, 4) to (4, 4) changes rows and queues three columns; one from (4, 3) to (4,
    // 4) queues three rows.
    const bool rows_differ = m.pos1.row != m.pos2.row;
    m.queue(rows_differ ? TOOL_BOMB_LINE_COLS : TOOL_BOMB_LINE_ROWS, m.pos2, color).phase = 1;
}

// A colour bomb with a partner of colour f: the bomb goes, and a colour tool of f is queued at
// it. A colour bomb meeting a bomb outside the bomb-making rules first turns the bomb into a
// second, already fired colour bomb.
void plan_same_with(const Move& m, ToolKind kind, bool second_same) {
    const GridPos same = m.the_one_with(Cell::SPECIAL_SAME);
    Cell& partner = m.cell(m.other(same));
    // Read before the partner may be rewritten, since its kind is then KIND_SPECIAL and the colour
    // would be lost.
    const int color = partner.kind;
    if (second_same) {
        partner.kind = Cell::KIND_SPECIAL;
        partner.tool = Cell::SPECIAL_SAME;
        partner.triggered = 1;
        // Scans fire a triggered piece only while it is active, so this one does not go off again.
        partner.active = 0;
    }
    m.cell(same).force_remove = 1;
    m.hit(same, HIT_MATCH);
    ToolAction& tool = m.queue(kind, same, color);
    tool.target_color = color;
    if (kind == TOOL_SAME_FISH) {
        tool.targets = m.model.of_get_same_aims(color, m.pos1, m.pos2);
        return;
    }
    // Collected after the rewrite above, so a partner turned into a colour bomb no longer passes
    // the colour test.
    tool.targets = m.model.of_collect(
        [color](const Cell& cell, const GridPos&) { return cell.kind == color; });
}

void plan_same_same(const Move& m) {
    m.force_remove_both();
    m.hit_both(HIT_WIPE);
    // The model's own action is filled in place rather than queued, so cells of an earlier wipe
    // must be cleared first. The pointer must not be null.
    ToolAction& wipe = *m.model.same_same_action;
    wipe.kind = TOOL_WIPE;
    wipe.pos1 = m.pos2;
    wipe.pos2 = m.pos1;
    wipe.pos3 = m.pos2;
    wipe.wipe_cells.clear();
    // Goes column by column with rows rising: with 3 rows the order is (0, 0), (1, 0), (2, 0), (0,
    // 1) and so on, less the two swapped squares.
    for (int col = 0; col < m.model.column_count; ++col)
        for (int row = 0; row < m.model.row_count; ++row) {
            const GridPos p(row, col);
            if (p != m.pos1 && p != m.pos2 && m.cell(p).can_be_hit()) wipe.wipe_cells.push_back(p);
        }
}

// A fish carrying the line or bomb of its partner to one target, and a little bomb where they
// met.
void plan_fish_with(const Move& m, ToolKind kind) {
    m.force_remove_both();
    m.hit_both(HIT_MATCH);
    const int color = m.cell(m.the_one_with(Cell::SPECIAL_FISH)).kind;
    ToolAction& fish = m.queue(kind, m.pos2, color);
    fish.color2 = color;
    fish.fish_aims = m.model.of_get_fish_positions(m.pos1, m.pos2, fish.count, kind);
    m.queue(TOOL_BOMB_LITTLE, m.pos2, color);
}

void plan_fish_fish(const Move& m) {
    m.cell(m.pos1).force_remove = 1;
    m.hit(m.pos1, HIT_MATCH);
    // A TOOL_BOMB leaves out its centre square, so pos2 needs a hit of its own.
    m.hit(m.pos2, HIT_FISH_CENTRE);
    m.queue(TOOL_BOMB, m.pos2, 0);
}

// A wheel rolls away from its partner: 4 when the partner lies one row higher, 2 one row lower,
// 3 one column lower, else 1.
int wheel_direction(const GridPos& wheel, const GridPos& partner) {
    // Rows are tested first, and 1 is also the answer for a partner that is not adjacent. A wheel
    // at (5, 3) gets 4 for a partner at (6, 3) and 3 for one at (5, 2).
    if (partner.row == wheel.row + 1) return 4;
    if (partner.row == wheel.row - 1) return 2;
    if (partner.col == wheel.col - 1) return 3;
    return 1;
}

void set_wheel(const Move& m, const GridPos& wheel, int mode) {
    Cell& cell = m.cell(wheel);
    cell.wheel_mode = mode;
    cell.wheel_dir = wheel_direction(wheel, m.other(wheel));
}

void plan_wheel_with(const Move& m, SwapClass swap_class) {
    // Payloads of classes 13..17: piece, line, bomb, colour bomb, fish.
    static constexpr int kModes[] = {0, 1, 4, 2, 5};
    m.hit_both(HIT_MATCH);
    // The wheel classes must stay consecutive and in the table's order, as nothing checks the
    // index: class 16 gives index 3 and so mode 2.
    set_wheel(m, m.the_one_with(Cell::SPECIAL_WHEEL), kModes[swap_class - SWAP_WHEEL_PIECE]);
}

void plan_wheel_wheel(const Move& m) {
    m.hit_both(HIT_MATCH);
    // Side by side, the two wheels get opposite directions: one at (2, 2) gets 1 and its partner
    // at (2, 3) gets 3.
    set_wheel(m, m.pos1, 3);
    set_wheel(m, m.pos2, 3);
}

// Footcloth under either swapped square spreads to both and to every square the move hits.
void spread_footcloth_by_exchange(const Move& m) {
    if (m.cell(m.pos1).footcloth != 1 && m.cell(m.pos2).footcloth != 1) return;
    // Set on the cells as well, because do_need_tool_clearing looks at the cell a tool starts
    // from, and the tools queued here start at pos1 or pos2.
    m.cell(m.pos1).footcloth = 1;
    m.cell(m.pos2).footcloth = 1;
    for (auto& line : m.model.clear_records)
        for (ClearRecord& record : line)
            if (!record.hits.empty()) record.footcloth = 1;
}

} // namespace

int MatchRules::do_clear(const GridPos& pos1, const GridPos& pos2, SwapClass swap_class) {
    // A move rejected here changes nothing, not even swap_cells.
    if (swap_class <= SWAP_NONE || !model->is_inside(pos1.row, pos1.col) ||
        !model->is_inside(pos2.row, pos2.col))
        return 0;
    // Must come before the scan in plan_ordinary, and pos2 must go last: of_set_combine_position
    // searches from the back, so a line or 2x2 pattern holding both squares prefers pos2 for its
    // new special.
    swap_cells.push_back(pos1);
    swap_cells.push_back(pos2);
    start_plan(*model);
    const Move m{*model, pos1, pos2};
    switch (swap_class) {
    case SWAP_ORDINARY:
        plan_ordinary(*this, m);
        break;
    case SWAP_LINE_LINE:
        plan_line_line(*this, m);
        break;
    case SWAP_BOMB_BOMB:
        plan_bomb_bomb(m);
        break;
    case SWAP_LINE_BOMB:
        plan_line_bomb(m);
        break;
    case SWAP_SAME_PIECE:
        plan_same_with(m, TOOL_SAME, false);
        break;
    case SWAP_SAME_LINE:
        plan_same_with(m, TOOL_SAME_LINE, false);
        break;
    case SWAP_SAME_BOMB:
        // With types 2 and 3 convert_target makes bombs of the targets; with others it refuses,
        // they take colour hits, and the partner becomes a second colour bomb.
        plan_same_with(m, TOOL_SAME_BOMB, model->same_bomb_type != 2 && model->same_bomb_type != 3);
        break;
    case SWAP_SAME_SAME:
        plan_same_same(m);
        break;
    case SWAP_FISH_SAME:
        plan_same_with(m, TOOL_SAME_FISH, false);
        break;
    case SWAP_FISH_LINE:
        plan_fish_with(m, TOOL_FISH_LINE);
        break;
    case SWAP_FISH_BOMB:
        plan_fish_with(m, TOOL_FISH_BOMB);
        break;
    case SWAP_FISH_FISH:
        plan_fish_fish(m);
        break;
    case SWAP_WHEEL_PIECE:
    case SWAP_WHEEL_LINE:
    case SWAP_WHEEL_BOMB:
    case SWAP_WHEEL_SAME:
    case SWAP_WHEEL_FISH:
        plan_wheel_with(m, swap_class);
        break;
    case SWAP_WHEEL_WHEEL:
        plan_wheel_wheel(m);
        break;
    default:
        return 0;
    }
    // An ordinary move has settled footcloth in its scan and tap tool step. For the rest this
    // precedes neighbour damage, so squares hit only by that gain none.
    if (swap_class > SWAP_ORDINARY) spread_footcloth_by_exchange(m);
    do_exp_around_all();
    return model->of_count_cells_to_clear();
}
