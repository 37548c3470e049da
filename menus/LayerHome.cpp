/*
 * Builds the home page and preloads the game's assets behind a loading bar. Init fills two queues,
 * and each preload step takes one entry and schedules the next step; once both are empty the
 * skeletons load and `init_post` makes the page usable. The logo runs on a delay of its own, and
 * the privacy check happens on entering, so neither waits for the preload.
 */
#include "menus/LayerHome.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PFJava.h"
#include "core/PUI.h"
#include "menus/DialogExitGame.h"
#include "menus/DialogPrivacyPolicy.h"
#include "menus/LoadingScene.h"
#include "platform/content/Audio.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/LoadingBar.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "progress/TaskRewardBook.h"

#include <algorithm>

namespace {

constexpr const char* kLogoSkeleton = "spine/logo.skel";
constexpr const char* kLogoAtlas = "spine/logo.atlas";
constexpr float kLogoScale = 0.8f;

} // namespace

plat::Scene* LayerHome::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (LayerHome* layer = create()) scene->add_child(layer);
    return scene;
}

bool LayerHome::init() {
    if (!plat::Layer::init()) return false;
    // Must come before the layout, which uses the manager's UI scale.
    g->of_init();
    layout_root = PUI::of_create_dialog_without_animation(this, kLayoutFile, 1, g->ui_scale);
    // Both buttons stay hidden until `init_post` shows them and adds their listeners.
    PUI::of_find_by_name_set_visible(this, "button_policy_homepage", false);
    PUI::of_find_by_name_set_visible(this, "button_play", false);
    of_set_bar(0);
    of_read_preload_list();
    run_action(plat::act::call_after(kLogoDelay, [this] { init_logo(); }));
    BrimoManager::of_pub_cal_date_used(0);
    if (g->tracker) g->tracker->page = "home";
    return true;
}

void LayerHome::of_set_bar(float percent) {
    if (auto* bar = dynamic_cast<plat::LoadingBar*>(find("loadingbar_percent")))
        bar->set_percent(percent);
}

// Returning to the run loop between steps lets the bar be drawn; one long loop over the queues
// would hold up the page until the end.
void LayerHome::of_after_step(void (LayerHome::*next)()) {
    run_action(plat::act::call_after(kStepDelay, [this, next] { (this->*next)(); }));
}

void LayerHome::of_read_preload_list() {
    for (const std::string& name : BrimoManager::of_read_preload_names("sound"))
        pending_sounds.push_back(kSoundFolder + name);
    for (const std::string& name : BrimoManager::of_read_preload_names("pic"))
        pending_pictures.push_back(name);
    // The totals are fixed before the first step, because the queues shrink and the bar needs the
    // original size.
    sound_total = static_cast<std::int64_t>(pending_sounds.size());
    picture_total = static_cast<std::int64_t>(pending_pictures.size());
    of_preload_step();
}

// Sounds go first, then pictures. The bar is set before the load, so it counts finished entries
// only: with 3 sounds and 1 picture the calls show 0, 25, 50, 75 and 100, and the call at 100
// loads the skeletons. With empty lists the division is skipped, the bar stays at 0 and the
// skeletons load in the first call.
void LayerHome::of_preload_step() {
    const std::int64_t total = sound_total + picture_total;
    if (total > 0) {
        // A double, so that the percentage is not cut by integer division.
        const auto left = static_cast<double>(pending_sounds.size() + pending_pictures.size());
        of_set_bar(static_cast<float>(std::min(100.0, (total - left) * 100.0 / total)));
    }
    if (!pending_sounds.empty()) {
        plat::Audio::get().preload_effect(pending_sounds.front());
        // Popped only after the load, which is given a reference to the front entry.
        pending_sounds.pop_front();
        return of_after_step(&LayerHome::of_preload_step);
    }
    if (!pending_pictures.empty()) {
        BrimoManager::of_preload_sheet(pending_pictures.front());
        pending_pictures.pop_front();
        return of_after_step(&LayerHome::of_preload_step);
    }
    g->of_preload_skeletons();
    of_after_step(&LayerHome::of_finish_preload);
}

void LayerHome::of_finish_preload() {
    init_post();
}

void LayerHome::init_logo() {
    plat::Node* holder = find("node_logo_spine");
    if (!holder) return;
    plat::SkeletonNode* logo = plat::SkeletonNode::create(kLogoSkeleton, kLogoAtlas, 1);
    if (!logo) return;
    logo->set_animation(0, "act_home", false);
    // Queued on the same track, so the loop begins when the opening animation, played once, has
    // ended.
    logo->add_animation(0, "act_home_loop", true);
    logo->set_scale(kLogoScale);
    holder->add_child(logo);
}

// The layout was created without its animation, so its timeline is made here and plays frames 20
// to 44 once. The key handler is also added only now, so this page's back key does not open the
// exit dialog during the preload.
void LayerHome::init_post() {
    if (layout_root) {
        if (plat::Timeline* timeline = plat::LayoutLoader::create_timeline(kLayoutFile)) {
            layout_root->run_action(timeline);
            timeline->play(kReadyFirstFrame, kReadyLastFrame, false);
        }
    }
    g->of_load_stage_model("001");
    PUI::of_find_by_name_set_visible(this, "sprite_loading_frame", false);
    PUI::of_find_by_name_set_visible(this, "button_play", true);
    PUI::of_find_by_name_set_visible(this, "button_policy_homepage", true);
    if (auto* play = dynamic_cast<plat::Button*>(find("button_play")))
        play->add_click_listener([this](plat::Widget* sender) { on_play(sender); });
    if (auto* debug = dynamic_cast<plat::Button*>(find("button_set_unlock_count_30")))
        debug->add_click_listener([this](plat::Widget*) { on_debug_tap(); });
    if (auto* policy = dynamic_cast<plat::Button*>(find("button_policy_homepage")))
        policy->add_click_listener([this](plat::Widget*) { on_policy(); });
    plat::KeyHandler* keys = plat::KeyHandler::create();
    keys->on_released = [this](int code, plat::KeyEvent& event) { onKey(code, event); };
    add_key_handler(keys);
    if (g->music_on) plat::Audio::get().play_music(kMenuMusic, true);
    g->of_track_function("event_home");
}

void LayerHome::on_play(plat::Node* sender) {
    auto* button = dynamic_cast<plat::Button*>(sender);
    // A disabled button has opened the loading scene already.
    if (!button || !button->is_enabled()) return;
    button->set_enabled(false);
    if (plat::Scene* loading = LoadingScene::create()) plat::Stage::get().replace_scene(loading);
    g->of_track_function("n_event_home_play_button");
}

// The test is for equality, so the unlock happens at tap 30 alone, not at 29 or 31, and counting
// stops at the largest value instead of overflowing. Without the developer switch a tap does
// nothing.
void LayerHome::on_debug_tap() {
#ifdef M3_DEVELOPER_SWITCHES
    if (tap_count == INT32_MAX) return;
    if (++tap_count == kUnlockTaps) g->of_set_developer_unlock();
#endif
}

void LayerHome::on_policy() {
    PFJava::of_call_static_void("of_policy_show");
}

void LayerHome::onKey(int code, plat::KeyEvent& event) {
    DialogExitGame::of_on_back_key(this, code, event);
}

void LayerHome::on_enter() {
    plat::Layer::on_enter();
    // No task book counts as 0 wins. With nothing recorded as shown, 0 or 1 wins opens the notice
    // and 2 does not. The notice writes its record as it opens, so entering the page again does
    // not open another.
    const int wins = g->task_book ? g->task_book->of_get_win_count() : 0;
    if (wins > kPrivacyMostWins || !PF::read_string(DialogPrivacyPolicy::kShownFile).empty())
        return;
    DialogPrivacyPolicy::make(this, kDialogZ, nullptr);
}

// From here down the static functions use no page state: each passes its arguments to
// `LevelAuthoring` and hands back what it returns, so a change in behaviour belongs there.
void LayerHome::of_create_new_screen_data_encode_level(std::string& text) {
    LevelAuthoring::of_create_new_screen_data_encode_level(text);
}

void LayerHome::of_create_new_screen_data_encode_level_addline(std::string& text,
                                                               const std::string& tag) {
    LevelAuthoring::of_create_new_screen_data_encode_level_addline(text, tag);
}

LevelAuthoring::Writes LayerHome::of_convert_all_levels() {
    return LevelAuthoring::of_convert_all_levels();
}

LevelAuthoring::Writes LayerHome::of_save_new_level_order() {
    return LevelAuthoring::of_save_new_level_order();
}

LevelAuthoring::Writes LayerHome::of_save_level_feature_report() {
    return LevelAuthoring::of_save_level_feature_report();
}

void LayerHome::of_get_data_add_string(std::string& list, const std::string& item) {
    LevelAuthoring::of_get_data_add_string(list, item);
}

void LayerHome::of_test_big_home_map(plat::Node* parent) {
    LevelAuthoring::of_test_big_home_map(parent);
}
