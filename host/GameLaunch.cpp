/*
 * Launches the application, runs its pending scene, then seeds both streams and the platform's
 * draw last, so draws taken during start-up cannot shift the run.
 */
#include "host/GameLaunch.h"

#include "core/GameApp.h"
#include "host/LevelSimulator.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Stage.h"

namespace host {

void GameLaunch::of_launch(unsigned rules_seed, unsigned effects_seed) {
    GameApp::start_hook()->launch();
    plat::Stage::get().apply_pending_scene();
    LevelSimulator::seed_streams(rules_seed, effects_seed);
    plat::Random::seed(rules_seed);
}

} // namespace host
