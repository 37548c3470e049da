#include "host/LevelSimulator.h"
#include "host/ScriptRunner.h"
#include "host/TextFile.h"

#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "platform/runtime/FileUtils.h"
#include "platform/testkit/Harness.h"
#include "scene/LayerGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSource = M3_SOURCE_DIR;

// One run of the host: a fresh platform and game manager, the asset roots (the bundled pack by
// default) and the run's two seeds, as the host program sets them up.
struct HostRun {
    explicit HostRun(unsigned rules = 1, unsigned effects = 1,
                     std::vector<std::string> roots = {kSource + "/assets"}) {
        BrimoManager::of_rebuild_global();
        plat::FileUtils::get().set_search_paths(std::move(roots));
        host::LevelSimulator::seed_streams(rules, effects);
        runner.set_seeds(rules, effects);
    }
    ~HostRun() { BrimoManager::of_rebuild_global(); }

    void run(const std::string& script) {
        std::istringstream in(script);
        runner.run(in);
    }

    plat::testkit::Harness harness;
    std::ostringstream out;
    host::ScriptRunner runner{harness, out, [] {}};
};

std::string golden(const std::string& name) {
    return host::TextFile::read(kSource + "/tests/smoke/" + name).value_or("");
}

// The board hash after three of the bot's moves on level 1.
std::string three_moves(unsigned rules, unsigned effects) {
    HostRun run(rules, effects);
    run.run("game init\ngame start 1\ngame layer\ngame bot first 3\ngame hash\n");
    EXPECT_EQ(run.runner.failed(), 0) << run.out.str();
    const std::string text = run.out.str();
    const std::size_t at = text.rfind("game hash: ");
    return at == std::string::npos ? "" : text.substr(at, 27);
}

TEST(LevelSimulator, AGoldenScriptRunTwiceInOneProcessGivesTheSameRun) {
    struct Case {
        const char* script;
        std::vector<std::string> roots;
    };
    // A pack level, and a fixture level (its level set found before the pack's) that fails.
    const Case cases[] = {
        {"golden_level06.script", {kSource + "/assets"}},
        {"golden_fixture03.script", {kSource + "/tests/smoke/fixture-assets", kSource + "/assets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string script = golden(c.script);
        ASSERT_FALSE(script.empty());
        std::string first;
        for (int pass = 0; pass < 2; ++pass) {
            HostRun run(1, 1, c.roots);
            run.run(script);
            EXPECT_EQ(run.runner.failed(), 0) << run.out.str();
            EXPECT_GT(run.runner.passed(), 10);
            if (pass == 0)
                first = run.out.str();
            else
                EXPECT_EQ(run.out.str(), first);
        }
    }
}

TEST(LevelSimulator, TheRulesSeedChangesTheBoardAndTheEffectsSeedDoesNot) {
    const std::string base = three_moves(1, 1);
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(three_moves(1, 987654), base);
    EXPECT_NE(three_moves(2, 1), base);
}

TEST(LevelSimulator, ABoardForcedBusyTripsTheWatchdogAndDumpsTheBoard) {
    HostRun run;
    run.run("game init\ngame start 1\ngame layer\n");
    LayerGame* layer = host::LevelSimulator::running_layer();
    ASSERT_TRUE(layer && layer->board);
    // The settle step waits while the board is busy; a board that stays busy never settles.
    layer->board->busy = 1;
    run.run("game bot first 1\n");
    const std::string text = run.out.str();
    EXPECT_EQ(run.runner.failed(), 1) << text;
    EXPECT_NE(text.find("result watchdog"), std::string::npos) << text;
    EXPECT_NE(text.find("watchdog: the board did not settle in 120 s"), std::string::npos);
    EXPECT_NE(text.find("last trace lines:"), std::string::npos);
    EXPECT_NE(text.find("== board: 9 rows x 9 columns"), std::string::npos);
    EXPECT_NE(text.find("busy 1"), std::string::npos);
    // Nothing happened in the wait: a step that never returns, not a cascade that goes on.
    EXPECT_NE(text.find("in this wait: 0 clears, 0 tool rounds"), std::string::npos) << text;
    EXPECT_NE(text.find("last event 119."), std::string::npos) << text;
    // The piece sprites as the fall sees them (at rest, falling, waiting) show a stuck fall.
    EXPECT_NE(text.find("sprites:"), std::string::npos);
    // The watchdog stopped the run at its limit, not later.
    EXPECT_LE(run.harness.now() - 1700000000.0, 121.0);
}

TEST(LevelSimulator, TheBotTakesOneContinueThenGivesUp) {
    HostRun run;
    // Level 11 is a time level: with its clock run out the continue is offered; the second
    // time the bot gives up and the level ends failed.
    run.run("game init\ngame start 11\ngame layer\nadvance 92\ngame bot first 1\n"
            "advance 30\ngame bot first\ngame trace\n");
    const std::string text = run.out.str();
    EXPECT_EQ(run.runner.failed(), 0) << text;
    EXPECT_NE(text.find("continue accepted"), std::string::npos) << text;
    EXPECT_NE(text.find("give up"), std::string::npos) << text;
    EXPECT_NE(text.find("game bot: result failed"), std::string::npos) << text;
}

TEST(LevelSimulator, HostLinesRefuseBadWords) {
    HostRun run;
    run.run("game seed\ngame seed x\ngame seed 1 2 3\ngame bot first\ngame hash\n"
            "game init\ngame start 1\ngame bot sideways\ngame bot first -1\ngame gift\n"
            "expect hash 0 1\n");
    EXPECT_EQ(run.runner.failed(), 9) << run.out.str();
}

} // namespace
