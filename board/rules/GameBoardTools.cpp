/*
 * Fires the special pieces waiting in the model's tool queue, one class per call, and carries out
 * the wipe that is stored apart from that queue. For a queued tool, the match rules do the
 * clearing first and the effects play afterwards. Fish and colour tools get their targets just
 * before firing, so they aim at the board as it stands then. The queue belongs to the level model
 * and shrinks as tools are spent, except for two-stage tools, which stay for a second call.
 */
#include "board/rules/HitKind.h"
#include "board/rules/MatchRules.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "level/LevelModel.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"

namespace {

constexpr const char* kWipeMovie = "csb_tandrel/qvk_effect_2021/eff_bomb_big.csb";
constexpr const char* kWipeSound = "qvk_sound/sound_tool_samesame.mp3";
constexpr int kWipePushKind = 12;

// Mode 2 takes the fish, mode 3 the colour tools and mode 1 the rest. Any other mode fires
// nothing.
bool in_round(const ToolAction& tool, int mode) {
    switch (mode) {
    case 1:
        return !tool.is_color_tool() && !tool.is_fish_tool();
    case 2:
        return tool.is_fish_tool();
    case 3:
        return tool.is_color_tool();
    default:
        return false;
    }
}

// A bomb with a line fires twice: its first half stays queued, turned the other way.
bool keeps_second_half(ToolAction& tool) {
    const bool two_stage = tool.kind == TOOL_BOMB_LINE_ROWS || tool.kind == TOOL_BOMB_LINE_COLS;
    if (!two_stage || tool.phase != 1) return false;
    tool.phase = 2;
    tool.kind = tool.kind == TOOL_BOMB_LINE_ROWS ? TOOL_BOMB_LINE_COLS : TOOL_BOMB_LINE_ROWS;
    return true;
}

} // namespace

int GameBoard::do_tool_need_doing_new(int mode) {
    LevelModel& model = *g->level_model;
    std::vector<ToolAction>& queue = model.tool_actions;
    if (queue.empty()) return 0;
    if (mode == 2) {
        // Old aims are emptied on all fish before the first new aim is looked up, so none from an
        // earlier round is left in the queue during the search.
        for (ToolAction& tool : queue)
            if (tool.is_fish_tool()) tool.fish_aims.clear();
        for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
            if (!it->is_fish_tool()) continue;
            it->fish_aims = model.of_get_fish_positions(it->pos1, it->pos1, it->count, it->kind);
            if (effects) effects->of_create_fish_active(*it);
        }
    }
    if (mode == 3)
        for (ToolAction& tool : queue)
            if (tool.is_color_tool())
                tool.targets = model.of_get_same_aims(tool.target_color, tool.pos1, tool.pos1);

    int fired = 0;
    bool shakes = false;
    // Walking backwards lets an entry be erased without shifting those still to be visited. It
    // also means a tool kept for its second half is not met again in this call.
    for (std::size_t i = queue.size(); i-- > 0;) {
        if (!in_round(queue[i], mode)) continue;
        if (queue[i].is_big_blast()) shakes = true;
        model.match_rules->do_need_tool_clearing(queue[i]);
        if (effects) effects->of_play_tool_needing(queue[i]);
        ++fired;
        // Called after clearing and effect, because it turns the kind and the first half must fire
        // with the old one.
        if (!keeps_second_half(queue[i]))
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // However many big blasts fired, the board shakes once at most, and the time is noted only
    // when a shake really starts.
    if (shakes && of_waited(last_big_shake, 2) && board_node) {
        last_big_shake = of_now();
        board_node->run_action(
            plat::act::sequence({plat::act::delay(0.1f), BoardEffects::create_shake(0.5f, 8, 2)}));
    }
    return fired;
}

// Needs same_same_action to be set. Listed squares that have no cell, or cannot be hit, are
// skipped.
void GameBoard::do_clear_same_same_wipe() {
    LevelModel& model = *g->level_model;
    ToolAction& wipe = *model.same_same_action;
    const GridPos centre = wipe.pos1;
    for (const GridPos& p : wipe.wipe_cells) {
        const BoardCell* cell = model.of_get_cell(p.row, p.col);
        if (!cell || !cell->can_be_hit()) continue;
        ClearRecord& record = model.clear_records[p.row][p.col];
        record.of_add_hit(HIT_COLOR);
        record.of_set_effect_time_post(centre, p, HIT_COLOR);
    }
    const bool cloth = model.of_get_footcolth_by_region({wipe.pos1, wipe.pos2});
    // This pass reaches beyond the wiped squares: a record that already held hits is also timed
    // from the wipe's centre, and gets the footcloth when the wipe's region has one.
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            ClearRecord& record = model.clear_records[row][col];
            if (record.hits.empty()) continue;
            if (cloth) record.footcloth = 1;
            record.of_set_effect_time_post(centre, GridPos(row, col), HIT_COLOR);
        }
    if (effects) effects->of_play_phisical_effect(centre.row, centre.col, kWipePushKind);
    const plat::Vec2 at = of_cell_center(centre.row, centre.col);
    if (effect_layer)
        PUI::of_create_movie_by_csb_once(effect_layer, kWipeMovie, 9, at.x, at.y, piece_scale[0]);
    // The wipe runs once: the record is emptied for the driver's next call.
    wipe.kind = TOOL_NONE;
    wipe.wipe_cells.clear();
    g->play_sound(kWipeSound);
}
