#include "host/LevelSimulator.h"
#include "host/ScriptRunner.h"
#include "host/TextFile.h"
#include "host/TurnInvariants.h"

#include "board/rules/MatchRules.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "platform/runtime/FileUtils.h"
#include "platform/testkit/Harness.h"
#include "scene/LayerGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kSource = M3_SOURCE_DIR;
// The fixture levels' root, searched before the bundled pack.
const std::vector<std::string> kFixtureRoots = {kSource + "/tests/smoke/fixture-assets",
                                                kSource + "/assets"};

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
        {"golden_fixture03.script", kFixtureRoots},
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

// The shuffle rule compares the contents as a multiset: contents moved between squares pass,
// one changed content is caught.
TEST(TurnInvariants, AShuffleMayMoveTheContentsButNotChangeThem) {
    HostRun run;
    run.run("game init\ngame start 1\ngame layer\n");
    LayerGame* layer = host::LevelSimulator::running_layer();
    ASSERT_TRUE(layer && layer->board && g->level_model);
    GameBoard& board = *layer->board;
    auto& cells = g->level_model->cells;
    host::TurnInvariants checks;
    board.locked = 1;
    checks.of_reset(board, true);
    EXPECT_EQ(checks.of_check_frame(board, false), "");
    std::swap(cells[0][0]->kind, cells[4][4]->kind);
    std::swap(cells[0][1]->kind, cells[8][8]->kind);
    ++board.shuffle_tries;
    EXPECT_EQ(checks.of_check_frame(board, false), "");
    cells[0][0]->kind = cells[0][0]->kind == 0 ? 1 : 0;
    ++board.shuffle_tries;
    EXPECT_EQ(checks.of_check_frame(board, false), "a shuffle changed the contents");
    board.locked = 0;
}

TEST(LevelSimulator, TheBotTakesOneContinueThenGivesUp) {
    // The fixture level of three moves for a goal out of reach: the continue is offered when
    // the moves run out; the second time the bot gives up and the level ends failed.
    HostRun run(1, 1, kFixtureRoots);
    run.run("game init\ngame start 3\ngame layer\ngame bot first\ngame trace\n");
    const std::string text = run.out.str();
    EXPECT_EQ(run.runner.failed(), 0) << text;
    const std::size_t accepted = text.find("continue accepted");
    ASSERT_NE(accepted, std::string::npos) << text;
    EXPECT_EQ(text.find("continue accepted", accepted + 1), std::string::npos) << text;
    EXPECT_NE(text.find("give up"), std::string::npos) << text;
    EXPECT_NE(text.find("game bot: result failed"), std::string::npos) << text;
}

// The fall's waits count whole frames alike whenever the level started: the same level and
// seed give the same board after other numbers of frames before it.
TEST(LevelSimulator, APlayDoesNotDependOnWhenTheLevelStarted) {
    std::string first;
    for (int frames : {1, 10, 13}) {
        SCOPED_TRACE(frames);
        HostRun run(3, 3, kFixtureRoots);
        run.run("game init\nstep " + std::to_string(frames) +
                "\ngame seed 3\ngame start 2\ngame layer\ngame bot random 3\ngame hash\n");
        EXPECT_EQ(run.runner.failed(), 0) << run.out.str();
        const std::string text = run.out.str();
        const std::size_t at = text.rfind("game hash: ");
        ASSERT_NE(at, std::string::npos) << text;
        if (first.empty()) first = text.substr(at);
        EXPECT_EQ(text.substr(at), first);
    }
}

// A board that ends one turn twice, or a turn-ending event the board never answers, fails
// the bot's line with the rule, the frame of the wait and the board dump.
TEST(LevelSimulator, AnEndOfTurnCheckDoubledOrMissingFailsTheLine) {
    struct Case {
        const char* name;
        const char* before;
        std::function<void(GameBoard&)> fault;
        const char* after;
        const char* rule;
    };
    const std::vector<Case> cases = {
        {"a second check while the level start's first clear runs", "",
         [](GameBoard& b) { b.of_run_later(0.1f, [&b] { b.do_turn_end_check(); }); },
         "game bot first 1\n", "invariant: two end-of-turn checks for one turn-ending event"},
        {"a gift whose clear is dropped", "game bot first 1\n",
         [](GameBoard& b) { b.same_pending = 1; }, "game gift\ngame bot first 1\n",
         "invariant: a turn-ending event without its end-of-turn check (settled at frame 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostRun run;
        run.run(std::string("game init\ngame start 1\ngame layer\n") + c.before);
        LayerGame* layer = host::LevelSimulator::running_layer();
        ASSERT_TRUE(layer && layer->board);
        c.fault(*layer->board);
        run.run(c.after);
        const std::string text = run.out.str();
        EXPECT_EQ(run.runner.failed(), 1) << text;
        EXPECT_NE(text.find("result invariant"), std::string::npos) << text;
        EXPECT_NE(text.find(c.rule), std::string::npos) << text;
        EXPECT_NE(text.find(" of the wait)"), std::string::npos) << text;
        EXPECT_NE(text.find("== board: 9 rows x 9 columns"), std::string::npos) << text;
    }
}

// The game's own turn-ending events pass the exact rule: a gift on an unlocked board starts a
// turn of its own, one on a locked board joins the running turn, and a move a finger made
// outside the bot is counted from the moves used.
TEST(LevelSimulator, EventsOfHostLinesEndOneTurnEach) {
    struct Case {
        const char* before;
        std::function<void()> act;
        const char* said;
    };
    const auto swipe_hint = [] {
        const std::vector<GridPos> hint = g->level_model->match_rules->of_get_hint_move();
        ASSERT_FALSE(hint.empty());
        const GridPos a = hint.front(), b = hint.back();
        const std::int64_t used = g->moves_used;
        host::LevelSimulator::touch_square(*host::LevelSimulator::running_layer()->board, a,
                                           static_cast<float>(b.col - a.col),
                                           static_cast<float>(b.row - a.row), !(a == b));
        ASSERT_EQ(g->moves_used, used + 1);
    };
    const std::vector<Case> cases = {
        {"game bot first 1\ngame gift\n", nullptr, "game gift: the board clears"},
        {"game gift\n", nullptr, "game gift: dropped at the next settle"},
        {"game bot first 1\n", swipe_hint, "game bot: result playing, 1 moves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        HostRun run;
        run.run(std::string("game init\ngame start 1\ngame layer\n") + c.before);
        if (c.act) c.act();
        run.run("game bot first 1\n");
        EXPECT_EQ(run.runner.failed(), 0) << run.out.str();
        EXPECT_NE(run.out.str().find(c.said), std::string::npos) << run.out.str();
    }
}

// A board left with no move shuffles after its end-of-turn check; the shuffle that clears
// ends in one check more, and the ledger takes it as its own turn-ending event.
TEST(LevelSimulator, ADeadBoardShufflesAndEndsItsTurnOnceMore) {
    HostRun run;
    run.run("game init\ngame start 6\ngame layer\ngame bot first 1\n");
    ASSERT_EQ(run.runner.failed(), 0) << run.out.str();
    LevelModel& model = *g->level_model;
    // Four colours in pairs of rows, shifted by one every second pair: no run, no square of
    // four, and no swap that makes either.
    std::vector<int> colours;
    for (const auto& line : model.cells)
        for (const auto& cell : line)
            if (cell->of_get_color() >= 0 &&
                std::find(colours.begin(), colours.end(), cell->kind) == colours.end())
                colours.push_back(cell->kind);
    ASSERT_GE(colours.size(), 4u);
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            BoardCell& cell = *model.cells[row][col];
            if (cell.of_get_color() < 0) continue;
            cell.kind = colours[static_cast<std::size_t>((2 * col + row / 2) % 4)];
            cell.tool = BoardCell::SPECIAL_NONE;
        }
    ASSERT_TRUE(model.match_rules->of_get_hint_move().empty());
    GameBoard& board = *host::LevelSimulator::running_layer()->board;
    host::LevelSimulator sim(run.harness);
    ASSERT_TRUE(sim.attach());
    sim.on_turn_event("a clear of the dead board");
    board.do_clear(0);
    EXPECT_TRUE(sim.wait_settled()) << sim.error();
    const auto has = [&](const std::string& what) {
        for (const std::string& line : sim.trace())
            if (line.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("shuffle 1"));
    EXPECT_TRUE(has("end of turn 4"));
    EXPECT_FALSE(has("end of turn 5"));
    EXPECT_EQ(sim.moves().size(), 0u);
}

// Across a frame that only advanced the fall the contents are the same multiset, plus what the
// spawners made: a piece lost, changed or made from nothing breaks the rule.
TEST(TurnInvariants, AFallStepKeepsTheContentsPlusTheSpawnedPieces) {
    struct Case {
        const char* name;
        std::function<void(GameBoard&, BoardCell& top, BoardCell& below)> step;
        const char* rule; // "" when the step keeps the rule
    };
    const auto move = [](GameBoard&, BoardCell& top, BoardCell& below) {
        BoardCell::of_copy_dynamic(&below, &top);
        below.of_clear_content();
    };
    const auto copy = [](GameBoard&, BoardCell& top, BoardCell& below) {
        BoardCell::of_copy_dynamic(&below, &top);
    };
    const std::vector<Case> cases = {
        {"a piece moves to the empty square", move, ""},
        {"a spawner fills the empty square",
         [&](GameBoard& b, BoardCell& top, BoardCell& below) {
             copy(b, top, below);
             ++b.refills;
         },
         ""},
        {"a piece fills the empty square from nothing", copy,
         "a fall step made 1 pieces, 0 of them from spawners"},
        {"a piece is lost",
         [](GameBoard&, BoardCell&, BoardCell& below) { below.of_clear_content(); },
         "a fall step lost or changed a piece"},
        {"a piece changes colour",
         [](GameBoard&, BoardCell&, BoardCell& below) { below.kind = (below.kind + 1) % 4; },
         "a fall step lost or changed a piece"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostRun run;
        run.run("game init\ngame start 1\ngame layer\ngame bot first 1\n");
        ASSERT_EQ(run.runner.failed(), 0) << run.out.str();
        GameBoard& board = *host::LevelSimulator::running_layer()->board;
        LevelModel& model = *g->level_model;
        // The top square of column 0 emptied while the fall runs.
        BoardCell& top = *model.cells[model.row_count - 1][0];
        BoardCell& below = *model.cells[model.row_count - 2][0];
        ASSERT_TRUE(top.of_clear_content());
        board.falling = 1;
        host::TurnInvariants invariants;
        invariants.of_reset(board, true);
        c.step(board, top, below);
        const std::string broken = invariants.of_check_frame(board, false);
        EXPECT_EQ(broken.substr(0, std::string(c.rule).size()), c.rule) << broken;
        EXPECT_EQ(broken.empty(), std::string(c.rule).empty()) << broken;
    }
}

TEST(LevelSimulator, HostLinesRefuseBadWords) {
    HostRun run;
    run.run("game seed\ngame seed x\ngame seed 1 2 3\ngame bot first\ngame hash\n"
            "game init\ngame start 1\ngame bot sideways\ngame bot first -1\ngame gift\n"
            "expect hash 0 1\n");
    EXPECT_EQ(run.runner.failed(), 9) << run.out.str();
}

} // namespace
