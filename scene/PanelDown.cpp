/*
 * Runs the lower panel of a level: it binds the layout's nodes to boosters, pause, charge bubble
 * and gift-box video, and turns clicks into calls on the board and the layer. Construction does
 * the binding, and later calls refresh the views from the shared manager's profile and charge
 * counts. A gift-box video is followed by a timed poll of the profile's video state, which ends in
 * a reward or in the button being offered again. The role's skeleton is made by a separate call,
 * and until that has succeeded the role's acts do nothing.
 */
#include "scene/PanelDown.h"

#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PUI.h"
#include "level/LevelModel.h"
#include "platform/content/BitmapLabel.h"
#include "platform/content/Button.h"
#include "platform/content/SkeletonNode.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "progress/PlayerProfile.h"
#include "progress/RoleClothes.h"
#include "scene/LayerGame.h"

#include <cstdio>

namespace {

constexpr std::array<const char*, 3> kBoosters = {"hammer", "bomb", "same"};
constexpr const char* kVideoBox = "button_video_box_gaming";
constexpr const char* kVideoPlacement = "n_video_gaming_box";
constexpr const char* kChargeBone = "bone_progress_number_pos";

// Returns a reference, so clearing the result clears the level model's own field. Without a level
// model it refers to a shared empty string, which lets callers read and clear it without a check.
std::string& forced_booster() {
    static std::string none;
    return g->level_model ? g->level_model->helping_magic_gaming : none;
}

BoosterItem* booster(const std::string& name) {
    return g->player_profile ? g->player_profile->of_get_magic(name) : nullptr;
}

// A missing node, or one that is not a widget, gets no listener and raises no error, since the
// cast then gives null.
void on_click(plat::Node* node, std::function<void()> fn) {
    if (auto* widget = dynamic_cast<plat::Widget*>(node))
        widget->add_click_listener([fn = std::move(fn)](plat::Widget*) { fn(); });
}

std::string printed(const char* format, int a, int b) {
    char text[48];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

// of_init stops early when the layout has no lower panel, so the count views are refreshed here as
// well.
PanelDown::PanelDown(LayerGame* layer) : layer_game(layer) {
    of_init();
    of_refresh();
    calls.clear(); // the record keeps what others call
}

int PanelDown::of_charge_need(int level) {
    if (level <= 100) return 35;
    return level <= 500 ? 30 : 28;
}

// The need is cut into six equal steps, and a value exactly on a step's end stays in the lower
// state. For a need of 35 a step is about 5.83, so 5 gives state 0, 6 gives 1, 30 to 34 give 5,
// and 35 or more gives 6.
int PanelDown::of_charge_state(int have, int need) {
    if (have >= need) return 6;
    const double step = need / 6.0;
    for (int s = 0; s < 5; ++s)
        if (have <= step * (s + 1)) return s;
    return 5;
}

// An unknown role falls back to 0, so the result is always a valid index into the three-entry
// charge arrays.
int PanelDown::of_role_index() {
    const int role = g->role_clothes ? g->role_clothes->of_get_role() : 0;
    return role == 1 || role == 2 ? role : 0;
}

void PanelDown::of_init() {
    panel_node = layer_game ? layer_game->find("node_panel_down") : nullptr;
    if (!panel_node) return;
    of_init_boosters();
    on_click(panel_node->find("button_gaming_set"), [this] { on_pause(); });
    of_refresh();
    of_init_charge();
    of_init_video_box();
}

void PanelDown::of_init_boosters() {
    // Widgets and display modes are set for all the boosters before any icon view is updated. A
    // booster whose node is missing from the layout is skipped when the clicks are bound.
    for (const char* name : kBoosters)
        if (BoosterItem* item = booster(name)) {
            item->widget = panel_node->find(std::string("node_magic_") + name);
            item->display_mode = 1;
        }
    for (const char* name : kBoosters)
        if (BoosterItem* item = booster(name)) item->of_update_icon_view();
    for (const char* name : kBoosters) {
        BoosterItem* item = booster(name);
        if (!item || !item->widget) continue;
        on_click(item->widget->find("button_magic_for_touch"),
                 [this, magic = std::string(name)] { on_magic(magic); });
    }
}

void PanelDown::of_init_charge() {
    charge_container = panel_node->find("node_role_charge_container");
    if (charge_container) {
        // Of the seven charge sprites, 0 to 6, just the first is left visible, and then the whole
        // container is hidden; the bubble skeleton below shows the charge instead.
        for (int i = 0; i <= 6; ++i)
            PUI::of_find_by_name_set_visible(charge_container,
                                             "spr_role_charge_" + std::to_string(i), i == 0);
        charge_container->set_visible(false);
    }
    const int role = g->role_clothes ? g->role_clothes->of_get_role() : 0;
    const char* color = role == 0 ? "blue" : role == 1 ? "red" : "yellow";
    const std::string base = std::string("spine/ui/bubble_") + color;
    plat::Node* holder = panel_node->find("node_charge_spine");
    if (!holder) return;
    holder->remove_all_children(true);
    charge_spine = plat::SkeletonNode::create(base + ".skel", base + ".atlas", 1.0f);
    if (!charge_spine) return;
    charge_spine->set_animation(0, "act_0_idle", true);
    charge_bone = charge_spine->find_bone(kChargeBone);
    holder->add_child(charge_spine);
    // The format uses one number, so the final 0 is ignored. The text starts at "0/35" for a level
    // up to 100.
    charge_label = plat::BitmapLabel::create(printed("0/%d", of_charge_need(g->current_level), 0),
                                             "number/fnt_brown.fnt");
    if (!charge_label) return;
    // As a child of the skeleton the label shares its coordinates, so a bone position can be used
    // directly as the label's position.
    charge_spine->add_child(charge_label);
    of_place_charge_label();
}

void PanelDown::of_init_video_box() {
    plat::Node* button = panel_node->find(kVideoBox);
    if (!button) return;
    on_click(button, [this] { on_video_box(); });
    // The button starts disabled and its gift-box movie hidden; nothing in this method turns them
    // on.
    if (auto* widget = dynamic_cast<plat::Widget*>(button)) widget->set_enabled(false);
    plat::Node* parent = button->find("node_spine_parent");
    if (!parent) return;
    if (plat::Node* movie = PUI::of_create_movie_by_csb_repeatforever(
            parent, "csb_tandrel/qvk_ui_giftbox/play_giftbox.csb", 0, 0, 0, 0.48f))
        movie->set_name("csb_lihe_panel_down");
    parent->set_visible(false);
}

plat::Node* PanelDown::of_video_button() const {
    return panel_node ? panel_node->find(kVideoBox) : nullptr;
}

void PanelDown::of_refresh() {
    calls.add("of_refresh");
    for (const char* name : kBoosters)
        if (BoosterItem* item = booster(name)) item->of_update_count_view();
}

// Handles a booster click: it cancels a selected booster, opens the shop for an empty one, or else
// makes it the single selected one. While the level forces a booster, clicks on other boosters are
// ignored, the can_pause check is skipped and a selected booster cannot be cancelled.
void PanelDown::on_magic(const std::string& name) {
    GameBoard* board = layer_game ? layer_game->board : nullptr;
    if (!board || board->locked) return;
    std::string& forced = forced_booster();
    if (forced.empty() && !layer_game->can_pause()) return;
    if (!forced.empty() && name != forced) return;
    g->play_sound(PUI::kButtonClickSound);
    BoosterItem* item = booster(name);
    if (!item) return;
    if (item->selected && forced.empty()) {
        item->selected = false;
        board->selected.clear();
        board->of_magic_cancel();
        of_refresh();
        return;
    }
    // With none left, the booster's name is put in hand_over before the shop opens, and the
    // layer's input is turned off. The forced booster is dropped too, so the level no longer
    // insists on one the player does not have.
    if (item->count < 1) {
        g->hand_over = name;
        layer_game->input_on = 0;
        layer_game->of_open_booster_shop();
        forced.clear();
        board->of_help_hide();
        return;
    }
    const bool forced_now = !forced.empty();
    // Every booster is deselected before the clicked one is selected, which keeps at most one of
    // the three selected.
    for (const char* other : kBoosters)
        if (BoosterItem* each = booster(other)) each->selected = false;
    item->selected = true;
    of_refresh();
    if (forced_now) board->of_help_hide();
}

void PanelDown::on_pause() {
    if (layer_game) layer_game->do_pause();
}

void PanelDown::on_video_box() {
    // The button is disabled first so that a second click cannot start another video and a second
    // poll. The counter is reset for each wait.
    if (auto* button = dynamic_cast<plat::Widget*>(of_video_button())) button->set_enabled(false);
    if (layer_game && layer_game->board) layer_game->board->gift_box_ready = 0;
    g->of_video_play(kVideoPlacement);
    video_polls = 0;
    of_video_box_wait();
}

void PanelDown::of_video_box_wait() {
    if (!g->player_profile) return;
    VideoState& state = g->player_profile->video_state;
    ++video_polls;
    // The first read happens at once and the rest 0.1 s apart, so a video still playing at read
    // 600, after about 60 seconds, is treated as ended without reward.
    if (state == VideoState::playing && video_polls < kVideoPollCap && panel_node) {
        panel_node->run_action(plat::act::call_after(0.1f, [this] { of_video_box_wait(); }));
        return;
    }
    if (state == VideoState::rewarded) {
        // state is a reference into the profile. Resetting it before the reward is given means
        // that a later read cannot grant the same video twice.
        state = VideoState::none;
        of_video_rewarded();
        return;
    }
    state = VideoState::none;
    plat::Node* button = of_video_button();
    PUI::of_node_set_visible(button, g->of_video_can_play(kVideoPlacement));
    if (auto* widget = dynamic_cast<plat::Widget*>(button)) widget->set_enabled(true);
}

void PanelDown::of_video_rewarded() {
    GameBoard* board = layer_game ? layer_game->board : nullptr;
    if (!board) return;
    // On a board already passed the reward is coins, since there is no more play to help. They are
    // credited and saved here, and hand_over carries the same amount as text for the award dialog,
    // so the two 100s must change together.
    if (board->passed) {
        g->player_profile->money1 += 100;
        g->player_profile->of_save();
        g->hand_over = "ONLY_SHOW:coin_big,100";
        layer_game->of_open_award_show();
        PUI::of_node_set_visible(of_video_button(), false);
        return;
    }
    // On a board still in play the gift is marked as used for the turn, and the clear runs just
    // when the board is not locked.
    board->once_per_turn[GameBoard::once_gift] = 1;
    if (!board->locked) board->do_clear(0);
    if (g->tracker) g->tracker->of_add_magic_used("ad_gaming_box_tool");
}

void PanelDown::of_init_role_spine() {
    plat::Node* role = panel_node ? panel_node->find("node_role") : nullptr;
    if (!role) return;
    role->remove_all_children(true);
    plat::Node* scene = plat::Stage::get().running_scene();
    plat::Node* gaming = scene ? scene->find("panel_up_node_gaming") : nullptr;
    plat::Node* ui = gaming ? gaming->find("node_ui_gaming") : nullptr;
    plat::Node* container = ui ? ui->find("node_role_container") : nullptr;
    if (!container || !container->parent()) return;
    container->remove_all_children(true);
    // A node's position is in its parent's space, so the origin of node_role goes to world
    // coordinates and then into the space of the container's parent. The role therefore stands at
    // the lower panel's spot although it hangs under the upper panel's tree.
    container->set_position(
        container->parent()->convert_to_node_space(role->convert_to_world_space({0, 0})));
    const int who = g->role_clothes ? g->role_clothes->of_get_role() : 0;
    plat::SkeletonNode* skeleton =
        plat::SkeletonNode::create(BrimoManager::get_role_spine_binary_file(who),
                                   BrimoManager::get_role_spine_atlas_file(who), 1.0f);
    if (!skeleton) return;
    skeleton->set_scale(0.22f);
    skeleton->set_position(0, 30);
    skeleton->set_animation(0, "act_idle", true);
    container->add_child(skeleton);
    BrimoManager::change_role_spine_skin(skeleton, who,
                                         g->role_clothes ? g->role_clothes->of_get_clothes() : 0);
    role_spine = skeleton;
}

void PanelDown::update(float) {
    if (panel_node) of_place_charge_label();
}

void PanelDown::of_place_charge_label() {
    if (!charge_spine || !charge_label) return;
    // Asked every frame: by the bone's number once found; a missing bone by name, so that each
    // frame notes the miss.
    const auto bone = charge_bone >= 0 ? charge_spine->bone_position(charge_bone)
                                       : charge_spine->bone_position(kChargeBone);
    // When the bone has no position this frame the label stays where it was.
    if (bone) charge_label->set_position(bone->x, bone->y - 20);
}

void PanelDown::of_refresh_charge() {
    const auto index = static_cast<std::size_t>(of_role_index());
    const int have = g->role_charges[index];
    const int need = of_charge_need(g->current_level);
    // The record's text is the label's: "have/need".
    std::string count = std::to_string(have) + "/" + std::to_string(need);
    calls.add("of_refresh_charge", count);
    // The shown counts start at -1, so a first count of 0 still differs and is drawn. Later calls
    // with an unchanged count are noted in the record but restart no animation.
    if (have == shown_charges[index]) return;
    if (charge_spine) {
        // With 12 of 35 the state is 2: "act_1_to_2" plays once if the skeleton has it, then
        // "act_2_idle" loops. State 0 has no step leading to it, so its idle is set directly.
        const int s = of_charge_state(have, need);
        if (s == 0) {
            charge_spine->set_animation(0, "act_0_idle", true);
        } else {
            // Named for every change of the charge, so without a formatted print.
            const std::string step = "act_" + std::to_string(s - 1) + "_to_" + std::to_string(s);
            if (charge_spine->has_animation(step)) charge_spine->set_animation(0, step, false);
            charge_spine->add_animation(0, "act_" + std::to_string(s) + "_idle", true);
        }
    }
    if (!charge_label) return;
    charge_label->set_text(count);
    for (std::size_t i = 0; i < shown_charges.size(); ++i)
        shown_charges[i] = g->role_charges[i];
}

void PanelDown::of_play_act_list(const std::vector<std::string>& acts) {
    // The time is stamped before the other checks, so a call that passes the wait but plays
    // nothing still holds back the next one.
    if (!GameBoard::of_waited(last_act_time, 2)) return;
    last_act_time = GameBoard::of_now();
    GameBoard* board = layer_game ? layer_game->board : nullptr;
    if ((board && board->passed) || acts.empty() || !role_spine) return;
    if (acts.size() == 1) {
        role_spine->set_animation(0, acts.front(), true);
        return;
    }
    // The first act replaces whatever is playing, middle acts are queued once each and the last
    // one loops. {"act_happy", "act_idle"} has no middle act, so the loop below is skipped; a
    // single act loops by itself.
    role_spine->set_animation(0, acts.front(), false);
    for (std::size_t i = 1; i + 1 < acts.size(); ++i)
        role_spine->add_animation(0, acts[i], false);
    role_spine->add_animation(0, acts.back(), true);
}

void PanelDown::of_play_role_happy_idle() {
    calls.add("of_play_role_happy_idle");
    of_play_act_list({"act_happy", "act_idle"});
}

void PanelDown::of_play_role_happy() {
    calls.add("of_play_role_happy");
    of_play_act_list({"act_happy"});
}

void PanelDown::of_play_role_happy_then_idle() {
    calls.add("of_play_role_happy_then_idle");
    of_play_act_list({"act_happy", "act_idle"});
}

void PanelDown::of_play_role_sad() {
    calls.add("of_play_role_sad");
    of_play_act_list({"act_sad_start", "act_sad_loop"});
}

void PanelDown::of_play_role_think() {
    calls.add("of_play_role_think");
    of_play_act_list({"act_think", "act_idle"});
}
