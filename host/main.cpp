// The headless host: runs the app on the platform layer with the scripted Java side and plays
// a script of commands against it (see host/README.md).
#include "core/GameApp.h"
#include "host/DemoApp.h"
#include "host/GameLaunch.h"
#include "host/HostOptions.h"
#include "host/LevelSimulator.h"
#include "host/ScriptRunner.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// The writable directory and the epoch are set before the summary line, which prints both back as
// the files and the harness now hold them.
void set_up(plat::testkit::Harness& harness, const host::HostOptions& options) {
    auto& files = plat::FileUtils::get();
    files.set_search_paths(options.asset_roots);
    if (!options.writable_dir.empty()) {
        // With an error code the call does not throw. A failure is dropped and the path is set all
        // the same.
        std::error_code ignored;
        std::filesystem::create_directories(options.writable_dir, ignored);
        files.set_writable_dir(options.writable_dir);
    }
    if (options.epoch) harness.set_epoch(*options.epoch);
    host::LevelSimulator::seed_streams(options.seed, options.effects_seed.value_or(options.seed));
    plat::Log::get().set_echo(true);
    // Fixed notation keeps a large epoch out of exponent form. The default is restored because the
    // runner writes to the same stream.
    std::cout << "m3_host: size " << options.width << "x" << options.height << ", writable "
              << files.writable_dir() << ", epoch " << std::fixed << harness.now()
              << std::defaultfloat << ", seed " << options.seed << ", effects seed "
              << options.effects_seed.value_or(options.seed) << '\n';
}

// The app's launch: the demo's, or the game's through its start hook.
std::function<void()> launcher(const host::HostOptions& options,
                               std::unique_ptr<host::DemoApp>& demo) {
    // The launch runs later, from the runner, so demo is captured by reference and must outlive
    // the returned function.
    if (options.demo)
        return [&demo] {
            demo = std::make_unique<host::DemoApp>();
            demo->launch();
            // The first scene runs at once, so that a script sees it before its first frame.
            plat::Stage::get().apply_pending_scene();
        };
    // Both seeds are copied, so this hook does not depend on options staying alive. Without an
    // effects seed both streams use the main one.
    return [rules = options.seed, effects = options.effects_seed.value_or(options.seed)] {
        host::GameLaunch::of_launch(rules, effects);
    };
}

} // namespace

// Exits with 0 when no script line failed or help was asked for, 1 when some line failed, and 2
// when the options or the script could not be read.
int main(int argc, char** argv) {
    std::string error;
    const auto options = host::HostOptions::parse({argv + 1, argv + argc}, error);
    if (!options || options->help) {
        if (!options) std::cerr << "m3_host: " << error << '\n';
        std::cerr << host::HostOptions::usage();
        return options ? 0 : 2;
    }
    // Read before the harness is built, so an unreadable script stops the run before anything
    // starts.
    const auto text = options->script_text();
    if (!text) {
        std::cerr << "m3_host: cannot read " << options->script_path << '\n';
        return 2;
    }
    plat::testkit::Harness harness(
        {static_cast<float>(options->width), static_cast<float>(options->height)});
    set_up(harness, *options);
    // Declared before the runner, which holds a launcher that refers to it, so it is destroyed
    // after the runner.
    std::unique_ptr<host::DemoApp> demo;
    const unsigned effects_seed = options->effects_seed.value_or(options->seed);
    host::ScriptRunner runner(harness, std::cout, launcher(*options, demo));
    runner.set_seeds(options->seed, effects_seed);
    std::istringstream script(*text);
    runner.run(script);
    runner.finish();
    // Dropped by hand while the harness still exists, not left to the end of the program.
    GameApp::drop();
    return runner.failed() == 0 ? 0 : 1;
}
