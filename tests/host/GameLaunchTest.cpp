#include "host/GameLaunch.h"

#include "core/BrimoManager.h"
#include "core/GameApp.h"
#include "host/ScriptRunner.h"
#include "platform/runtime/FileUtils.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// One run of the host from launch to level 1's board (a new player goes there straight from
// the loading scene), with the seed; what the run printed from the board on.
std::string level_one_board(unsigned seed) {
    plat::testkit::Harness harness;
    BrimoManager::of_rebuild_global();
    plat::FileUtils::get().set_search_paths({std::string(M3_SOURCE_DIR) + "/assets"});
    std::ostringstream out;
    host::ScriptRunner runner(harness, out, [seed] { host::GameLaunch::of_launch(seed, seed); });
    std::istringstream script("file _qqq_vvv_kkk_ccc_ddd_0695 true\nadvance 1\n"
                              "click button_play\nadvance 1.4\nexpect shown layer_game_current\n"
                              "game board\n");
    runner.run(script);
    runner.finish();
    GameApp::drop();
    EXPECT_EQ(runner.failed(), 0) << out.str();
    const std::string text = out.str();
    const auto board = text.find("game board");
    return board == std::string::npos ? "" : text.substr(board);
}

TEST(GameLaunch, OneSeedGivesOneLevelOneBoardAndAnotherSeedAnother) {
    const std::string first = level_one_board(5);
    ASSERT_NE(first, "");
    EXPECT_EQ(level_one_board(5), first);
    EXPECT_NE(level_one_board(6), first);
}

} // namespace
