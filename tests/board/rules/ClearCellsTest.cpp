/*
 * Drives single steps of the clear phase: a test writes hits into the clear records, calls
 * clear_cells once and looks at the cells, the queued tools, the counters, the panel calls and the
 * sounds. Queued tools are only checked as entries and not carried out. The table tests restart
 * and open a full board for each case, so nothing carries over. Where an outcome hangs on a random
 * draw the draw is scripted, and a scripted draw that is never taken fails the test.
 */
#include "board/view/BoardEffects.h"
#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "platform/content/Audio.h"
#include "scene/LayerGame.h"
#include "scene/PanelUp.h"
#include "support/ClearPhaseTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::ClearPhaseTest;
using testsupport::kFullBoard;

class ClearCellsTest : public ClearPhaseTest {
protected:
    void SetUp() override {
        ClearPhaseTest::SetUp();
        open_board(kFullBoard);
    }
    // The script is shared by the whole program, not held by the fixture. Clearing it here keeps
    // leftover draws from steering the next test, even after the check has failed.
    void TearDown() override {
        EXPECT_FALSE(RandomSource::is_scripted()) << "scripted draws left unused";
        RandomSource::clear_script();
        ClearPhaseTest::TearDown();
    }
    // Clears what the records plan, as one call of the clear phase does.
    void clear_cells() {
        // Both lists are emptied first, so afterwards they hold only the eggs of this call.
        eggs.clear();
        luck_eggs.clear();
        board().do_clear_symbol(eggs, luck_eggs);
    }
    // The queued tools as "kind@row,col" words.
    std::string queued() const {
        // Several tools are joined by blanks in queue order, and an empty queue gives "". A row
        // tool at (3, 3) reads "1@3,3", the number being the tool's kind.
        std::string text;
        for (const ToolAction& tool : model().tool_actions)
            text += (text.empty() ? "" : " ") + std::to_string(tool.kind) + "@" +
                    std::to_string(tool.pos1.row) + "," + std::to_string(tool.pos1.col);
        return text;
    }
    // Members and not locals, so a test can hand the collected eggs on to do_clear_break_eggs.
    std::vector<GridPos> eggs, luck_eggs;
};

TEST_F(ClearCellsTest, ClearedSquareCountsGoalsScoreAndTime) {
    g->level_targets->of_set(TargetSlot::combo_count, 2);
    hit(3, 3);
    // Moves the clock off its start, so the time noted for the cleared square differs from the 0
    // that untouched squares keep.
    harness.advance(1);
    clear_cells();
    EXPECT_EQ(cell(3, 3).kind, -1);
    EXPECT_DOUBLE_EQ(board().vacated_at[3][3], harness.now());
    EXPECT_EQ(board().vacated_at[3][4], 0);
    const std::int64_t score = g->level_targets->of_get(TargetSlot::score);
    // Nothing scored before this clear, so the turn's score and the level's score must agree.
    EXPECT_EQ(score, g->level_targets->of_get(TargetSlot::turn_score));
    EXPECT_GE(score, 40); // the combo's 20 per level
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::cleared_count), 1);
    EXPECT_EQ(g->cleared_colors[2], 1); // color 2 stood there
    // The number that flies up is the same score that was booked, shown once for the one square.
    const auto adding = board().effects->calls.calls_of("of_play_score_adding");
    ASSERT_EQ(adding.size(), 1u);
    EXPECT_EQ(adding[0].args, "(3,3) " + std::to_string(score) + " 1");
    EXPECT_EQ(layer->panel_up->calls.calls_of("of_refresh_moves_and_time").size(), 1u);
    EXPECT_EQ(board().piece_sprites[3][3], nullptr);
}

TEST_F(ClearCellsTest, SquareRulesByRecord) {
    // setup runs on the fresh board before the clear, check right after it.
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"slow clear after goods leave",
         [this] {
             cell(3, 3).kind = BoardCell::KIND_GOODS_12;
             hit(3, 3);
         },
         [this] { EXPECT_TRUE(board().slow_clear); }},
        {"footcloth on an emptied square",
         [this] {
             hit(3, 3);
             // The record only asks for footcloth; the cell gets it when the clear leaves it
             // empty. The next case is the counterpart.
             record(3, 3).footcloth = 1;
         },
         [this] { EXPECT_EQ(cell(3, 3).footcloth, 1); }},
        {"no footcloth on a blocker that stays",
         [this] {
             cell(3, 3) = BoardCell();
             cell(3, 3).kind = BoardCell::KIND_BLOCKER;
             // Two hit points, so one hit leaves the blocker standing and the square is not
             // emptied.
             cell(3, 3).hp = 2;
             hit(3, 3);
             record(3, 3).footcloth = 1;
         },
         [this] { EXPECT_EQ(cell(3, 3).footcloth, 0); }},
        {"a loosened wind ages",
         [this] {
             cell(3, 3).wind = 2;
             hit(3, 3, HIT_LINE);
         },
         [this] { EXPECT_EQ(model().wind_list, std::vector<std::int32_t>{0}); }},
        {"chocolate resets both counters",
         [this] {
             // Two different values other than 0, so a reset that missed either counter would
             // show.
             board().chocolate_counters = {3, 4};
             cell(3, 3) = BoardCell();
             cell(3, 3).kind = BoardCell::KIND_CHOCOLATE;
             cell(3, 3).chocolate_layers = 2;
             hit(3, 3);
         },
         [this] {
             EXPECT_EQ(board().chocolate_counters, (std::array<std::int32_t, 2>{0, 0}));
         }},
        {"bonus seconds and moves",
         [this] {
             // Each bonus adds 5 to its own counter and leaves the other alone: 10 + 5 = 15
             // seconds and 3 + 5 = 8 moves.
             cell(3, 3).tool = BoardCell::SPECIAL_ADD_SECONDS;
             cell(3, 4).tool = BoardCell::SPECIAL_ADD_MOVES;
             g->time_left = 10;
             g->moves_left = 3;
             hit(3, 3);
             hit(3, 4);
         },
         [this] {
             EXPECT_EQ(g->time_left, 15);
             EXPECT_EQ(g->moves_left, 8);
             EXPECT_EQ(sounds_of("qvk_sound/sound_starshow.mp3"), 1u); // one within the gap
         }},
        {"eggs hatch, but not after an instant hit",
         [this] {
             // Two plain eggs that differ only in the kind of hit, and a luck egg that must end up
             // in the other list.
             cell(3, 3).tool = BoardCell::SPECIAL_EGG;
             cell(3, 4).tool = BoardCell::SPECIAL_EGG;
             cell(3, 5).tool = BoardCell::SPECIAL_LUCK_EGG;
             hit(3, 3);
             hit(3, 4, HIT_INSTANT);
             hit(3, 5);
         },
         [this] {
             EXPECT_EQ(eggs, std::vector<GridPos>{GridPos(3, 3)});
             EXPECT_EQ(luck_eggs, std::vector<GridPos>{GridPos(3, 5)});
             // Hatching is a second step: the clear only collects the squares, and this call puts
             // a piece on them. (3, 4) was hit instantly and is in neither list, so it stays
             // empty.
             board().do_clear_break_eggs(eggs, luck_eggs);
             EXPECT_GE(cell(3, 3).kind, 0); // hatched into a piece
             EXPECT_EQ(cell(3, 4).kind, -1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // restart comes before the board is opened and the case set up; otherwise sounds, counters
        // and queued tools of the previous case would count in this one.
        restart();
        open_board(kFullBoard);
        c.setup();
        clear_cells();
        c.check();
    }
}

TEST_F(ClearCellsTest, ClearedSpecialsQueueTheirTools) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<int> draws;
        std::string queued;
    };
    // Turns the piece at (3, 3) into a special and keeps its colour. The bomb state matters only
    // to the bomb cases and is 0 elsewhere.
    const auto special = [this](int tool, int bomb_state = 0) {
        cell(3, 3).tool = tool;
        cell(3, 3).bomb_state = bomb_state;
    };
    // The bomb cases turn on state and hit together. A fresh bomb, state 1, queues its tool only
    // when taken by an instant hit; an ordinary hit queues nothing. One that has gone off, state 2
    // and triggered, queues it on an ordinary hit. States 3 and 4 repeat this for the double bomb,
    // with kind 6 in place of 4.
    const std::vector<Case> cases = {
        {"row line", [&] { special(1), hit(3, 3); }, {}, "1@3,3"},
        {"column line", [&] { special(2), hit(3, 3); }, {}, "2@3,3"},
        {"fresh bomb taken whole", [&] { special(4, 1), hit(3, 3, HIT_INSTANT); }, {}, "4@3,3"},
        {"fresh bomb only goes off", [&] { special(4, 1), hit(3, 3); }, {}, ""},
        {"gone-off bomb", [&] { special(4, 2), cell(3, 3).triggered = 1, hit(3, 3); }, {}, "4@3,3"},
        {"double bomb taken whole", [&] { special(4, 3), hit(3, 3, HIT_INSTANT); }, {}, "6@3,3"},
        {"double gone-off bomb",
         [&] { special(4, 4), cell(3, 3).triggered = 1, hit(3, 3); },
         {},
         "6@3,3"},
        {"fish", [&] { special(6), hit(3, 3); }, {}, "13@3,3"},
        {"force-removed", [&] { special(1), cell(3, 3).force_remove = 1, hit(3, 3); }, {}, ""},
        {"2x2 stone group hit", [&] { special(1), hit(3, 3), hit(3, 3, HIT_STONE_GROUP); }, {}, ""},
        {"timer bomb", [&] { special(10), hit(3, 3); }, {}, ""},
        {"fish carrying a bomb",
         [&] {
             // The tool a fish carries is in the record, not in the cell: the piece here is a
             // plain one and a tool is queued all the same, at follow_pos.
             hit(3, 3, HIT_FISH);
             record(3, 3).follow_tool = TOOL_FISH_BOMB;
             record(3, 3).follow_pos = GridPos(3, 3);
         },
         {},
         "4@3,3"},
        {"fish carrying a line, bit 1",
         [&] {
             // The line's direction is drawn when it is queued: a 1 gives the column tool, kind 2,
             // and a 0 the row tool, kind 1, as the next case shows.
             hit(5, 1, HIT_FISH);
             record(5, 1).follow_tool = TOOL_FISH_LINE;
             record(5, 1).follow_pos = GridPos(5, 1);
         },
         {1},
         "2@5,1"},
        {"fish carrying a line, bit 0",
         [&] {
             hit(5, 1, HIT_FISH);
             record(5, 1).follow_tool = TOOL_FISH_LINE;
             record(5, 1).follow_pos = GridPos(5, 1);
         },
         {0},
         "1@5,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        open_board(kFullBoard);
        c.setup();
        // Scripted after the board is set up, so that the draws go to the clear and not to
        // anything drawn while the level is built.
        RandomSource::script(c.draws);
        clear_cells();
        EXPECT_EQ(queued(), c.queued);
        // Checked for each case, since TearDown would see only the last one. It also proves that a
        // case with a draw really made it.
        EXPECT_FALSE(RandomSource::is_scripted());
        RandomSource::clear_script();
    }
}

TEST_F(ClearCellsTest, ClearedColorBombAimsAtAColorOfTheBoard) {
    // The cell is replaced whole, so the colour bomb has no colour of its own and the clear must
    // pick one.
    cell(3, 3) = BoardCell();
    cell(3, 3).kind = BoardCell::KIND_SPECIAL;
    cell(3, 3).tool = BoardCell::SPECIAL_SAME;
    hit(3, 3, HIT_INSTANT);
    clear_cells();
    ASSERT_EQ(model().tool_actions.size(), 1u);
    const ToolAction& tool = model().tool_actions[0];
    EXPECT_EQ(tool.kind, TOOL_SAME);
    // The board holds colours 1 to 3. The pick must be one that is present, or the list of targets
    // would be empty.
    EXPECT_GE(tool.target_color, 1);
    EXPECT_LE(tool.target_color, 3);
    EXPECT_FALSE(tool.targets.empty());
    // The instant hit that took the piece is passed on to the tool it queues.
    EXPECT_EQ(tool.instant, 1);
    // The targets are only aimed at so far: they still stand on the board with their colour.
    for (const GridPos& p : tool.targets)
        EXPECT_EQ(cell(p.row, p.col).kind, tool.target_color);
}

TEST_F(ClearCellsTest, ClearedWheelRollsByItsMode) {
    // Pairs of wheel mode and expected action kind. The kinds do not follow the order of the
    // modes: mode 4 gives 20, while mode 2 gives 21.
    const std::vector<std::pair<int, int>> kinds = {{0, 18}, {1, 19}, {4, 20},
                                                    {2, 21}, {5, 22}, {3, 23}};
    for (const auto& [mode, kind] : kinds) {
        SCOPED_TRACE(mode);
        restart();
        open_board(kFullBoard);
        cell(3, 3) = BoardCell();
        cell(3, 3).kind = BoardCell::KIND_SPECIAL;
        cell(3, 3).tool = BoardCell::SPECIAL_WHEEL;
        cell(3, 3).wheel_mode = mode;
        cell(3, 3).wheel_dir = 2;
        hit(3, 3);
        clear_cells();
        // Wheels go into a list of their own, and the tool queue must stay empty.
        ASSERT_EQ(model().wheel_actions.size(), 1u);
        EXPECT_EQ(model().wheel_actions[0].kind, kind);
        EXPECT_EQ(model().wheel_actions[0].style, 2); // its direction
        EXPECT_TRUE(model().tool_actions.empty());
    }
    restart();
    open_board(kFullBoard);
    cell(3, 3) = BoardCell();
    cell(3, 3).kind = BoardCell::KIND_SPECIAL;
    cell(3, 3).tool = BoardCell::SPECIAL_WHEEL;
    hit(3, 3);
    // This wheel has no direction set. Draws count from 0 and directions from 1, so a draw of 2
    // gives direction 3.
    RandomSource::script({2}); // fired alone: a drawn direction
    clear_cells();
    ASSERT_EQ(model().wheel_actions.size(), 1u);
    EXPECT_EQ(model().wheel_actions[0].style, 3);
}

TEST_F(ClearCellsTest, FreedBearPlaysOnlyTheBearSound) {
    // A bear of one square at (5, 5). The hit lands on (3, 3), so the bear is freed by the clear
    // as a whole and not by a hit on its own square.
    cell(5, 5).bear_anchor = 1;
    cell(5, 5).bear_height = cell(5, 5).bear_width = 1;
    cell(5, 5).bear_origin = GridPos(5, 5);
    // A combo of 1 would play its own sound on a plain clear; here the bear's sound takes its
    // place.
    g->level_targets->of_set(TargetSlot::combo_count, 1);
    hit(3, 3);
    clear_cells();
    EXPECT_EQ(cell(5, 5).bear_anchor, 0);
    EXPECT_EQ(sounds_of("qvk_sound/sound_clear_bear.mp3"), 1u);
    EXPECT_EQ(sounds_of("qvk_sound/sound_combo1.mp3"), 0u);
    EXPECT_GE(g->level_targets->of_get(TargetSlot::turn_score), 1000);
}

TEST_F(ClearCellsTest, ComboSoundOncePerCountCappedAtFiveAndBoxSoundAtZero) {
    // Each call clears another column of row 3, because the square of the call before is already
    // empty.
    const auto plain_clear = [this](int combo, int col) {
        g->level_targets->of_set(TargetSlot::combo_count, combo);
        hit(3, col);
        clear_cells();
        // The clear leaves the record filled. Without this reset the next call would plan the old
        // square again along with its own.
        model().clear_records[3][col].of_reset();
        harness.advance(0.2); // past the sounds' minimum gap
    };
    plain_clear(2, 0);
    plain_clear(2, 1); // same count: nothing
    // A count of 7 plays the fifth sound, the last one.
    plain_clear(7, 2);
    EXPECT_EQ(sounds_of("qvk_sound/sound_combo2.mp3"), 1u);
    EXPECT_EQ(sounds_of("qvk_sound/sound_combo5.mp3"), 1u);
    // At a count of 0 the box sound has no once-per-count rule, so two clears play it twice.
    plain_clear(0, 3);
    plain_clear(0, 4);
    EXPECT_EQ(sounds_of("qvk_sound/sound_clear_box.mp3"), 2u);
    // A clear that queues a special plays neither.
    cell(5, 5).tool = BoardCell::SPECIAL_ROW;
    g->level_targets->of_set(TargetSlot::combo_count, 3);
    hit(5, 5);
    clear_cells();
    EXPECT_EQ(sounds_of("qvk_sound/sound_combo3.mp3"), 0u);
}

TEST_F(ClearCellsTest, CoinsFlyOnlyInTheBonusOfAFirstPlay) {
    for (const bool first : {false, true}) {
        SCOPED_TRACE(first);
        restart();
        open_board(kFullBoard);
        g->first_time_level = first;
        // With this set the level counts as won, and special pieces that go off belong to the
        // bonus.
        board().passed = 1;
        cell(3, 3).tool = BoardCell::SPECIAL_ROW;
        cell(3, 3).triggered = 1;
        hit(3, 3);
        // Only a first play draws for the coins. Scripting the draw in the other round would leave
        // it unused and fail TearDown.
        if (first) RandomSource::script({1}); // the coin bit
        clear_cells();
        EXPECT_EQ(layer->panel_up->calls.calls_of("of_play_coin_add").size(), first ? 1u : 0u);
    }
}

TEST_F(ClearCellsTest, SpecialsMadeOncePassedAreTriggered) {
    // Passed by reference: the call may change the wait, and the check below needs a value it can
    // recognise as untouched.
    float pause = 0.33f;
    board().passed = 1;
    // Written straight into the model, in place of a match that would have made them.
    // of_new_specials then collects them for the call.
    model().created_specials[3][3] = BoardCell::SPECIAL_BOMB;
    model().created_specials[5][5] = BoardCell::SPECIAL_ROW;
    board().do_clear_combine(board().of_new_specials(), pause);
    EXPECT_EQ(cell(3, 3).tool, BoardCell::SPECIAL_BOMB);
    // The new bomb is triggered and yet still fresh: it is marked to go off but has not done so.
    EXPECT_EQ(cell(3, 3).bomb_state, BoardCell::BOMB_FRESH);
    EXPECT_TRUE(cell(3, 3).triggered);
    EXPECT_TRUE(cell(5, 5).triggered);
    EXPECT_FLOAT_EQ(pause, 0.33f);                          // nothing below is free: neither falls
    EXPECT_EQ(sounds_of("qvk_sound/sound_create.mp3"), 1u); // once within the sounds' gap
    // Both specials get their movie, though the sound is heard once.
    EXPECT_EQ(board().effects->calls.calls_of("of_play_movie_tool_create").size(), 2u);
}

} // namespace
