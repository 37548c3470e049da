/*
 * Starts the demo scene on the shared stage, and halts or restarts the frame loop together with
 * the music as the application leaves and regains the foreground.
 */
#include "host/DemoApp.h"

#include "host/DemoScene.h"
#include "platform/content/Audio.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/View.h"

namespace host {

bool DemoApp::on_launch_finished() {
    plat::Stage& stage = plat::Stage::get();
    // A view that is already set is kept.
    if (!stage.view()) stage.set_view(plat::View::create("m3 demo"));
    stage.set_frame_interval(plat::Stage::kDefaultFrameInterval);
    stage.run_with_scene(DemoScene::create());
    return true;
}

void DemoApp::on_enter_background() {
    plat::Stage::get().stop_loop();
    plat::Audio::get().pause_music();
}

void DemoApp::on_enter_foreground() {
    plat::Stage::get().start_loop();
    plat::Audio::get().resume_music();
}

} // namespace host
