// The headless host: runs the app on the platform layer with the scripted Java side and plays
// a script of commands against it (see host/README.md).
#include "core/RandomSource.h"
#include "host/DemoApp.h"
#include "host/HostOptions.h"
#include "host/ScriptRunner.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/testkit/Harness.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// What the host runs when no script is given: a few seconds of the app, then its scene.
constexpr const char* default_script = "advance 3\ndump\n";

void set_up(plat::testkit::Harness& harness, const host::HostOptions& options) {
    auto& files = plat::FileUtils::get();
    files.set_search_paths(options.asset_roots);
    if (!options.writable_dir.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(options.writable_dir, ignored);
        files.set_writable_dir(options.writable_dir);
    }
    if (options.epoch) harness.set_epoch(*options.epoch);
    RandomSource::seed(options.seed);
    plat::Log::get().set_echo(true);
    std::cout << "m3_host: size " << options.width << "x" << options.height << ", writable "
              << files.writable_dir() << ", epoch " << std::fixed << harness.now()
              << std::defaultfloat << ", seed " << options.seed << '\n';
}

// The script's text: the file (or standard input), then the -e lines; none when the file
// cannot be read.
std::unique_ptr<std::istream> open_script(const host::HostOptions& options) {
    std::string text;
    if (options.script_path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else if (!options.script_path.empty()) {
        std::ifstream in(options.script_path, std::ios::binary);
        if (!in) return nullptr;
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const auto& line : options.lines)
        text += "\n" + line;
    if (options.script_path.empty() && options.lines.empty()) text = default_script;
    return std::make_unique<std::istringstream>(text);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = host::HostOptions::parse({argv + 1, argv + argc}, error);
    if (!options || options->help) {
        if (!options) std::cerr << "m3_host: " << error << '\n';
        std::cerr << host::HostOptions::usage();
        return options ? 0 : 2;
    }
    const auto script = open_script(*options);
    if (!script) {
        std::cerr << "m3_host: cannot read " << options->script_path << '\n';
        return 2;
    }
    plat::testkit::Harness harness(
        {static_cast<float>(options->width), static_cast<float>(options->height)});
    set_up(harness, *options);
    // Until the game provides its start hook, the demo stands in for it.
    host::DemoApp app;
    // The first scene runs at once, so that a script sees it before its first frame.
    host::ScriptRunner runner(harness, std::cout, [&app] {
        app.launch();
        plat::Stage::get().apply_pending_scene();
    });
    runner.run(*script);
    runner.finish();
    return runner.failed() == 0 ? 0 : 1;
}
