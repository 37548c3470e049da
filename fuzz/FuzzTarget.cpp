/*
 * Maps target names to their entry functions, finds one by a linear search, and ends the process
 * when a check fails. A text comparison prints its excerpt first and then fails through the same
 * check, so both kinds of failure end in one abort.
 */
#include "fuzz/FuzzTarget.h"

#include "fuzz/FuzzEntries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

const std::vector<Target>& all_targets() {
    // Built on the first call and kept until exit, so the pointers find_target returns into it
    // stay valid.
    static const std::vector<Target> targets = {
        {"key_record", run_key_record},
        {"level", run_level},
        {"tile_map", run_tile_map},
        {"stage", run_stage},
        {"plist", run_plist},
        {"layout", run_layout},
        {"skeleton", run_skeleton},
        {"particle", run_particle},
        {"profile", run_profile},
        {"saved_record", run_saved_record},
        {"script_line", run_script_line},
        {"java_message", run_java_message},
        {"task_table", run_task_table},
    };
    return targets;
}

const Target* find_target(const std::string& name) {
    for (const Target& target : all_targets())
        if (name == target.name) return &target;
    return nullptr;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void check_same(const std::string& first, const std::string& second, const char* what) {
    if (first == second) return;
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    // The excerpt starts up to 40 characters before the difference: at 100 it begins at 60, at 10
    // it begins at 0. It cannot pass the end of the shorter text, where substr would throw.
    const std::size_t from = at > 40 ? at - 40 : 0;
    std::fprintf(stderr, "first:  ...%s...\nsecond: ...%s...\n", first.substr(from, 120).c_str(),
                 second.substr(from, 120).c_str());
    check(false, what);
}

} // namespace fuzz
