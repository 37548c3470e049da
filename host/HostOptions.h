#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// The host's command line.
struct HostOptions {
    // The latest wall clock a run may start at, 9999-12-31 23:59:59 UTC: far enough for any
    // date the game deals in, and whole seconds stay exact.
    static constexpr double kLatestEpoch = 253'402'300'799.0;

    std::vector<std::string> asset_roots;
    std::string writable_dir; // empty: a fresh temporary directory, removed at the end
    int width = 1080;
    int height = 1920;
    std::optional<double> epoch; // wall-clock seconds at start; the platform's default if unset
    unsigned seed = 1;           // the rules' stream
    std::optional<unsigned> effects_seed; // the effects' stream; `seed` when unset
    std::string script_path;              // "-" reads the script from standard input
    std::vector<std::string> lines;       // script lines given with -e, run after the script file
    bool help = false;
    bool demo = false; // the platform's demo scene instead of the game

    // None with `error` set for an unknown option, a missing or malformed value.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* usage();

    // The script to run: the file (or standard input), then the -e lines, each on a line of
    // its own, so that every line keeps its number; a few seconds and a dump of the scene
    // when neither is given; none when the file cannot be read.
    std::optional<std::string> script_text() const;
};

} // namespace host
