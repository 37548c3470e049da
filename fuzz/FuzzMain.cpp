// The libFuzzer program: M3_FUZZ_TARGET names the entry that every input goes to.
#include "fuzz/FuzzTarget.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Set once in LLVMFuzzerInitialize, which libFuzzer calls before the first input. The process
// exits there when no target matches, so LLVMFuzzerTestOneInput uses the pointer without testing
// it.
const fuzz::Target* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("M3_FUZZ_TARGET");
    // An unset variable becomes an empty name, which matches no table entry and so ends in the
    // usage list.
    chosen = fuzz::find_target(name ? name : "");
    if (chosen) return 0;
    std::fprintf(stderr, "set M3_FUZZ_TARGET to one of:");
    for (const fuzz::Target& target : fuzz::all_targets())
        std::fprintf(stderr, " %s", target.name);
    std::fprintf(stderr, "\n");
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
