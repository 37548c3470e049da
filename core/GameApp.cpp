/*
 * Starts the game from the platform's callbacks and stops its loop and music while it is in the
 * background. The start hook creates the single application object, and the launch callback
 * prepares the stage and runs the home scene. On return to the foreground, a level that is running
 * is paused, except in the few cases checked there.
 */
#include "core/GameApp.h"

#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "menus/LayerHome.h"
#include "platform/content/Audio.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/View.h"
#include "progress/PlayerProfile.h"
#include "scene/LayerGame.h"

#include <memory>

namespace {

constexpr const char* kAppSetting = "config/apple_setting";
constexpr const char* kLevelLayerName = "layer_game_current";

// The holder is created on first use, so it is ready however early the start hook runs.
std::unique_ptr<GameApp>& kept_app() {
    static std::unique_ptr<GameApp> app;
    return app;
}

// The level layer of the running scene, when a level is what runs.
LayerGame* running_level_layer() {
    plat::Stage& stage = plat::Stage::get();
    plat::Scene* scene = stage.running_scene();
    // With a scene switch pending, the running scene is about to be replaced, so its level is not
    // reported.
    if (!scene || stage.is_switch_pending()) return nullptr;
    return dynamic_cast<LayerGame*>(scene->child_by_name(kLevelLayerName));
}

} // namespace

GameApp* GameApp::start_hook() {
    plat::Log::get().write(kLogTag, "start hook: a new application object");
    // Emptied first, because a plain assignment would construct the new object while the old one
    // still exists and delete the old one afterwards.
    kept_app().reset();
    kept_app() = std::make_unique<GameApp>();
    return kept_app().get();
}

void GameApp::drop() {
    kept_app().reset();
}

GameApp* GameApp::kept() {
    return kept_app().get();
}

void GameApp::init_context_attributes() {
    plat::View::set_context_attributes({8, 8, 8, 8, 24, 8});
}

int GameApp::of_read_spine_set(const std::string& settings) {
    const std::string value = PF::key_format(settings, "use_which_spine");
    // The length is tested first, so an empty value never reaches value[0]. "2" gives 2, while
    // "12", "0" and "4" give 0.
    if (value.size() != 1 || value[0] < '1' || value[0] > '3') return 0;
    return value[0] - '0';
}

bool GameApp::on_launch_finished() {
    plat::Stage& stage = plat::Stage::get();
    // A view that is already set is kept.
    if (!stage.view()) stage.set_view(plat::View::create(kViewTitle));
    stage.set_projection(plat::Stage::Projection::two_d);
    stage.set_frame_interval(1.0 / 60);
    // Set before the home scene is created, so that the scene can already read it.
    g->use_which_spine = of_read_spine_set(PF::read_asset_string(kAppSetting));
    stage.scheduler().set_time_scale(1.0f);
    stage.run_with_scene(LayerHome::createScene());
    return true;
}

void GameApp::on_enter_background() {
    plat::Stage::get().stop_loop();
    plat::Audio::get().pause_music();
}

void GameApp::on_enter_foreground() {
    plat::Stage::get().start_loop();
    if (g->music_on) plat::Audio::get().resume_music();
    LayerGame* layer = running_level_layer();
    if (!layer) return;
    // A level is left running while the profile's video state is anything but none, and likewise
    // when it has no board or the board's once_gift flag is set for this turn.
    if (g->player_profile && g->player_profile->video_state != VideoState::none) return;
    if (!layer->board || layer->board->once_per_turn[GameBoard::once_gift]) return;
    layer->do_pause();
}
