#include "fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The files under the folder of the source tree, each with its bytes; none when it is missing.
std::vector<std::pair<std::string, std::string>> inputs_in(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> inputs;
    const fs::path dir = fs::path(M3_SOURCE_DIR) / folder;
    if (!fs::is_directory(dir)) return inputs;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.emplace_back(entry.path().filename().string(),
                            std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class FuzzReplayTest : public ::testing::TestWithParam<fuzz::Target> {};

// Every input a fuzz run found a fault with, and every seed, through the same entry as the fuzz
// program: a fault that comes back aborts with the entry's message or a sanitizer report.
TEST_P(FuzzReplayTest, KeptInputsRunClean) {
    const std::string name = GetParam().name;
    for (const char* folder : {"fuzz/regressions/", "fuzz/seeds/"}) {
        for (const auto& [file, bytes] : inputs_in(folder + name)) {
            SCOPED_TRACE(folder + name + "/" + file);
            GetParam().run(bytes);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(fuzz::all_targets()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuzzTargetsTest, EveryTargetHasADictionaryAndNamesAreUnique) {
    std::set<std::string> names;
    for (const fuzz::Target& target : fuzz::all_targets()) {
        EXPECT_TRUE(names.insert(target.name).second) << target.name;
        EXPECT_TRUE(fs::exists(fs::path(M3_SOURCE_DIR) / "fuzz/dict" /
                               (std::string(target.name) + ".dict")))
            << target.name;
        EXPECT_EQ(fuzz::find_target(target.name), &target);
    }
    EXPECT_EQ(fuzz::find_target("no such target"), nullptr);
}

} // namespace
