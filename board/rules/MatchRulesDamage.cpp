/*
 * Turns tools and cleared pieces into hits on the model's clear_records; nothing is removed here.
 * A ToolAction enters through do_need_tool_clearing, which picks the do_tool_ method for its kind,
 * passes footcloth to the records that gained hits, and ends with do_exp_around_all, which reads
 * the records and damages the neighbours of squares whose hit gets through. That order matters,
 * because the neighbour pass works from the hits already recorded. Colour tools can also rewrite
 * cells into triggered specials, which a later match scan fires.
 */
#include "board/rules/MatchRules.h"

#include "board/rules/HitKind.h"
#include "board/rules/PR.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"

#include <algorithm>

namespace {

// Delays smaller than this count as no delay at all.
constexpr float kDelayEpsilon = 0.0001f;

bool has_type(const ClearRecord& record, int type) {
    return std::find(record.hit_types.begin(), record.hit_types.end(), type) !=
           record.hit_types.end();
}

// The colour of the source's last hit that found one, -1 when none did.
int last_cleared_color(const ClearRecord& record) {
    // Searches from the newest entry back and skips negative ones: {2, 4, -1} gives 4.
    const auto it = std::find_if(record.hit_types.rbegin(), record.hit_types.rend(),
                                 [](int type) { return type >= 0; });
    return it == record.hit_types.rend() ? -1 : *it;
}

bool carries_special(const BoardCell& cell) {
    // The range test needs SPECIAL_ROW and SPECIAL_WHEEL to stay the lowest and highest special
    // codes.
    return cell.tool >= BoardCell::SPECIAL_ROW && cell.tool <= BoardCell::SPECIAL_WHEEL;
}

// A hit that spreads from a source to a neighbour; the neighbour's effect waits as long as
// the source's does unless it already waits less.
void spread_hit(const ClearRecord& source, ClearRecord& target, int hit) {
    target.of_add_hit(hit);
    // A target delay near zero means that none is set yet, not that it waits less. With a source
    // delay of 0.3, a target at 0 or 0.5 becomes 0.3 and one at 0.2 keeps 0.2; a source without
    // delay changes nothing.
    if (source.delay > kDelayEpsilon &&
        (target.delay < kDelayEpsilon || target.delay > source.delay))
        target.delay = source.delay;
}

// The hit a blocker takes from a cleared neighbour (0: none), and on which square.
int stone_hit(const BoardCell& stone, const ClearRecord& source, GridPos& target) {
    // Only the big stone case writes target, so the caller has to preset it to the blocker's own
    // square.
    switch (stone.sub_kind) {
    case BoardCell::BLOCKER_STONE: {
        const bool colored = BoardCell::is_color(stone.obstacle_color);
        // Groups as (!colored || has_type): a stone without a colour takes a hit from any source,
        // a coloured one needs its colour among the source's hit types.
        return !colored || has_type(source, stone.obstacle_color) ? HIT_MATCH : HIT_NONE;
    }
    case BoardCell::BLOCKER_CHARGE:
    case BoardCell::BLOCKER_COVERING:
        return HIT_NONE;
    case BoardCell::BLOCKER_HARDSTONE:
        return stone.hp == 1 ? HIT_MATCH : HIT_NONE;
    case BoardCell::BLOCKER_BIGSTONE:
        if (stone.bigstone_type <= 0) return HIT_NONE;
        // The hit goes to the square named by the stone's bigstone fields, which need not be the
        // one next to the source; damage_neighbour checks that it lies on the board.
        target = GridPos(stone.bigstone_row, stone.bigstone_col);
        return HIT_MATCH;
    default:
        return BoardCell::is_big4_kind(stone.sub_kind) ? HIT_STRONG : HIT_MATCH;
    }
}

// Whether a movable stone takes a hit from a cleared neighbour; a fresh two-layer bottle
// takes the colour of the piece cleared next to it.
bool moving_stone_takes_hit(BoardCell& stone, const BoardCell& source_cell,
                            const ClearRecord& source) {
    // Besides answering, this may write bottle_color, so damage_neighbour tests for a hard hit
    // first, lest a soft one colour a bottle.
    if (stone.kind != BoardCell::KIND_STONE || stone.stone_layers <= 0) return false;
    if (stone.stone_type == BoardCell::STONE_MOVE ||
        stone.stone_type == BoardCell::STONE_MOVE_STATIC)
        return true;
    if (stone.stone_type != BoardCell::STONE_BOTTLE) return false;
    if (stone.stone_layers == 2) {
        if (carries_special(source_cell)) return false;
        // The first coloured clear fixes the bottle's colour and later ones leave it. If the
        // source has no coloured hit, the bottle stays without a colour but still takes the hit.
        if (stone.bottle_color < 0) stone.bottle_color = last_cleared_color(source);
        return true;
    }
    // The last layer needs the bottle's own colour among the source's hit types; bottles of three
    // or more layers take any source.
    return stone.stone_layers != 1 || has_type(source, stone.bottle_color);
}

// What a colour tool turns an unlayered target into; false when the target is hit instead.
bool convert_target(BoardCell& cell, int tool_kind, int same_bomb_type) {
    switch (tool_kind) {
    case TOOL_SAME_LINE:
        // The draw is an offset from SPECIAL_ROW, so the order of the special codes decides what
        // can come out.
        cell.tool = RandomSource::next_below(2) + BoardCell::SPECIAL_ROW;
        break;
    case TOOL_SAME_FISH:
        cell.tool = BoardCell::SPECIAL_FISH;
        cell.double_blast = 1;
        break;
    case TOOL_SAME_BOMB:
        // Returning before any write leaves the cell as it was, and do_tool_same then falls back
        // to a colour hit.
        if (same_bomb_type != 2 && same_bomb_type != 3) return false;
        cell.tool = BoardCell::SPECIAL_BOMB;
        cell.bomb_state = same_bomb_type == 3 ? BoardCell::BOMB_GONE_OFF : BoardCell::BOMB_FRESH;
        break;
    default:
        return false;
    }
    // This mark lets a later match scan fire the new special, provided the piece is active and the
    // scan's limit on triggers is not used up.
    cell.triggered = 1;
    return true;
}

// Line hits outward from pos, first toward lower then toward higher rows or columns; from the
// first footcloth square on, each arm spreads footcloth.
void hit_line(LevelModel& model, const GridPos& pos, int d_row, int d_col, bool self_hit) {
    if (!model.is_inside(pos.row, pos.col)) return;
    if (self_hit) model.clear_records[pos.row][pos.col].of_add_hit(HIT_LINE);
    for (int step : {-1, 1}) {
        bool on_cloth = false;
        for (GridPos p(pos.row + step * d_row, pos.col + step * d_col);
             model.is_inside(p.row, p.col);
             p = GridPos(p.row + step * d_row, p.col + step * d_col)) {
            ClearRecord& record = model.clear_records[p.row][p.col];
            record.of_add_hit(HIT_LINE);
            record.of_set_effect_time_post(pos, p, HIT_LINE);
            // The flag belongs to one arm and stays set once raised. From column 4 with footcloth
            // at column 6 alone, the rising arm marks 6, 7 and onward but not 5, and the falling
            // arm marks nothing.
            on_cloth = on_cloth || model.cells[p.row][p.col]->footcloth > 0;
            if (on_cloth) record.footcloth = 1;
        }
    }
}

// The hit a cleared piece at source passes to its neighbour at near: stones and movable
// stones only from a hard hit (a match or a colour hit), chocolate and oil from any.
void damage_neighbour(LevelModel& model, const GridPos& source_pos, const GridPos& near_pos,
                      bool hard) {
    const BoardCell& cell = *model.cells[source_pos.row][source_pos.col];
    const ClearRecord& source = model.clear_records[source_pos.row][source_pos.col];
    BoardCell& near = *model.cells[near_pos.row][near_pos.col];
    ClearRecord& near_record = model.clear_records[near_pos.row][near_pos.col];
    if (!near.is_playable()) return;
    if (near.kind == BoardCell::KIND_BLOCKER && near.hp > 0) {
        // Default for stone_hit, which changes it for big stones alone.
        GridPos target = near_pos;
        const int hit = hard ? stone_hit(near, source, target) : HIT_NONE;
        if (hit != HIT_NONE && model.is_inside(target.row, target.col))
            spread_hit(source, model.clear_records[target.row][target.col], hit);
    } else if (near.kind == BoardCell::KIND_STONE) {
        if (hard && moving_stone_takes_hit(near, cell, source))
            spread_hit(source, near_record, HIT_MATCH);
    } else if (near.kind == BoardCell::KIND_CHOCOLATE && near.chocolate_layers > 0) {
        spread_hit(source, near_record, HIT_MATCH);
    } else if (near.oil > 0 && near_record.hits.empty()) {
        // Unlike chocolate, oil takes a hit just when the record is still empty, so a second
        // source beside it, or an earlier direct hit, adds nothing more. A blocker with no hp left
        // also gets as far as this test.
        spread_hit(source, near_record, HIT_MATCH);
    }
}

} // namespace

void MatchRules::do_exp_around_all() {
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            // The walk reads records while damage_neighbour adds to them: a hit given to the
            // square on the right is seen when the walk gets there, one given to a square already
            // passed is not looked at again in this call.
            const ClearRecord& source = model->clear_records[row][col];
            if (source.hits.empty()) continue;
            const BoardCell& cell = *model->cells[row][col];
            if (!cell.is_playable() || !cell.is_piece() || cell.wind > 0) continue;
            const int reach = cell.of_get_hit_after_layers(source);
            const int lock_hit = cell.of_get_lock_hit(source);
            // A lock hit alone makes a source soft at best, enough for chocolate and oil but not
            // for stones. A reach outside both lists, with no such lock hit, passes nothing on.
            const bool hard = reach == HIT_MATCH || reach == HIT_COLOR;
            const bool soft = hard || reach == HIT_LINE || reach == HIT_BOMB ||
                              lock_hit == HIT_MATCH || lock_hit == HIT_BOMB;
            if (!soft) continue;
            for (const GridPos& n : GridPos::of_neighbours(row, col, row_count, column_count))
                damage_neighbour(*model, GridPos(row, col), n, hard);
        }
}

void MatchRules::do_tool_line_row(const GridPos& pos, bool self_hit) {
    hit_line(*model, pos, 0, 1, self_hit);
}

void MatchRules::do_tool_line_col(const GridPos& pos, bool self_hit) {
    hit_line(*model, pos, 1, 0, self_hit);
}

void MatchRules::do_tool_bomb(const GridPos& pos, bool big) {
    // Reach 1 covers a 3x3 block and reach 2 a 5x5 one. The centre is left out, so at most 8 or 24
    // squares are hit; from the corner (0, 0) the small bomb hits 3.
    const int reach = big ? 2 : 1;
    for (int row = pos.row - reach; row <= pos.row + reach; ++row)
        for (int col = pos.col - reach; col <= pos.col + reach; ++col) {
            if ((row == pos.row && col == pos.col) || !model->is_inside(row, col)) continue;
            ClearRecord& record = model->clear_records[row][col];
            record.of_add_hit(HIT_BOMB);
            record.of_set_effect_time_post(pos, GridPos(row, col), HIT_BOMB);
        }
}

void MatchRules::do_tool_bomb_little(const GridPos& pos) {
    // No diagonals and not pos itself; unlike do_tool_bomb, this sets no effect time.
    for (const GridPos& p : {GridPos(pos.row, pos.col - 1), GridPos(pos.row, pos.col + 1),
                             GridPos(pos.row + 1, pos.col), GridPos(pos.row - 1, pos.col)})
        if (model->is_inside(p.row, p.col)) model->clear_records[p.row][p.col].of_add_hit(HIT_BOMB);
}

void MatchRules::do_tool_same(const ToolAction& action) {
    const BoardCell* source = model->of_get_cell(action.pos1.row, action.pos1.col);
    const bool on_cloth = source && source->footcloth == 1;
    for (const GridPos& p :
         model->of_get_same_aims(action.target_color, action.pos1, action.pos1)) {
        BoardCell& cell = *model->cells[p.row][p.col];
        const bool layered = cell.lock > 0 || cell.oil > 0 || cell.moveoil > 0;
        // The order of the tests counts: convert_target changes the cell, so layered targets and
        // plain TOOL_SAME must be sorted out before it is called.
        if (layered || action.kind == TOOL_SAME ||
            !convert_target(cell, action.kind, model->same_bomb_type)) {
            model->clear_records[p.row][p.col].of_add_hit(HIT_COLOR, action.target_color);
            continue;
        }
        // Converted targets gain no hit, so the footcloth step of do_need_tool_clearing would miss
        // them.
        if (on_cloth) cell.footcloth = 1;
    }
}

void MatchRules::do_tool_fish(const ToolAction& action) {
    const bool carries = action.kind == TOOL_FISH_BOMB || action.kind == TOOL_FISH_LINE;
    for (const GridPos& aim : action.fish_aims) {
        if (!model->is_inside(aim.row, aim.col)) continue;
        ClearRecord& record = model->clear_records[aim.row][aim.col];
        record.of_add_hit(HIT_FISH);
        if (!carries) continue;
        // The line or bomb does not go off here; the record just notes its kind and square.
        record.follow_tool = action.kind;
        record.follow_pos = aim;
    }
}

void MatchRules::do_tool_bomb_line(const ToolAction& action) {
    const bool rows = action.kind == TOOL_BOMB_LINE_ROWS;
    if (!rows && action.kind != TOOL_BOMB_LINE_COLS) return;
    // Each line leaves out the square it starts from. For rows from (4, 4) the lines run through
    // rows 4, 5 and 3 and miss (4, 4), (5, 4) and (3, 4), which plan_line_bomb has already given a
    // bomb hit.
    for (int offset : {0, 1, -1}) {
        const GridPos p = rows ? GridPos(action.pos1.row + offset, action.pos1.col)
                               : GridPos(action.pos1.row, action.pos1.col - offset);
        if (!model->is_inside(p.row, p.col)) continue;
        if (rows)
            do_tool_line_row(p, false);
        else
            do_tool_line_col(p, false);
    }
}

void MatchRules::do_need_tool_clearing(const ToolAction& action) {
    if (action.kind == TOOL_NONE) return;
    const BoardCell* source = model->of_get_cell(action.pos1.row, action.pos1.col);
    const bool on_cloth = source && source->footcloth == 1;
    Matrix<std::size_t> hits_before;
    if (on_cloth) {
        hits_before = PF::create_matrix<std::size_t>(row_count, column_count, 0);
        // The counts must be taken before the tool runs: a record going from 2 hits to 3 takes
        // footcloth, one staying at 2 does not. Without them, squares hit earlier would be marked
        // too.
        for (int row = 0; row < row_count; ++row)
            for (int col = 0; col < column_count; ++col)
                hits_before[row][col] = model->clear_records[row][col].hits.size();
    }

    switch (action.kind) {
    case TOOL_ROW_LINE:
        do_tool_line_row(action.pos1, !action.no_self_hit);
        break;
    case TOOL_COL_LINE:
        do_tool_line_col(action.pos1, !action.no_self_hit);
        break;
    case TOOL_BOMB:
    case TOOL_BOMB_BIG:
        do_tool_bomb(action.pos1, action.kind == TOOL_BOMB_BIG);
        break;
    case TOOL_BOMB_LITTLE:
        do_tool_bomb_little(action.pos1);
        break;
    case TOOL_SAME:
    case TOOL_SAME_LINE:
    case TOOL_SAME_BOMB:
    case TOOL_SAME_FISH:
        do_tool_same(action);
        break;
    case TOOL_FISH:
    case TOOL_FISH_BOMB:
    case TOOL_FISH_LINE:
    case TOOL_FISH_FREE:
        do_tool_fish(action);
        break;
    case TOOL_BOMB_LINE_ROWS:
    case TOOL_BOMB_LINE_COLS:
        do_tool_bomb_line(action);
        break;
    default:
        break;
    }

    // Runs ahead of the neighbour pass, so squares damaged only by spreading get no footcloth
    // here.
    if (on_cloth)
        for (int row = 0; row < row_count; ++row)
            for (int col = 0; col < column_count; ++col) {
                ClearRecord& record = model->clear_records[row][col];
                if (record.hits.size() > hits_before[row][col]) record.footcloth = 1;
            }
    do_exp_around_all();
}

void MatchRules::do_clear_cell_by_magic(int row, int col, bool strong, bool force) {
    const BoardCell* cell = model->of_get_cell(row, col);
    if (!cell || !cell->is_playable() || cell->wind > 0) return;
    // Goods are spared unless the caller forces the hit or their moveoil is above 0.
    if (cell->is_goods() && !force && cell->moveoil <= 0) return;
    const int hit = strong && cell->is_big_stone_part() ? HIT_STRONG : HIT_MATCH;
    model->clear_records[row][col].of_add_hit(hit);
}

void MatchRules::do_reset_broken_wind() {
    // Wind above 1 stays and keeps blocking do_exp_around_all and do_clear_cell_by_magic, which
    // skip squares with any wind left.
    for (auto& line : model->cells)
        for (auto& cell : line)
            if (cell->wind == 1) cell->wind = 0;
}

void MatchRules::do_reset_clear_records() {
    // One walk along each row: short rows cost more in calls to fill them than in stores.
    for (int row = 0; row < row_count; ++row) {
        // Raw pointers skip bounds checks, so all four tables need at least column_count entries
        // in every row.
        ClearRecord* records = model->clear_records[row].data();
        int* created = model->created_specials[row].data();
        GridPos* fly_to = model->fly_to[row].data();
        int* groups = model->group_sizes[row].data();
        for (int col = 0; col < column_count; ++col) {
            records[col].of_reset();
            created[col] = 0;
            fly_to[col] = GridPos();
            groups[col] = 0;
        }
    }
}
