#include "board/view/BoardEffects.h"

#include "board/rules/HitKind.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "level/BoardCell.h"
#include "level/ClearRecord.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/TargetSlot.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kImmediate = 0.0001f; // a shorter effect delay plays at once
constexpr int kBigstoneTag = 10000;
constexpr const char* kStoneSound = "qvk_sound/sound_clear_stone.mp3";
constexpr const char* kLockSound = "qvk_sound/sound_clear_lock.mp3";
constexpr const char* kStoneOilSound = "qvk_sound/sound_clear_stone_oil.mp3";
constexpr const char* kMoveStoneSound = "qvk_sound/sound_clear_move_stone.mp3";

std::int64_t goal_of(TargetSlot goal) {
    return g->level_targets ? g->level_targets->of_get(goal) : 0;
}

std::int64_t progress_of(TargetSlot goal) {
    return g->level_targets ? g->level_targets->of_get(LevelTargets::of_progress_slot(goal)) : 0;
}

// No goal for it, or the goal is reached.
bool is_goal_done(TargetSlot goal) {
    return goal_of(goal) < 1 || progress_of(goal) >= goal_of(goal);
}

// The layers k crossed by a drop from `before` to `after`, the highest first, at most 5.
std::vector<int> crossed_down(int before, int after) {
    std::vector<int> layers;
    for (int k = std::min(5, before); k >= std::max(1, after + 1); --k)
        layers.push_back(k);
    return layers;
}

bool has_fly_target(int row, int col) {
    const LevelModel* model = g->level_model;
    if (!model || !model->is_inside(row, col)) return false;
    const GridPos to = model->fly_to[row][col];
    return to.row >= 0 && to.col >= 0 && to.is_inside(model->row_count, model->column_count);
}

std::string numbered_frame(const std::string& stem, int number) {
    return stem + std::to_string(number) + ".png";
}

} // namespace

void BoardEffects::of_play_effect_clearing(GridPos cell_pos, const BoardCell& before,
                                           const BoardCell& after, const ClearRecord& record) {
    calls.add("of_play_effect_clearing", square_text(cell_pos));
    if (record.delay < kImmediate) {
        of_play_effect_clearing_post(cell_pos, before, after, record);
        return;
    }
    if (!board) return;
    board->of_run_later(record.delay, [this, cell_pos, before, after, record] {
        of_play_effect_clearing_post(cell_pos, before, after, record);
    });
}

void BoardEffects::of_play_effect_clearing_post(GridPos cell_pos, const BoardCell& before,
                                                const BoardCell& after, const ClearRecord& record) {
    const int row = cell_pos.row, col = cell_pos.col;
    clear_layers(row, col, before, after);
    clear_stone(row, col, before, after);
    if (before.kind == BoardCell::KIND_CHOCOLATE &&
        after.chocolate_layers < before.chocolate_layers) {
        if (before.chocolate_layers == 2)
            of_play_particle_other(row, col, "particle_chocolate2.png", 2);
        if (after.chocolate_layers == 0 && goal_of(TargetSlot::target_chocolate) < 1)
            of_play_particle_other(row, col, "particle_chocolate1.png", 2);
        g->play_sound("qvk_sound/sound_clear_chocolate.mp3");
    }
    clear_blocker(row, col, before, after);
    clear_bigstone(row, col, before, after);
    clear_piece(row, col, before, after, record);
    const bool goods =
        before.kind == BoardCell::KIND_GOODS_12 || before.kind == BoardCell::KIND_GOODS_13;
    if (goods && after.kind < 0) g->play_sound("qvk_sound/sound_clear_fruit.mp3");
}

// Jelly, lock, moving oil and oil.
void BoardEffects::clear_layers(int row, int col, const BoardCell& before, const BoardCell& after) {
    if (before.jelly >= 1) {
        if (after.jelly > 0 && after.jelly < before.jelly)
            of_play_particle_other(row, col, "particle_jelly2.png", 1);
        else if (after.jelly <= 0)
            of_play_particle_other(row, col, "particle_jelly1.png", 1);
        g->play_sound("qvk_sound/sound_clear_jelly.mp3");
    }
    if (before.lock >= 1 && after.lock < before.lock) {
        if (before.lock > 2) of_play_particle_other(row, col, "particle_lock3.png", 1);
        if (before.lock > 1) of_play_particle_other(row, col, "particle_lock2.png", 1);
        if (after.lock < 1 && is_goal_done(TargetSlot::target_lock))
            of_play_particle_other(row, col, "particle_lock1.png", 1);
        g->play_sound(kLockSound);
    }
    if (before.moveoil >= 1 && after.moveoil < before.moveoil) {
        of_play_particle_other(row, col, "particle_moveoil1.png", 2);
        g->play_sound(kLockSound);
    }
    if (before.oil >= 1 && !has_fly_target(row, col) && after.oil < before.oil) {
        if (before.oil > 1) of_play_particle_other(row, col, "particle_oil2.png", 1);
        if (after.oil < 1 && is_goal_done(TargetSlot::target_oil))
            of_play_particle_other(row, col, "particle_oil1.png", 1);
        g->play_sound("qvk_sound/sound_clear_oil.mp3");
    }
}

// Movable stones, by their type.
void BoardEffects::clear_stone(int row, int col, const BoardCell& before, const BoardCell& after) {
    if (before.kind != BoardCell::KIND_STONE || after.stone_layers >= before.stone_layers) return;
    switch (before.stone_type) {
    case BoardCell::STONE_MOVE:
        of_play_move_stone_clear_spine(row, col);
        g->play_sound(kMoveStoneSound);
        break;
    case BoardCell::STONE_HARD_MOVE:
        for (int k : crossed_down(before.stone_layers, after.stone_layers))
            of_play_particle_other(row, col, numbered_frame("particle_hard_move_stone", k), 2);
        g->play_sound(kMoveStoneSound);
        break;
    case BoardCell::STONE_MOVE_STATIC:
        for (int k : crossed_down(before.stone_layers, after.stone_layers)) {
            of_play_particle_other(row, col, numbered_frame("particle_move_static_stone", k), 1);
            g->play_sound(k == 5 ? kLockSound : k >= 3 ? kStoneOilSound : kStoneSound);
        }
        if (after.stone_layers < 1 && goal_of(TargetSlot::target_move_static_stone) <
                                          progress_of(TargetSlot::target_move_static_stone))
            of_play_throw("target_move_static_stone.png", row, col);
        break;
    default: // ghosts and bottles show nothing here
        break;
    }
}

// Blockers: stones, oil stones, hard stones, stone groups, fireflies and mushrooms.
void BoardEffects::clear_blocker(int row, int col, const BoardCell& before,
                                 const BoardCell& after) {
    if (before.kind != BoardCell::KIND_BLOCKER || after.hp >= before.hp) return;
    std::string sound = kStoneSound;
    const int sub = before.sub_kind;
    if (sub == BoardCell::BLOCKER_OIL_STONE && goal_of(TargetSlot::target_stone_1) <= 0) {
        of_play_particle_other(row, col, "particle_stone_oil.png", 1);
        sound = kStoneOilSound;
    }
    if (sub == BoardCell::BLOCKER_STONE && before.obstacle_color == -1)
        for (int k : crossed_down(before.hp, after.hp)) {
            of_play_particle_other(row, col, numbered_frame("particle_stone", k), 1);
            if (k == 1) sound = "qvk_sound/sound_collect_stone1_duck.mp3";
        }
    if (sub == BoardCell::BLOCKER_STONE && before.obstacle_color >= 0 && before.obstacle_color <= 5)
        for (int k = 1; k <= 5; ++k)
            if (before.hp >= k && after.hp < k)
                of_play_particle_other(row, col,
                                       "particle_stone_color" +
                                           std::to_string(before.obstacle_color) + "_" +
                                           std::to_string(k) + ".png",
                                       1);
    if (sub == BoardCell::BLOCKER_HARDSTONE && before.hp >= 1 && before.hp <= 5)
        of_play_stone_clear_spine(row, col);
    const bool group_part =
        sub >= BoardCell::BLOCKER_STONE4_FIRST && sub <= BoardCell::BLOCKER_STONE4_LAST;
    if (group_part || before.is_big_stone_part())
        of_play_particle_other(row, col, "particleother_symbol_light.png", 1);
    if (before.is_firefly()) {
        const std::int64_t goal = goal_of(TargetSlot::target_firefly);
        if (goal == 0 || goal < progress_of(TargetSlot::target_firefly))
            of_play_particle_other(row, col, "particle_firefly.png", 1);
        if (after.kind < 0 && board) {
            const plat::Vec2 at = center(row, col);
            PUI::of_create_movie_by_csb_once(
                board->effect_layer, "csb_tandrel/qvk_ui_spine_symbol/symbol_firefly_3_clear.csb",
                9, at.x, at.y, piece_scale());
        }
        g->play_sound("qvk_sound/sound_clear_firefly.mp3");
    }
    if (before.is_mushroom() && (before.hp == 1 || before.hp == 2))
        of_play_particle_other(row, col, numbered_frame("particle_mushroom", before.hp), 2);
    g->play_sound(sound);
}

// A big stone's anchor that lost hit points replays its layout's timeline.
void BoardEffects::clear_bigstone(int row, int col, const BoardCell& before,
                                  const BoardCell& after) {
    if (!before.is_bigstone() || before.bigstone_hp <= 0 || !before.bigstone_anchor) return;
    if (after.bigstone_hp >= before.bigstone_hp) return;
    if (is_on_board(row, col))
        if (plat::Node* stone = board->bigstone_nodes[row][col]) {
            stone->stop_action_by_tag(kBigstoneTag);
            stone->set_position(static_cast<float>(col) * cell(), static_cast<float>(row) * cell());
            const int type =
                before.bigstone_type >= 2 && before.bigstone_type <= 8 ? before.bigstone_type : 1;
            const std::string file = "csb_tandrel/qvk_ui_spine_symbol/bigstone/node_bigstone" +
                                     std::to_string(type) + ".csb";
            if (plat::Timeline* timeline = plat::LayoutLoader::create_timeline(file)) {
                timeline->set_tag(kBigstoneTag);
                stone->run_action(timeline);
                timeline->play(false);
            }
        }
    g->play_sound(kStoneSound);
}

// A colour piece or a colour bomb that left the square.
void BoardEffects::clear_piece(int row, int col, const BoardCell& before, const BoardCell& after,
                               const ClearRecord& record) {
    if (after.kind >= 0) return;
    const int tool = before.tool;
    if (before.kind >= 0 && before.kind <= BoardCell::KIND_COLOR_LAST) {
        const int color = before.kind;
        if (tool == BoardCell::SPECIAL_EGG) {
            of_play_particle_other(row, col, numbered_frame("particle_egg", color), 1);
            g->play_sound(kStoneSound);
        }
        if (tool == BoardCell::SPECIAL_LUCK_EGG) {
            of_play_particle_other(row, col, numbered_frame("particle_luck", color), 2);
            g->play_sound("qvk_sound/sound_clear_luck.mp3");
        } else if (tool == BoardCell::SPECIAL_TIMER_BOMB || tool == BoardCell::SPECIAL_EGG) {
            of_play_particle_other(row, col, numbered_frame("particle_f", color), 2);
            g->play_sound(kStoneSound);
        } else if (tool != BoardCell::SPECIAL_FISH) {
            of_play_movie_box_exp(row, col, color);
        }
        if (tool == BoardCell::SPECIAL_NONE || (tool >= 8 && tool <= 12))
            of_play_phisical_effect(row, col, 0);
    }
    const bool wiped = record.of_has_hit(HIT_WIPE) || record.of_has_hit(HIT_STONE_GROUP);
    if (before.kind == BoardCell::KIND_SPECIAL && tool == BoardCell::SPECIAL_SAME && !wiped &&
        board && board->effect_layer && g->same_tool_skeleton) {
        auto* same = plat::SkeletonNode::create(g->same_tool_skeleton, 1.5f * piece_scale());
        if (!same) return;
        same->set_position(center(row, col));
        same->set_animation(0, "act_trigger", true);
        board->effect_layer->add_child(
            same, 99, "csbnode_effect_same_exp_" + std::to_string(row) + "_" + std::to_string(col));
        same->run_action(plat::act::sequence({plat::act::delay(2), plat::act::remove_self()}));
    }
}
