#pragma once

#include <string>
#include <vector>

// The fuzz entries: one per kind of outside input, each handing the bytes to the entry point
// the game itself calls on that input and checking what the parser promises about its result.
// The libFuzzer programs and the regression replay of the normal tests run the same entries.
namespace fuzz {

struct Target {
    const char* name;
    void (*run)(const std::string& bytes);
};

const std::vector<Target>& all_targets();
// Null for an unknown name.
const Target* find_target(const std::string& name);

// A broken promise of a parser: prints the message and aborts, so the fuzzer keeps the input
// as a crash and a replay of it fails.
void check(bool holds, const char* what);
// The same for two texts that must be equal; the message shows where they part.
void check_same(const std::string& first, const std::string& second, const char* what);

} // namespace fuzz
