// A selected pair of squares becomes a move: refused by its swap class (the pieces go and come
// back), or played with the move's bookkeeping, the special pair's effect and its clear.
#include "board/rules/MatchRules.h"
#include "board/rules/ToolAction.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"
#include "scene/PanelDown.h"
#include "scene/PanelUp.h"

#include <cmath>

namespace {

constexpr float kRefusedUnlock = 0.5f;
constexpr float kSwapTime = 0.18f;
constexpr float kPlainDelay = 0.3f;
constexpr float kFishMarkerHide = 0.4f; // longer effects hide new fish markers until they end
constexpr int kSadMovesLeft = 4;
constexpr const char* kEffects = "csb_tandrel/qvk_effect_2021/";
constexpr const char* kSoundBombLine = "qvk_sound/sound_tool_bomb_line_start.mp3";
constexpr const char* kSoundToolTool = "qvk_sound/sound_tool_tool_light.mp3";

// The effect of a special pair: its movie (x variant; the y variant ends "_y.csb"), scale
// factor, shake delay (0 for none), sound and the delay of the clear.
struct PairEffect {
    const char* movie;
    bool at_midpoint;
    float scale;
    float shake;
    const char* sound;
    float delay;
};

const PairEffect* pair_effect(int swap_class) {
    // The entries are static, so the returned pointer stays valid after the call. Classes without
    // an entry give null, which the caller turns into the plain delay.
    static const PairEffect same_same{"eff_same_double1_bomb", true, 1.5f, 0, kSoundBombLine, 2.0f};
    static const PairEffect bomb_line{"eff_bomb_line", false, 1.5f, 1.8f, kSoundBombLine, 2.0f};
    static const PairEffect tool_tool{"eff_tool_tool", false, 1.0f, 0.8f, kSoundToolTool, 0.8f};
    switch (swap_class) {
    case SWAP_SAME_SAME:
        return &same_same;
    case SWAP_BOMB_BOMB:
    case SWAP_LINE_BOMB:
        return &bomb_line;
    case SWAP_LINE_LINE:
    case SWAP_FISH_LINE:
    case SWAP_FISH_BOMB:
    case SWAP_FISH_FISH:
        return &tool_tool;
    default:
        return nullptr;
    }
}

// Hides the named child of a movie and puts a sprite of the picture at its place.
void replace_child(plat::Node* movie, const char* name, const std::string& picture) {
    plat::Node* child = movie->find(name);
    if (!child) return;
    child->set_visible(false);
    if (picture.size() <= 4 || !child->parent()) return;
    const plat::Vec2 at = child->position();
    PUI::of_create_sprite_by_position_frame(child->parent(), picture, at.x, at.y, 0);
}

} // namespace

// Squares that are not neighbours, or have a bar between them, only drop the selection, with no
// animation and no move spent. A tapped special skips that test, since it may arrive as the same
// square twice, at distance 0. The squares are passed by value, so clearing selected further down
// does not disturb them.
void GameBoard::of_play_swap(GridPos a, GridPos b, bool tap_special) {
    of_remove_touch_light();
    LevelModel& model = *g->level_model;
    MatchRules& rules = *model.match_rules;
    // Row and column distances are added, so a diagonal pair gives 2 and counts as apart.
    const bool apart = std::abs(a.row - b.row) + std::abs(a.col - b.col) != 1;
    if (!tap_special && (apart || rules.of_exists_bar(a.row, a.col, b.row, b.col)))
        return of_drop_selection();
    if (!model.cells[a.row][a.col]->can_touch() || !model.cells[b.row][b.col]->can_touch())
        return of_drop_selection();
    const SwapClass swap_class = rules.of_get_action(a.row, a.col, b.row, b.col);
    if (swap_class != SWAP_NONE) return of_play_move(a, b, swap_class, tap_special);
    // The refused swap is only played, never applied to the model here. The lock keeps touches out
    // until do_unlock runs half a second later.
    locked = 1;
    effects->of_play_exchange_without_do(a, b);
    of_run_later(kRefusedUnlock, [this] { do_unlock(); });
    of_drop_selection();
}

void GameBoard::of_reset_turn_counters() const {
    LevelTargets& targets = *g->level_targets;
    for (TargetSlot slot : {TargetSlot::chain_count, TargetSlot::combo_count,
                            TargetSlot::cleared_count, TargetSlot::turn_score})
        targets.of_set(slot, 0);
}

// Settles what belongs to the move itself before any clearing: it locks the board, spends the
// move, empties the per-turn state and exchanges the pieces. It must run first in of_play_move, as
// the counters it zeroes are for the turn now starting.
void GameBoard::of_move_bookkeeping(GridPos a, GridPos b, int swap_class, bool tap_special) {
    if (swap_class != SWAP_ORDINARY)
        if (PanelUp* up = of_panel_up()) up->of_play_role_smile_clap();
    once_per_turn = {};
    locked = 1;
    selected.clear();
    special_pairs = 0;
    move_made = 1;
    for (std::int32_t& counter : chocolate_counters)
        ++counter;
    ++g->moves_used;
    // Stops at zero: 5 becomes 4, 1 becomes 0 and 0 stays 0. The sad reaction comes exactly when 4
    // is reached, and only on levels with a move total.
    g->moves_left = g->moves_left < 1 ? 0 : g->moves_left - 1;
    if (g->moves_total > 0 && g->moves_left == kSadMovesLeft)
        if (PanelDown* down = of_panel_down()) down->of_play_role_sad();
    of_reset_turn_counters();
    LevelModel& model = *g->level_model;
    // Empties a wipe left from an earlier turn, so that it cannot run again as part of this one.
    if (model.same_same_action) {
        model.same_same_action->kind = TOOL_NONE;
        model.same_same_action->wipe_cells.clear();
    }
    // A tapped special fires where it stands, so nothing changes squares.
    if (!tap_special) do_exchange(a, b, kSwapTime);
    LevelTargets& targets = *g->level_targets;
    targets.of_set(TargetSlot::swap_count, targets.of_get(TargetSlot::swap_count) + 1);
}

// Order matters here. The effect reads the special pictures from the cells, so it comes before the
// rules' do_clear works on them. Its delay then times both the fish markers and the board's own
// do_clear, which lets the movie finish first.
void GameBoard::of_play_move(GridPos a, GridPos b, int swap_class, bool tap_special) {
    of_move_bookkeeping(a, b, swap_class, tap_special);
    LevelModel& model = *g->level_model;
    LevelTargets& targets = *g->level_targets;
    const float delay = play_big_tool_effect(a, b, swap_class);
    model.match_rules->do_clear(a, b, static_cast<SwapClass>(swap_class));
    targets.of_cal_big(swap_class);
    const std::vector<std::string> pictures = targets.of_get_target_play_imgs_big(swap_class);
    if (PanelUp* up = of_panel_up(); up && !pictures.empty())
        up->of_play_target_add(pictures, b.row, b.col);
    model.do_lotus_new_round();
    // These two sprites are rebuilt after the rules' do_clear, so they show what the cells hold by
    // then.
    if (swap_class == SWAP_SAME_BOMB) {
        of_init_symbol_single(a.row, a.col);
        of_init_symbol_single(b.row, b.col);
    }
    of_show_fish_markers(delay);
    model.match_rules->do_reset_broken_wind();
    of_reset_wind_all();
    for (std::int32_t& age : model.wind_list)
        ++age;
    model.do_add_spawn_step();
    of_help_hide();
    // A played move gives the shuffle its full five tries again.
    shuffle_tries = 0;
    of_run_later(delay, [this, swap_class] { do_clear(swap_class); });
}

// Fish without aims or markers are passed over. A plain move's 0.3 s is under the 0.4 s threshold,
// so its markers show at once, while a delay of 0.8 s or 2 s hides them until the effect is over.
void GameBoard::of_show_fish_markers(float delay) {
    for (ToolAction& tool : g->level_model->tool_actions) {
        if (!tool.is_fish_tool() || tool.fish_aims.empty() || !tool.markers.empty()) continue;
        effects->of_create_fish_active(tool);
        if (delay <= kFishMarkerHide) continue;
        for (plat::Node* marker : tool.markers) {
            if (!marker) continue;
            marker->set_visible(false);
            marker->run_action(plat::act::sequence({plat::act::delay(delay), plat::act::show()}));
        }
    }
}

// Returns how long the board must wait before clearing. Classes without a pair movie still get the
// happy reaction when they are not ordinary, but wait only the plain 0.3 s.
float GameBoard::play_big_tool_effect(GridPos a, GridPos b, int swap_class) {
    if (swap_class != SWAP_ORDINARY)
        if (PanelDown* down = of_panel_down()) down->of_play_role_happy_then_idle();
    const LevelModel& model = *g->level_model;
    if (!model.is_inside(a.row, a.col) || !model.is_inside(b.row, b.col)) return kPlainDelay;
    const PairEffect* effect = pair_effect(swap_class);
    if (!effect) return kPlainDelay;
    // The two sprites are hidden, not removed, so the grid still holds them while the movie plays
    // over their squares.
    for (const GridPos& p : {a, b})
        if (PieceSprite* piece = piece_sprites[p.row][p.col]) piece->set_visible(false);
    const plat::Vec2 ca = of_cell_center(a.row, a.col), cb = of_cell_center(b.row, b.col);
    // At the midpoint, centres (100, 200) and (180, 200) give (140, 200). Other movies play on the
    // second square.
    const plat::Vec2 at =
        effect->at_midpoint ? plat::Vec2{(ca.x + cb.x) / 2, (ca.y + cb.y) / 2} : cb;
    // Squares in one row take the x variant, and so does a special tapped in place, because its
    // two squares are equal.
    const std::string movie =
        std::string(kEffects) + effect->movie + (a.row == b.row ? "_x.csb" : "_y.csb");
    // Without an effect layer only the movie is lost. Shake, sound and delay still apply, so the
    // timing of the move does not change.
    if (effect_layer)
        if (plat::Node* node = PUI::of_create_movie_by_csb_once(effect_layer, movie, 9, at.x, at.y,
                                                                piece_scale[0] * effect->scale))
            of_movie_pictures(node, a, b, swap_class);
    if (effect->shake > 0) play_panel_shake(effect->shake);
    g->play_sound(effect->sound);
    return effect->delay;
}

// The special pictures of the two squares in the pair's movie.
void GameBoard::of_movie_pictures(plat::Node* movie, GridPos a, GridPos b, int swap_class) const {
    const LevelModel& model = *g->level_model;
    std::string pa = model.cells[a.row][a.col]->of_get_tool_tex();
    std::string pb = model.cells[b.row][b.col]->of_get_tool_tex();
    // One missing picture drops both, so a movie never shows one replaced piece beside an empty
    // place.
    if (pa.size() <= 4 || pb.size() <= 4) pa.clear(), pb.clear();
    if (swap_class == SWAP_BOMB_BOMB || swap_class == SWAP_LINE_BOMB) {
        if (pa.find("bomb") != std::string::npos) std::swap(pa, pb);
        replace_child(movie, "symbol_effect_bomb1", pa);
        replace_child(movie, "symbol_effect_bomb2", pa);
        replace_child(movie, "symbol_effect_line", pb);
        return;
    }
    if (swap_class == SWAP_SAME_SAME) return;
    replace_child(movie, "effect_tool_demo1", pa);
    replace_child(movie, "effect_tool_demo2", pb);
}
