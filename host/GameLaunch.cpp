#include "host/GameLaunch.h"

#include "core/GameApp.h"
#include "core/RandomSource.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Stage.h"

namespace host {

void GameLaunch::of_launch(unsigned seed) {
    GameApp::start_hook()->launch();
    plat::Stage::get().apply_pending_scene();
    RandomSource::seed(seed);
    plat::Random::seed(seed);
}

} // namespace host
