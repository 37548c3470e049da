/*
 * Plays whole passes through the level layer, from entering it and its first dialog, through
 * start, pause and boosters, to a retry, the next level or the map. A test typically picks a level
 * with start_at, adjusts the shared game state g, calls enter or enter_playing, and then reports
 * dialog actions or advances the harness. State that decides the entry, such as g->hand_over or
 * the board lines, has to be set before enter, because the layer acts on it while it is being
 * entered. Level changes take effect some frames later, so tests step the harness and fetch the
 * new layer with running().
 */
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/EventTracker.h"
#include "level/LevelTargets.h"
#include "menus/DialogBuyMagic.h"
#include "menus/DialogRankStart.h"
#include "menus/DialogRate.h"
#include "menus/DialogRoleSelect.h"
#include "menus/DialogSelectMagic.h"
#include "menus/DialogSevendayLogin.h"
#include "menus/DialogSnowmanShow.h"
#include "menus/LayerStageMap.h"
#include "menus/PanelPubButtonActivity.h"
#include "platform/content/Audio.h"
#include "platform/content/BitmapText.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "progress/BoosterItem.h"
#include "progress/CompetitionState.h"
#include "progress/PlayerProfile.h"
#include "progress/RoleClothes.h"
#include "progress/SnowmanTask.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"
#include "scene/DialogPause.h"
#include "scene/PanelFinish.h"
#include "scene/PanelUp.h"
#include "support/BoardFixture.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using testsupport::kFrame;
using testsupport::kFullBoard;

// A full board without a match that has a move (the bottom row's third and fourth pieces).
std::vector<std::string> playable_board() {
    std::vector<std::string> lines = kFullBoard;
    // Swapping the third and fourth pieces turns 1 1 2 1 into 1 1 1 2, a match of three; as laid
    // out, the row has none.
    lines[8] = "1 1 2 1 3 1 2";
    return lines;
}

// The level layer entered as the game enters it: its scene replaces the running one, and its
// first dialog, start sequence and clock run on their own.
class LevelFlowTest : public testsupport::TurnCycleTest {
protected:
    void TearDown() override {
        // login_day is static, so a value left by one test would open the seven-day dialog in a
        // later one.
        DialogSevendayLogin::login_day = 0;
        TurnCycleTest::TearDown();
    }

    // The fixture level at this number (the set holds that many copies of it); its goal, of a
    // colour the level never makes, is never reached.
    void start_at(int number) {
        const std::string map =
            leveltext::rec("map", leveltext::grid(std::vector<std::string>(9, "1111111")));
        const std::string text =
            leveltext::level(9, 7, 4, map, moves(20) + leveltext::rec("target_s6", "999"));
        // The requested level is thereby the last of the set, so a test that needs a next level
        // has to start a lower one itself.
        use_levels(std::vector<std::string>(static_cast<std::size_t>(number), text));
        // of_start takes a zero-based index: start_at(2) passes 1 and current_level becomes 2.
        ASSERT_EQ(g->of_start(number - 1), 1);
    }
    // Lays the lines over the started level and enters its layer.
    void enter(const std::vector<std::string>& lines = playable_board()) {
        // The contents of the cells are copied into the level's own cells. This has to happen
        // before the scene is created, since entering may already place boosters on free squares.
        const auto fixture = testsupport::make_board(lines);
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 7; ++col)
                cell(row, col) = *fixture->cells[row][col];
        // The new scene replaces the one that is running, so a loop can go through start_at and
        // enter again without a restart of the fixture.
        harness.run_scene(LayerGame::createScene());
        layer = running();
        ASSERT_NE(layer, nullptr);
    }
    static LayerGame* running() {
        // Null means that no scene runs or that the running one holds no level layer; tests use
        // this to tell that the level has been left.
        plat::Scene* scene = plat::Stage::get().running_scene();
        return scene ? dynamic_cast<LayerGame*>(scene->find("layer_game_current")) : nullptr;
    }
    // Enters and plays up to the start of play.
    void enter_playing(const std::vector<std::string>& lines = playable_board()) {
        // Nothing here closes a dialog, so this suits levels that open without one. Play then
        // starts by itself after 0.5 s, within the 1 s allowed.
        enter(lines);
        ASSERT_TRUE(harness.advance_until([this] { return layer->started == 1; }, 1));
        ASSERT_TRUE(run_until_idle());
    }
    // The open dialogs on the layer that are not closing, as "type@z".
    std::vector<std::string> dialogs() const {
        std::vector<std::string> out;
        for (plat::Node* child : layer->children())
            if (auto* dialog = dynamic_cast<DialogPub*>(child); dialog && !dialog->is_closing())
                out.push_back(std::string(dialog->type_name()) + "@" +
                              std::to_string(dialog->z_order()));
        return out;
    }
    template <class T> T* dialog_of() const {
        // Unlike dialogs(), this also finds a dialog that is already closing, so a non-null result
        // does not prove that it is still open.
        for (plat::Node* child : layer->children())
            if (auto* dialog = dynamic_cast<T*>(child)) return dialog;
        return nullptr;
    }
    int tools_on_board(int tool) const {
        int n = 0;
        for (const auto& line : g->level_model->cells)
            for (const auto& c : line)
                n += c->tool == tool ? 1 : 0;
        return n;
    }
    // Counts matching string arguments, not calls, over everything the bridge has recorded since
    // its last reset. A call holding the text in two arguments counts twice.
    static std::size_t java_calls_holding(const std::string& text) {
        std::size_t n = 0;
        for (const auto& call : plat::ScriptedJavaBridge::get().calls_of("of_satcic_ostrel_track"))
            for (const auto& arg : call.args)
                if (const auto* str = std::get_if<std::string>(&arg))
                    n += str->find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(LevelFlowTest, TheLevelStartDialogOpensFromLevelFiveOrAfterAPauseRetry) {
    struct Case {
        int level;
        std::string hand_over;
        bool dialog;
        std::string hand_over_after;
    };
    // Two markers override the level rule and are used up: the pause retry opens the dialog even
    // on level 1, and coming from the map suppresses it on level 5. With "from_fail_retry" the
    // level still decides, and the marker stays in g->hand_over.
    const std::vector<Case> cases = {
        {1, "", false, ""},
        {4, "", false, ""},
        {5, "", true, ""},
        {1, DialogSelectMagic::kFromPauseRetry, true, ""},
        {5, LayerGame::kFromMap, false, ""},
        {5, "from_fail_retry", true, "from_fail_retry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " " + c.hand_over);
        start_at(c.level);
        g->hand_over = c.hand_over;
        enter();
        EXPECT_EQ(layer->show_start_dialog, c.dialog ? 1 : 0);
        EXPECT_EQ(dialogs(), c.dialog ? std::vector<std::string>{"DialogSelectMagic@900"}
                                      : std::vector<std::string>{});
        EXPECT_EQ(layer->start_begun, c.dialog ? 0 : 1);
        EXPECT_EQ(g->hand_over, c.hand_over_after);
    }
}

TEST_F(LevelFlowTest, TheFirstDialogRulesWinInTheirOrder) {
    struct Case {
        int level;
        bool snowman, competition;
        int login_day;
        std::string language, first;
    };
    // The order is snowman, competition, seven-day login, level start. Row one meets all the
    // conditions and the snowman wins. The bounds show in pairs: the snowman opens at 30 but not
    // at 29, the login at 15 but not at 14. With "zh" the competition dialog is passed over, so
    // the fourth row falls through to the login.
    const std::vector<Case> cases = {
        {30, true, true, 1, "en", "DialogSnowmanShow@1999"},
        {29, true, false, 0, "en", "DialogSelectMagic@900"},
        {30, false, true, 1, "en", "DialogRankStart@1999"},
        {30, false, true, 1, "zh", "DialogSevendayLogin@999"},
        {15, false, true, 0, "zh", "DialogSelectMagic@900"},
        {15, false, false, 1, "en", "DialogSevendayLogin@999"},
        {14, false, false, 1, "en", "DialogSelectMagic@900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " at level " + std::to_string(c.level));
        start_at(c.level);
        g->snowman_task->new_task_open = c.snowman;
        // Listing the current level as a start level is what makes the competition dialog due
        // here; the empty list switches it off.
        g->competition->start_levels = {c.level};
        if (!c.competition) g->competition->start_levels.clear();
        DialogSevendayLogin::login_day = c.login_day;
        g->language = c.language;
        enter();
        EXPECT_EQ(dialogs(), std::vector<std::string>{c.first});
    }
}

TEST_F(LevelFlowTest, TheActivityDialogsCloseIntoTheLevelStartDialogOrTheStart) {
    // The snowman dialog is the sender for all three codes, because what follows depends on the
    // code and show_start_dialog, not on the type of the dialog that closes.
    for (const int code : {DialogAction::rank_start_closed, DialogAction::snowman_closed,
                           DialogAction::sevenday_closed}) {
        for (const bool start_dialog : {true, false}) {
            SCOPED_TRACE(std::to_string(code) + (start_dialog ? " to the dialog" : " to play"));
            start_at(30);
            g->snowman_task->new_task_open = true;
            enter();
            auto* snowman = dialog_of<DialogSnowmanShow>();
            ASSERT_NE(snowman, nullptr);
            // Written over after entering, so that both follow-ups can be tried on the same level.
            layer->show_start_dialog = start_dialog ? 1 : 0;
            layer->doDialogAction(snowman, code);
            EXPECT_TRUE(snowman->is_closing());
            EXPECT_EQ(dialogs(), start_dialog ? std::vector<std::string>{"DialogSelectMagic@900"}
                                              : std::vector<std::string>{});
            EXPECT_EQ(layer->start_begun, start_dialog ? 0 : 1);
        }
    }
}

TEST_F(LevelFlowTest, PlayStartsHalfASecondAfterTheStartActionOrAfterTheTreasureBoxes) {
    for (const int tier : {0, 1}) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        start_at(5);
        const std::int64_t now = plat::Stage::get().clock().whole_seconds();
        // Tier 1 needs a running event and one win: the window opened 10 s ago and lasts another
        // 1000 s. All zeros give tier 0, which has no treasure box.
        g->win_streak->start_time = tier ? now - 10 : 0;
        g->win_streak->end_time = tier ? now + 1000 : 0;
        g->win_streak->streak = tier ? 1 : 0;
        ASSERT_EQ(g->win_streak->of_get_tier(), tier);
        enter();
        auto* start = dialog_of<DialogSelectMagic>();
        ASSERT_NE(start, nullptr);
        // Touches before the start are swallowed.
        harness.tap({500, 800});
        EXPECT_TRUE(layer->calls.calls_of("do_touch_apptype_1").empty());
        start->on_play();
        const double asked = harness.now();
        EXPECT_TRUE(harness.shown("panel_game"));
        EXPECT_EQ(layer->calls.calls_of("of_play_ad_start_gift").size(), 1u);
        ASSERT_TRUE(harness.advance_until([this] { return layer->started == 1; }, 6));
        // The treasure box at 1 s, its rewards 3 s later and play 1 s after them.
        EXPECT_NEAR(harness.now() - asked, tier ? 5.0 : 0.5, kFrame);
        EXPECT_EQ(layer->calls.calls_of("of_show_treasure_boxes").size(), tier ? 1u : 0u);
        EXPECT_EQ(layer->input_on, 1);
        EXPECT_EQ(g->win_streak->last_started_level, 5);
        EXPECT_EQ(java_calls_holding("u_event=level_start"), 1u);
        // The bridge keeps its record across passes; without the reset the second pass would count
        // two level_start events.
        plat::ScriptedJavaBridge::get().reset();
    }
}

TEST_F(LevelFlowTest, PreLevelBombsNeedFreeSquaresAndABoosterSpent) {
    const std::string stones = "K K K K K K K";
    struct Case {
        std::string bottom;
        std::int64_t owned;
        int bombs;
    };
    // One booster gives up to two bombs, limited by the free squares: two free squares get 2, a
    // single one gets 1 and still costs the whole booster. With none owned nothing is placed, and
    // the count stays at 0 instead of going negative.
    const std::vector<Case> cases = {
        {"1 2 K K K K K", 1, 2},
        {"1 K K K K K K", 1, 1},
        {"1 2 K K K K K", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom + ", owned " + std::to_string(c.owned));
        // Level 1 has no start dialog, so the boosters have been applied by the time enter
        // returns.
        start_at(1);
        BoosterItem* bombs = g->player_profile->of_get_magic("beforebombbomb");
        bombs->count = c.owned;
        bombs->selected = true;
        const int used_before = g->task_book->magic_use_count;
        std::vector<std::string> lines(8, stones);
        lines.push_back(c.bottom);
        enter(lines);
        EXPECT_EQ(tools_on_board(BoardCell::SPECIAL_BOMB), c.bombs);
        // The selection is cleared even when no booster was owned, so it does not carry over to
        // the next level.
        EXPECT_FALSE(bombs->selected);
        EXPECT_EQ(bombs->count, c.owned > 0 ? c.owned - 1 : 0);
        EXPECT_EQ(g->task_book->magic_use_count, used_before + (c.owned > 0 ? 1 : 0));
    }
}

TEST_F(LevelFlowTest, PauseOpensOnceAtZTenAndKeepsTheBudgetLeft) {
    start_at(1);
    enter_playing();
    g->moves_left = 13;
    // Clears the sounds of the level start, so that the single click counted below belongs to the
    // pause.
    plat::Audio::get().reset();
    layer->do_pause();
    EXPECT_EQ(dialogs(), std::vector<std::string>{"DialogPause@10"});
    EXPECT_EQ(layer->input_on, 0);
    EXPECT_EQ(sounds_of("qvk_sound/sound_button_clicked.mp3"), 1u);
    EXPECT_EQ(g->pause_snapshot, 13);
    // With input off nothing opens a second one; the back key goes to the dialog, which
    // resumes.
    layer->do_pause();
    EXPECT_EQ(dialogs().size(), 1u);
    harness.press_key(plat::key::kBackspace);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(layer->input_on, 1);
    EXPECT_TRUE(harness.shown("panel_game"));
    // A further second shows that the same key press does not open the pause again once the dialog
    // is gone.
    harness.advance(1);
    EXPECT_TRUE(dialogs().empty());
    // The back key pauses while input is on; a time level keeps the seconds left.
    g->moves_total = 0;
    g->time_total = 60;
    g->time_left = 42;
    // With moves_total at 0 the snapshot is taken from time_left, hence 42 and not the 13 moves.
    harness.back();
    EXPECT_EQ(dialogs(), std::vector<std::string>{"DialogPause@10"});
    EXPECT_EQ(g->pause_snapshot, 42);
}

TEST_F(LevelFlowTest, TheBackKeyWithInputOffOnlyClosesTheFinishVideoBoxOffer) {
    start_at(1);
    enter_playing();
    layer->input_on = 0;
    harness.back();
    EXPECT_TRUE(dialogs().empty());
    // The panel and a plain node with the offer's name are put in place by hand, which spares
    // playing the level to its end. The back key finds the offer by that name.
    layer->finish_panel = new PanelFinish(layer);
    plat::Node* offer = plat::Node::create();
    offer->set_name(PanelFinish::kVideoBoxOffer);
    layer->add_child(offer, 50);
    harness.back();
    EXPECT_EQ(layer->find(PanelFinish::kVideoBoxOffer), nullptr);
}

TEST_F(LevelFlowTest, EveryActionClosesItsSenderAndTheStartActionsItsActivityPanel) {
    struct Case {
        int code;
        bool panel_closes;
    };
    // The sender closes whatever the code is. Its activity panel goes with it for the two codes
    // that end the level-start dialog, and start_level alone begins the start sequence.
    for (const Case& c : std::vector<Case>{{DialogAction::start_level, true},
                                           {DialogAction::close_start_dialog, true},
                                           {DialogAction::shop_closed, false},
                                           {DialogAction::rate_closed, false},
                                           {DialogAction::award_closed, false},
                                           {DialogAction::role_chosen, false},
                                           {3, false}}) {
        SCOPED_TRACE(c.code);
        start_at(5);
        enter();
        auto* start = dialog_of<DialogSelectMagic>();
        ASSERT_NE(start, nullptr);
        // The panel is tied to the start dialog, so it has to be made anew for each entry.
        PanelPubButtonActivity* panel = PanelPubButtonActivity::make(start, 5);
        layer->doDialogAction(start, c.code);
        EXPECT_TRUE(start->is_closing());
        EXPECT_EQ(panel->is_closing(), c.panel_closes);
        EXPECT_EQ(layer->start_begun, c.code == DialogAction::start_level ? 1 : 0);
    }
}

TEST_F(LevelFlowTest, AContinuePlaysItsMovieOnTheBudgetAndAGoonBombGiftPlacesOneBomb) {
    for (const bool timed : {false, true}) {
        SCOPED_TRACE(timed ? "time level" : "move level");
        start_at(1);
        enter_playing();
        g->moves_total = timed ? 0 : 20;
        g->time_total = timed ? 60 : 0;
        // This marker makes the continue place one bomb as well, on top of raising the budget.
        g->hand_over = "goon_bomb";
        const int bombs = tools_on_board(BoardCell::SPECIAL_BOMB);
        // The fixture's layout has no budget labels: the panel gets one.
        plat::BitmapText* label = plat::BitmapText::create("0");
        label->set_content_size({80, 40});
        layer->add_child(label);
        (timed ? layer->panel_up->label_time : layer->panel_up->label_moves) = label;
        layer->doDialogAction(nullptr, DialogAction::continue_level);
        // The label was created without children, so the one found here is the movie that the
        // continue added.
        ASSERT_EQ(label->child_count(), 1u);
        EXPECT_EQ(label->children()[0]->z_order(), 9);
        EXPECT_EQ(tools_on_board(BoardCell::SPECIAL_BOMB), bombs + 1);
    }
}

TEST_F(LevelFlowTest, TheRateDialogFollowsItsActionAfterATwoTenths) {
    for (const int code : {DialogAction::show_rate, DialogAction::show_rate_2}) {
        start_at(1);
        enter_playing();
        layer->doDialogAction(nullptr, code);
        // The two waits bracket the delay of 0.2 s: nothing at 0.15 s, the dialog at 0.25 s.
        harness.advance(0.15);
        EXPECT_EQ(dialog_of<DialogRate>(), nullptr);
        harness.advance(0.1);
        ASSERT_NE(dialog_of<DialogRate>(), nullptr);
        EXPECT_EQ(dialog_of<DialogRate>()->z_order(), 999);
        EXPECT_EQ(dialog_of<DialogRate>()->listener, nullptr);
    }
}

TEST_F(LevelFlowTest, ABuyInTheBoosterShopKeepsItOpenAndItsCloseTurnsInputOn) {
    start_at(1);
    enter_playing();
    layer->input_on = 0;
    layer->of_open_booster_shop();
    auto* shop = dialog_of<DialogBuyMagic>();
    ASSERT_NE(shop, nullptr);
    // The purchase is reported without a sender, so there is no dialog to close, and input stays
    // off while the shop covers the board. The close below names the shop as sender and gives
    // input back.
    layer->doDialogAction(nullptr, DialogAction::magic_bought);
    EXPECT_FALSE(shop->is_closing());
    EXPECT_EQ(layer->input_on, 0);
    layer->doDialogAction(shop, DialogAction::buy_magic_closed);
    EXPECT_TRUE(shop->is_closing());
    EXPECT_EQ(layer->input_on, 1);
}

TEST_F(LevelFlowTest, TapToContinueOnAFirstWinOpensTheRoleDialogOnAnOutfitLevel) {
    for (const bool outfit : {false, true}) {
        start_at(1);
        g->first_time_level = true;
        // Level 1 is being played, so unlocking at 1 makes it an outfit level and unlocking at 2
        // does not.
        g->role_clothes->unlock_levels = {outfit ? 1 : 2};
        enter_playing();
        // The goals have to be complete before the tap, which is handled here as the end of a won
        // level.
        g->level_targets->of_complete_goals();
        layer->on_tap_continue();
        auto* role = dialog_of<DialogRoleSelect>();
        ASSERT_EQ(role != nullptr, outfit);
        if (role) {
            EXPECT_EQ(role->z_order(), 999);
            EXPECT_EQ(role->listener, nullptr);
        }
    }
}

TEST_F(LevelFlowTest, TapToContinueCountsLineSpecialsOnlyInARunningCompetition) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running" : "none");
        start_at(1);
        g->first_time_level = true;
        g->competition->active = running;
        // The farthest 32-bit time keeps the competition from running out during the test.
        g->competition->end_time = running ? std::numeric_limits<std::int32_t>::max() : 0;
        std::vector<std::string> lines = playable_board();
        // Same colours as the playable row, with the first two pieces made line specials, so the
        // row still holds no match.
        lines[8] = "1r 1c 2 1 3 1 2";
        enter_playing(lines);
        g->moves_left = 4;
        // Set to 0 after play has begun, so that only the points of the tap are counted.
        g->competition->level_points = 0;
        g->level_targets->of_complete_goals();
        layer->on_tap_continue();
        // The four moves left give 4 points in both cases; the two line specials add 2 more while
        // the competition runs.
        EXPECT_EQ(g->competition->level_points, running ? 6 : 4);
    }
}

TEST_F(LevelFlowTest, PausedTheLevelTimeStopsWhileTheTrackerSecondsGoOn) {
    start_at(1);
    enter_playing();
    g->moves_total = 0;
    g->time_total = 60;
    g->time_left = 50;
    harness.advance(2);
    EXPECT_EQ(g->time_left, 48);
    const std::int64_t seconds = g->tracker->level_seconds;
    layer->do_pause();
    // Three paused seconds leave the level time at 48 but add 3 to the tracker, which does not
    // depend on input being on.
    harness.advance(3);
    EXPECT_EQ(g->time_left, 48);
    EXPECT_EQ(g->tracker->level_seconds, seconds + 3);
    layer->do_close(false);
    // Closing stops the tracker too. The wait stays just under the 1 s after which the map
    // replaces this layer.
    harness.advance(0.9);
    EXPECT_EQ(g->tracker->level_seconds, seconds + 3);
}

TEST_F(LevelFlowTest, LeavingForTheMapShowsTheLoadingOverlayAndLeavesNothingBehind) {
    start_at(1);
    harness.scene();
    harness.step();
    // The baseline is taken with a stepped scene and no level layer. The end of the test returns
    // to an empty scene, so any difference in the count is an object that the level or the map
    // left behind.
    const std::size_t live = plat::live_count();
    const int open = g->open_dialog_count;
    enter_playing();
    layer->do_pause();
    layer->do_close(false);
    layer->do_close(true); // a second close is ignored
    EXPECT_TRUE(harness.shown("node_loading_help"));
    // The map comes 1 s after the close: absent at 0.95 s, present at 1.05 s.
    harness.advance(0.95);
    EXPECT_EQ(harness.find(LayerStageMap::kName), nullptr);
    harness.advance(0.1);
    EXPECT_NE(harness.find(LayerStageMap::kName), nullptr);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(g->open_dialog_count, open + 1) << "the map's info panel";
    // The empty scene releases the map, and the step lets the replacement finish before the
    // objects are counted.
    harness.run_scene(plat::Scene::create());
    harness.step();
    EXPECT_EQ(plat::live_count(), live);
}

TEST_F(LevelFlowTest, CloseOfTheLevelStartDialogLeadsToTheMap) {
    start_at(5);
    enter();
    dialog_of<DialogSelectMagic>()->on_close();
    // The close takes the same 1 s as leaving from the pause, so 1.1 s is just enough.
    harness.advance(1.1);
    EXPECT_NE(harness.find(LayerStageMap::kName), nullptr);
}

TEST_F(LevelFlowTest, DoneOnTheLastLevelRetriesItFromADelayedStepOfADialog) {
    start_at(2);
    enter_playing();
    // Kept to show that a different layer runs after the retry.
    LayerGame* old = layer;
    // The result dialog reports from a step of its own, and goes with the layer.
    DialogPub* result = DialogRate::make(layer, 999, layer);
    result->run_action(plat::act::sequence({plat::act::delay(0.1f), plat::act::call([old, result] {
                                                old->doDialogAction(result,
                                                                    DialogAction::level_done);
                                            })}));
    harness.advance(0.1);
    // The action has fired by now, but the old layer and its board still stand; the change of
    // scene waits for the next frames.
    EXPECT_EQ(running(), old);
    EXPECT_NE(old->board, nullptr);
    harness.step(2);
    layer = running();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer, old);
    // Level 2 is the last of the set, so there is nothing to move on to and the same level starts
    // again, with a fresh board at turn 0.
    EXPECT_EQ(g->current_level, 2);
    EXPECT_EQ(layer->board->turn, 0);
}

TEST_F(LevelFlowTest, DoneBeforeTheLastLevelMovesOnAndANextLevelThatCannotStartLeadsToTheMap) {
    start_at(2);
    // The set holds two levels and start_at left the second one started; going back to the first
    // gives level_done a level to move on to.
    ASSERT_EQ(g->of_start(0), 1);
    enter_playing();
    layer->doDialogAction(nullptr, DialogAction::level_done);
    harness.step(2);
    layer = running();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(g->current_level, 2);
    // Enters level 2 again with the playable board and waits for play before the next action is
    // reported.
    enter_playing();
    layer->doDialogAction(nullptr, DialogAction::next_level);
    // There is no level 3, so the start fails: the map opens in place of a level layer and one
    // error is reported to the tracker.
    harness.step(2);
    EXPECT_EQ(running(), nullptr);
    EXPECT_NE(harness.find(LayerStageMap::kName), nullptr);
    EXPECT_EQ(java_calls_holding("error_info"), 1u);
}

TEST_F(LevelFlowTest, QuittingFromThePauseCostsALifeAndRetriesWithTheLevelStartDialog) {
    start_at(1);
    enter_playing();
    g->win_streak->streak = 2;
    // Read before the quit, so the check holds for whatever number of lives the profile starts
    // with.
    const std::int64_t lives = g->player_profile->lives;
    layer->do_pause();
    DialogPause* pause = dialog_of<DialogPause>();
    ASSERT_NE(pause, nullptr);
    pause->on_exit_page();
    pause->on_quit();
    EXPECT_EQ(g->player_profile->lives, lives - 1);
    EXPECT_EQ(g->win_streak->streak, 0);
    EXPECT_EQ(java_calls_holding("u_event=level_exit"), 1u);
    harness.step(2);
    layer = running();
    ASSERT_NE(layer, nullptr);
    // Level 1 has no start dialog by the level rule; it opens here because quitting hands over the
    // pause retry.
    EXPECT_EQ(dialogs(), std::vector<std::string>{"DialogSelectMagic@900"});
}

} // namespace
