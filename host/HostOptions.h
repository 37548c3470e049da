#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// The host's command line.
struct HostOptions {
    std::vector<std::string> asset_roots;
    std::string writable_dir; // empty: a fresh temporary directory, removed at the end
    int width = 1080;
    int height = 1920;
    std::optional<double> epoch; // wall-clock seconds at start; the platform's default if unset
    unsigned seed = 1;
    std::string script_path;        // "-" reads the script from standard input
    std::vector<std::string> lines; // script lines given with -e, run after the script file
    bool help = false;

    // None with `error` set for an unknown option, a missing or malformed value.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* usage();
};

} // namespace host
