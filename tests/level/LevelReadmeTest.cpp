#include "board/rules/MatchRules.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"
#include "level/LevelModelDump.h"
#include "level/LevelTargets.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text of the fenced block of level/README.md whose fence names `kind`; "" when missing.
std::string readme_block(const std::string& kind) {
    std::ifstream in(std::string(M3_SOURCE_DIR) + "/level/README.md", std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string fence = "```" + kind + "\n";
    const std::size_t from = page.find(fence);
    if (from == std::string::npos) return "";
    const std::size_t start = from + fence.size();
    const std::size_t end = page.find("```", start);
    return end == std::string::npos ? "" : page.substr(start, end - start);
}

class LevelReadmeTest : public testsupport::SaveDirTest {};

// The level authors' page shows a complete level and what level_dump prints for it: both
// come from the page itself, so the page cannot drift from the loader.
TEST_F(LevelReadmeTest, TheExampleLevelLoadsAndPrintsAsThePageShows) {
    const std::string text = readme_block("level-text");
    const std::string shown = readme_block("level-dump");
    ASSERT_GT(text.size(), 20u);
    ASSERT_FALSE(shown.empty());
    RandomSource::seed(1); // level_dump's default seed
    LevelModel model(text);
    std::ostringstream printed;
    LevelModelDump::of_write(printed, "example.cd", model);
    EXPECT_EQ(printed.str(), shown);
    std::string appended = "before\n";
    LevelModelDump::of_append(appended, "example.cd", model);
    EXPECT_EQ(appended, "before\n" + shown);

    LevelTargets targets(text);
    model.of_fill_level_targets(text, targets);
    std::vector<std::pair<std::string, std::int64_t>> goals;
    for (const TargetItem& item : targets.of_shown_target_list())
        goals.emplace_back(item.picture, *item.goal);
    EXPECT_EQ(goals, (std::vector<std::pair<std::string, std::int64_t>>{{"jelly1.png", 8},
                                                                        {"f1.png", 8}}));
    EXPECT_FALSE(model.match_rules->is_have_match());
    EXPECT_FALSE(model.match_rules->of_get_hint_move().empty());
}

} // namespace
