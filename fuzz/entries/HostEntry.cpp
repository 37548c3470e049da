#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "host/ScriptLine.h"
#include "host/ScriptRunner.h"

#include <sstream>

namespace fuzz {

// Host script lines: split into words, where the printed form of the words splits back into
// the same words; then the whole text run as a script, with a launch that starts nothing.
void run_script_line(const std::string& bytes) {
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        std::string error;
        const auto words = host::ScriptLine::split(line, error);
        check(words.has_value() == error.empty(), "a line splits or says why not");
        if (!words) continue;
        std::string again_error;
        const auto again = host::ScriptLine::split(host::ScriptLine::joined(*words), again_error);
        check(again && *again == *words, "printed words split back into the same words");
    }
    FuzzWorld world;
    std::ostringstream out;
    host::ScriptRunner runner(world.harness(), out, [] {});
    std::istringstream script(bytes);
    runner.run(script);
    runner.finish();
}

} // namespace fuzz
