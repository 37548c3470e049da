/*
 * Runs one level from scene creation to the move to another level or the map. `init` builds the
 * board and panels, then a first dialog or a direct call leads to `start_level`, the start
 * sequence and finally `of_start`, which opens input and the clock. Dialogs report back to
 * `doDialogAction`, which resumes, continues, finishes or leaves the level. `input_on` gates
 * touches, the pause and the countdown. Leaving goes through `do_close` once; the old level is
 * torn down before the next is read, and the layer keeps itself alive until then.
 */
#include "scene/LayerGame.h"

#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/EventTracker.h"
#include "core/PUI.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "menus/DialogAwardShow.h"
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
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Panel.h"
#include "platform/content/ParticleBatch.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/TouchHandler.h"
#include "progress/BoosterItem.h"
#include "progress/CompetitionState.h"
#include "progress/PlayerProfile.h"
#include "progress/RoleClothes.h"
#include "progress/SnowmanTask.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"
#include "scene/DialogPause.h"
#include "scene/PanelDown.h"
#include "scene/PanelFinish.h"
#include "scene/PanelUp.h"

#include <algorithm>
#include <cmath>

namespace act = plat::act;

namespace {

constexpr const char* kTapContinue = "button_tap_continue";
constexpr const char* kTestWin = "button_test_win";
constexpr const char* kSoundCreate = "qvk_sound/sound_create.mp3";
constexpr const char* kGoonBomb = "goon_bomb";
constexpr float kGiveUpWait = 0.1f;
constexpr float kClockTick = 1.0f;
constexpr std::int64_t kTimeOutSecond = 10;
constexpr const char* kSoundTimeOut = "qvk_sound/sound_time_out.mp3";
constexpr const char* kSoundWarning = "qvk_sound/sound_warning.mp3";
constexpr std::int64_t kContinueMoves = 5;
constexpr std::int64_t kContinueSeconds = 21;
constexpr double kDoubleTap = 0.28;   // seconds between the taps
constexpr float kTapCancel = 0.16f;   // cells the finger may move between the taps
constexpr float kDragDistance = 0.1f; // cells a finger travels to make a swipe
// Stands for no remembered tap. It lies outside the board, so no touched square can equal it and
// pass as a double tap.
const GridPos kNoCell{-100, -100};
constexpr const char* kSoundStart = "qvk_sound/music_gaming_start.mp3";
constexpr const char* kSoundReadyGo = "qvk_sound/sound_readygo.mp3";
constexpr const char* kMovieReadyGo = "csb_tandrel/qvk_effect_2021/word/effect_word_readgo.csb";
constexpr const char* kMovieContinue = "csb_tandrel/qvk_effect_2021/eff_hecheng.csb";
constexpr float kContinueMovieScale = 0.3f;
constexpr float kPlayWait = 0.5f;     // from the start action to play
constexpr float kTreasureWait = 1.0f; // from the start action to the treasure boxes
constexpr float kGiftWait = 3.0f;     // more while the video start gift plays
constexpr float kRoleHappyWait = 1.0f;
constexpr float kRateWait = 0.2f;
constexpr float kMapWait = 1.0f;
constexpr const char* kMapKey = "layer_game_to_map";

// The pre-level boosters of the level-start dialog and what each puts on the board (0 stands
// for a line special, row or column at random).
struct StartBooster {
    const char* name;
    std::vector<int> tools;
};
const StartBooster kStartBoosters[] = {
    {"beforebombbomb", {BoardCell::SPECIAL_BOMB, BoardCell::SPECIAL_BOMB}},
    {"beforesame", {BoardCell::SPECIAL_SAME}},
    {"beforelineline", {0, 0}},
};

float distance(plat::Vec2 a, plat::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

plat::Scene* LayerGame::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (LayerGame* layer = create()) scene->add_child(layer);
    return scene;
}

bool LayerGame::init() {
    if (!plat::Layer::init()) return false;
    set_name("layer_game_current");
    if (g->tracker) g->tracker->level_seconds = 0;
    of_init_layout();
    // Board and panels must exist before `of_show_first_dialog`, which may start the level from
    // within `init` when no dialog is due.
    board = new GameBoard(this);
    panel_up = new PanelUp(this);
    panel_down = new PanelDown(this);
    particles = plat::ParticleBatch::create("pic/hetu/hetu_particle.png", 500);
    if (particles) {
        particles->set_position(0, 0);
        particles->set_scale(g->ui_scale);
        add_child(particles, 1001);
    }
    of_init_touch();
    of_init_keys();
    // Settles `show_start_dialog`, so it has to come before the first dialog is chosen.
    of_read_hand_over();
    of_show_first_dialog();
    if (g->tracker) g->tracker->page = "gaming";
    return true;
}

// The map's start action has shown the level-start dialog already, and the first four levels
// never show it; a retry from the pause shows it again (the dialog reads the text itself).
void LayerGame::of_read_hand_over() {
    if (g->hand_over == kFromMap) {
        g->hand_over.clear();
        show_start_dialog = 0;
    }
    if (g->current_level <= 4) show_start_dialog = 0;
    // Comes last so that it wins over the level check: a pause retry on level 3 still shows the
    // start dialog.
    if (g->hand_over == DialogSelectMagic::kFromPauseRetry) show_start_dialog = 1;
}

// At most one of these dialogs opens, in a fixed order: snowman, competition, seven-day login.
// Each reports its closing to this layer, and `doDialogAction` then opens the start dialog, so the
// level does not begin until that report arrives.
void LayerGame::of_show_first_dialog() {
    const int level = g->current_level;
    const bool main_set = g->mode == "001";
    if (main_set && level >= 30 && g->snowman_task && g->snowman_task->can_open_new_task()) {
        DialogSnowmanShow::make(this, 1999, this);
        return;
    }
    if (main_set && g->competition && g->competition->can_start(level) && g->language != "zh") {
        DialogRankStart::make(this, 1999, this);
        return;
    }
    if (DialogSevendayLogin::of_get_login_day() >= 1 && main_set && level >= 15) {
        DialogSevendayLogin::make(this, 999, this);
        return;
    }
    of_open_start_dialog();
}

void LayerGame::of_open_start_dialog() {
    if (show_start_dialog) {
        DialogSelectMagic::make(this, 900, this);
        return;
    }
    // With no dialog to show, the level starts through the same path a dialog's report takes. The
    // null sender means there is nothing to close.
    doDialogAction(nullptr, DialogAction::start_level);
}

LayerGame::~LayerGame() {
    // `of_teardown` sets `board` to null, so a layer that was already torn down on its way out is
    // not torn down again here.
    if (board) of_teardown();
}

// The level layout as a dialog node on the layer, its language variants applied; the board
// area stays hidden until the level starts.
void LayerGame::of_init_layout() {
    layout = PUI::of_create_dialog(this, kLayoutFile, 1, -1, g->ui_scale);
    if (!layout) return;
    g->of_set_ui_by_country(layout);
    layout->set_name("panel_up_node_gaming");
    for (const char* name : {"panel_game", "panel_up", "panel_down"})
        if (auto* panel = dynamic_cast<plat::Panel*>(layout->find(name)))
            panel->set_background(plat::Panel::Background::none);
    PUI::of_find_by_name_set_visible(layout, "panel_game", false);
    if (g->pub_green_model) {
        PUI::of_find_by_name_set_visible(layout, "panel_down", false);
        for (plat::Node* node : layout->find_all("node_role_container"))
            node->set_visible(false);
    }
    of_place_panels();
    of_init_buttons();
    for (plat::Node* node : layout->find_all("panel_green_for_video"))
        node->set_visible(g->pub_green_model);
}

// The upper panel's top marker sits at the screen's top edge; the lower panel starts at the
// screen's origin.
void LayerGame::of_place_panels() {
    // The panel is only ever raised. With a visible height of 1280 and the marker at 1200 it moves
    // up by 80; a marker at or above the edge leaves it where it is.
    plat::Node* up = layout->find("panel_up");
    plat::Node* top = up ? up->find("node_top_pos_95") : nullptr;
    if (top) {
        const float y = top->convert_to_world_space({0, 0}).y;
        if (y < g->visible_height) up->set_position_y(up->position_y() + (g->visible_height - y));
    }
    plat::Node* down = layout->find("panel_down");
    if (down && down->parent()) down->set_position(down->parent()->convert_to_node_space({0, 0}));
}

// Tap to continue, hidden until the level-complete logo; the test win shown only with the
// manager's test-win switch.
void LayerGame::of_init_buttons() {
    if (auto* tap = dynamic_cast<plat::Button*>(layout->find(kTapContinue))) {
        tap->add_click_listener([this](plat::Widget*) { on_tap_continue(); });
        tap->set_visible(false);
    }
    if (auto* win = dynamic_cast<plat::Button*>(layout->find(kTestWin))) {
        win->add_click_listener([this](plat::Widget*) { on_test_win(); });
        win->set_visible(g->is_test_win_shown());
    }
}

// `start_begun` lets this run once, since a second start report would otherwise spend boosters and
// play the opening twice. Boosters are placed before the delays begin, so their specials are in
// the model when play opens.
void LayerGame::of_run_start_sequence() {
    if (start_begun) return;
    start_begun = 1;
    if (g->music_on) plat::Audio::get().play_music(BrimoManager::of_get_game_music(), true);
    g->play_sound(kSoundStart);
    of_place_start_tools(of_spend_start_boosters());
    if (panel_up) panel_up->of_refresh_moves_and_time();
    if (g->time_total >= 1) {
        const plat::Size size = plat::Stage::get().visible_size();
        plat::Node* movie = PUI::of_create_movie_by_csb_once(
            this, kMovieReadyGo, 999, size.width / 2, size.height / 2, g->ui_scale);
        if (movie) g->of_set_ui_by_country(movie);
        g->play_sound(kSoundReadyGo);
    }
    // The waits add up. A streak with the video gift brings the treasure boxes after 3 + 1 = 4
    // seconds; with neither, play opens after 0.5. The role's happy idle below does not use this
    // extra time.
    const float extra = of_play_ad_start_gift() ? kGiftWait : 0;
    if (g->win_streak && g->win_streak->of_get_tier() >= 1)
        of_run_start_step(extra + kTreasureWait, [this] { of_show_treasure_boxes(); });
    else
        of_run_start_step(extra + kPlayWait, [this] { of_start(); });
    of_run_start_step(kRoleHappyWait, [this] {
        if (panel_down) panel_down->of_play_role_happy_idle();
    });
}

// The shared tag marks the pending opening steps as one group. They run as actions of the layer,
// so `do_close` stops them with the rest.
void LayerGame::of_run_start_step(float delay, std::function<void()> step) {
    run_action(act::call_after(delay, std::move(step)))->set_tag(kStartTag);
}

// A chosen booster is unselected either way; only one actually spent puts its specials on the
// board and counts for the star tasks.
std::vector<int> LayerGame::of_spend_start_boosters() {
    std::vector<int> tools;
    PlayerProfile* profile = g->player_profile;
    if (!profile) return tools;
    for (const StartBooster& booster : kStartBoosters) {
        BoosterItem* item = profile->of_get_magic(booster.name);
        if (!item || item->name != booster.name || !item->selected) continue;
        item->selected = false;
        if (profile->of_use_magic(booster.name) != 1) continue;
        // Zero is replaced by a draw between two neighbouring codes, `SPECIAL_ROW` and the one
        // after it. "beforelineline" draws twice, so its two specials can differ.
        for (int tool : booster.tools)
            tools.push_back(tool != 0 ? tool
                                      : RandomSource::next_below(2) + BoardCell::SPECIAL_ROW);
        if (g->task_book) g->task_book->of_add_magic_use_count();
    }
    return tools;
}

// Tool i goes to the i-th free square drawn, while both last.
void LayerGame::of_place_start_tools(const std::vector<int>& tools) {
    LevelModel* model = g->level_model;
    if (tools.empty() || !model || !board) return;
    const std::vector<GridPos> cells =
        model->of_get_start_game_tool_create(static_cast<int>(tools.size()));
    // Bounded by both lists: three tools with only two free squares place two, and the third is
    // dropped although its booster was spent.
    for (std::size_t i = 0; i < cells.size() && i < tools.size(); ++i) {
        const GridPos& p = cells[i];
        BoardCell& cell = *model->cells[p.row][p.col];
        of_set_start_tool(cell, tools[i]);
        if (cell.kind < 0) cell.kind = model->of_get_rand_symbol(p.row, p.col);
        of_show_start_tool(p);
    }
}

// `started` makes this a one-time step. It also opens `on_touch_began` and `update`, which do
// little or nothing before it is set.
void LayerGame::of_start() {
    if (started) return;
    started = 1;
    if (g->tracker) g->tracker->of_track_level_start();
    input_on = 1;
    PUI::of_find_by_name_set_visible(this, "panel_game", true);
    if (board) board->of_help_show();
    of_arm_clock();
    // Saved at the start, not at the end: if the level is never won, `WinStreakEvent::of_load`
    // later finds a started level that differs from the last one won and breaks the streak.
    if (g->win_streak) g->win_streak->of_last_start_set(g->current_level);
    // The first clear settles the board and ends in the first end-of-turn check.
    if (board && g->pub_layergame_doclear_first) board->do_clear(0);
    schedule_update();
}

void LayerGame::of_arm_clock() {
    run_action(act::call_after(kClockTick, [this] { of_timing(); }));
}

void LayerGame::of_timing() {
    // The next tick is armed first, so the clock keeps running whatever this one does. It also
    // runs during a pause, so `level_seconds` includes paused time while the countdown below
    // stands still.
    of_arm_clock();
    if (g->tracker) ++g->tracker->level_seconds;
    // Only levels with a time budget count down. Going from 11 to 10 plays the time-out sound, 9
    // down to 1 play the warning, and 0 closes input and lets the board end the level.
    if (input_on && g->time_total >= 1) {
        --g->time_left;
        ++g->time_used;
        if (panel_up) panel_up->of_refresh_moves_and_time();
        if (g->time_left <= 0) {
            g->time_left = 0;
            input_on = 0;
            if (board) board->do_finish_time_over();
        } else if (g->time_left == kTimeOutSecond) {
            g->play_sound(kSoundTimeOut);
        } else if (g->time_left < kTimeOutSecond) {
            g->play_sound(kSoundWarning);
        }
    }
    // The idle hint counts the seconds the player leaves the board alone.
    if (input_on && board) board->of_idle_hint_tick();
}

void LayerGame::of_init_touch() {
    plat::TouchHandler* handler = plat::TouchHandler::create();
    handler->set_swallow(true);
    handler->on_began = [this](const plat::Touch& touch) { return on_touch_began(touch); };
    handler->on_moved = [this](const plat::Touch& touch) { on_touch_moved(touch); };
    handler->on_ended = [this](const plat::Touch& touch) { on_touch_ended(touch); };
    add_touch_handler(handler);
    touch_handler = handler;
}

void LayerGame::of_init_keys() {
    plat::KeyHandler* keys = plat::KeyHandler::create();
    keys->on_released = [this](int code, plat::KeyEvent&) { on_key_released(code); };
    add_key_handler(keys);
    key_handler = keys;
}

// During play the back key pauses. Once input is off it only closes the finish panel's video box
// offer, if that is on screen; otherwise it does nothing.
void LayerGame::on_key_released(int code) {
    if (code != plat::key::kBack && code != plat::key::kBackspace) return;
    if (input_on) return do_pause();
    if (finish_panel && find(PanelFinish::kVideoBoxOffer)) finish_panel->on_video_box_close();
}

// Taps are remembered even while input is off, but nothing reaches the board then. With input on,
// the touch is passed on as a press and `drag_pending` marks that its release is still owed.
bool LayerGame::on_touch_began(const plat::Touch& touch) {
    if (!started || !board || !g->level_model) return true;
    const double now = GameBoard::of_now();
    const GridPos cell = board->of_get_cellpoint_by_touch(touch);
    const bool double_tap = !GameBoard::of_waited(last_tap_time, kDoubleTap) &&
                            g->level_model->is_inside(cell.row, cell.col) && cell == last_tap_cell;
    // A double tap clears the remembered square, so a quick third tap counts as a first one and
    // not as another double tap.
    last_tap_cell = double_tap ? kNoCell : cell;
    last_tap_time = now;
    if (board->piece_layer) touch_down = board->piece_layer->convert_to_node_space(touch.location);
    if (!input_on) return true;
    if (!is_forced_booster_ready()) return false;
    drag_pending = 1;
    board->do_touch_apptype_1(touch, false, double_tap);
    return true;
}

// A help level can demand that a certain booster be picked before the board reacts. The caller
// must have checked the board and the level model, as both are used here without a test.
bool LayerGame::is_forced_booster_ready() {
    LevelModel& model = *g->level_model;
    if (model.helping_magic_gaming.empty() || !g->player_profile) return true;
    const BoosterItem* forced = g->player_profile->of_get_magic(model.helping_magic_gaming);
    // A player who has none left could never select it, so the demand and its help are dropped;
    // otherwise the board would go on refusing touches.
    if (!forced || forced->count < 1) {
        model.helping_magic_gaming.clear();
        board->of_help_hide();
        return true;
    }
    return forced->selected;
}

void LayerGame::on_touch_moved(const plat::Touch& touch) {
    if (!board || !board->piece_layer) return;
    const plat::Vec2 p = board->piece_layer->convert_to_node_space(touch.location);
    // Movement between the taps spoils a double tap: with squares 80 high, more than 12.8 from the
    // touch-down point forgets the square.
    if (distance(p, touch_down) > kTapCancel * board->cell_size[1]) last_tap_cell = kNoCell;
    if (!drag_pending ||
        distance(touch.start, touch.location) < kDragDistance * board->cell_size[0])
        return;
    // Cleared before the call, so a swipe is handed over once, as soon as it is long enough;
    // further moves and the lifting finger then find nothing pending.
    drag_pending = 0;
    board->do_touch_apptype_1(touch, true, false);
}

// Handles the touch that never travelled far enough to become a swipe. The flag is still set, so
// the release reaches the board here.
void LayerGame::on_touch_ended(const plat::Touch& touch) {
    if (!drag_pending || !board) return;
    drag_pending = 0;
    board->do_touch_apptype_1(touch, true, false);
}

void LayerGame::on_tap_continue() {
    bonus_skipped = 1;
    if (plat::Node* tap = layout ? layout->find(kTapContinue) : nullptr) tap->set_visible(false);
    // The award is added before the board finishes the level, and only on a first win; replaying a
    // level already won skips it.
    if (g->first_time_level) of_tap_continue_award();
    if (board) board->do_finish_end();
}

// A first win: the moves left and every square's coins join the coin award; in a running
// competition the moves left and every line special count as level points.
void LayerGame::of_tap_continue_award() {
    // Coins and points both start from the moves left. With 7 moves left, squares worth 4 coins in
    // all and two line specials during a running competition, the award is 11 coins and 9 points.
    std::int64_t coins = g->moves_left;
    std::int64_t points = g->moves_left;
    const bool competing = g->competition && g->competition->is_running();
    if (LevelModel* model = g->level_model)
        for (const auto& line : model->cells)
            for (const auto& cell : line) {
                coins += cell->of_get_coin_award();
                if (competing && cell->is_line_tool()) ++points;
            }
    if (panel_up) panel_up->of_add_coin_award(coins);
    if (g->competition) g->competition->level_points += points;
    if (g->role_clothes && g->role_clothes->is_unlock_level(g->current_level))
        DialogRoleSelect::make(this, 999, nullptr);
}

void LayerGame::on_test_win() {
    if (!g->level_targets || !board) return;
    g->level_targets->of_complete_goals();
    // Completing the goals changes the targets only, so when the level has a footcloth target
    // every square is given one too. The clear then lets the board evaluate the result.
    if (g->level_targets->of_get(TargetSlot::target_footcloth) > 0 && g->level_model)
        for (const auto& line : g->level_model->cells)
            for (const auto& cell : line)
                cell->footcloth = 1;
    board->do_clear(1);
}

// Every dialog's report arrives here. The sender is closed first, whatever the code, and then the
// code decides what the level does.
void LayerGame::doDialogAction(DialogPub* dialog, int action) {
    // The sender may go at once when it closes; it stays readable for its activity panel.
    const plat::RefPtr<DialogPub> sender(dialog);
    plat::RefPtr<DialogPub> activity;
    if (dialog &&
        (action == DialogAction::start_level || action == DialogAction::close_start_dialog))
        activity = dynamic_cast<DialogPub*>(dialog->child_by_name(PanelPubButtonActivity::kName));
    if (dialog) dialog->of_close();
    if (activity) activity->of_close();
    // After `do_close` a late dialog is still closed above, but its action is dropped, so it
    // cannot take a second life or request another level.
    if (closed) return;
    switch (action) {
    case DialogAction::start_level:
        if (layout) PUI::of_find_by_name_set_visible(layout, "panel_game", true);
        return of_run_start_sequence();
    case DialogAction::close_start_dialog:
        return do_close(false);
    case kRetryLevel:
        return of_request_level(false);
    case DialogAction::next_level:
        return of_request_level(true);
    case DialogAction::resume:
        input_on = 1;
        if (layout) PUI::of_find_by_name_set_visible(layout, "panel_game", true);
        return;
    case DialogAction::leave_level:
        // Leaving costs a life and the streak and goes to the map. Quitting from the pause below
        // costs the same, but loads the level again.
        if (g->player_profile) g->player_profile->of_lose_life();
        if (g->win_streak) g->win_streak->of_fail();
        return do_close(false);
    case DialogAction::quit_from_pause:
        if (g->player_profile) g->player_profile->of_lose_life();
        if (g->win_streak) g->win_streak->of_fail();
        // Read by the next layer's `of_read_hand_over`, which then shows the start dialog before
        // the retried level.
        g->hand_over = DialogSelectMagic::kFromPauseRetry;
        return of_request_level(false);
    case DialogAction::buy_magic_closed:
        input_on = 1;
        return of_refresh_panels();
    case DialogAction::magic_bought:
        return of_refresh_panels();
    case DialogAction::show_rate:
    case DialogAction::show_rate_2:
        run_action(act::call_after(kRateWait, [this] { of_show_rate_dialog(); }));
        return;
    case DialogAction::level_done:
        // Without a next level that can be opened, or without a stage list, the same level is
        // loaded again.
        return of_request_level(g->stage_list && g->stage_list->of_can_open_next(g->current_level));
    case DialogAction::rank_start_closed:
    case DialogAction::snowman_closed:
    case DialogAction::sevenday_closed:
        return of_open_start_dialog();
    case kGiveUp:
        if (g->win_streak) g->win_streak->of_fail();
        // The streak is broken at once but the finish waits a tenth of a second; the board is
        // checked inside the call because it may be gone by then.
        run_action(act::call_after(kGiveUpWait, [this] {
            if (board) board->do_finish_end();
        }));
        return;
    case kContinueLevel:
        return of_continue_level();
    case kSkipLevel:
        // Goals are completed before the finish, so the board ends the level with its targets
        // already met.
        if (g->level_targets) g->level_targets->of_complete_goals();
        if (board) board->do_finish_end();
        return;
    default:
        return;
    }
}

// The player bought or watched a way out: the budget raised, the board unlocked, the board's
// cause of failure removed; a "goon_bomb" gift adds a bomb.
void LayerGame::of_continue_level() {
    if (!board) return;
    board->fail_pending = 1;
    // A copy taken first, so that nothing written to `hand_over` during the calls below can change
    // which gift is given.
    const std::string gift = g->hand_over;
    if (g->moves_total >= 1) {
        // A floor, not an addition: 0 moves become 5, while 8 stay 8.
        g->moves_left = std::max(g->moves_left, kContinueMoves);
        input_on = 1;
        board->locked = 0;
        if (panel_up) panel_up->of_refresh_moves_and_time();
        if (panel_up) of_play_continue_movie(panel_up->label_moves);
    }
    if (g->time_total >= 1) {
        // At least 21 seconds, but never more than the level's whole time: 0 left of 60 becomes
        // 21, and 0 left of 15 becomes 15.
        g->time_left = std::min(std::max(g->time_left, kContinueSeconds), g->time_total);
        input_on = 1;
        board->locked = 0;
        board->time_over = 0;
        if (panel_up) of_play_continue_movie(panel_up->label_time);
    }
    board->do_finish_fail_goon();
    if (panel_down) panel_down->of_refresh();
    if (panel_up) panel_up->of_refresh_moves_and_time();
    if (gift != kGoonBomb || !g->level_model) return;
    // Asks the model for one square. If it returns none, the loop does not run and no bomb is
    // placed.
    for (const GridPos& p : g->level_model->of_get_finish_succ_tool_create(1)) {
        BoardCell& cell = *g->level_model->cells[p.row][p.col];
        cell.tool = BoardCell::SPECIAL_BOMB;
        cell.bomb_state = 1;
        board->of_init_symbol_single(p.row, p.col);
        if (board->effects) board->effects->of_play_movie_tool_create(p.row, p.col);
        g->play_sound(kSoundCreate);
    }
}

// The budget's label shows what the continue gave.
void LayerGame::of_play_continue_movie(plat::Node* label) {
    if (!label) return;
    const plat::Size size = label->content_size();
    PUI::of_create_movie_by_csb_once(label, kMovieContinue, 9, size.width / 2, size.height / 2,
                                     g->ui_scale * kContinueMovieScale);
}

void LayerGame::of_refresh_panels() {
    if (panel_down) panel_down->of_refresh();
    if (panel_up) panel_up->of_refresh_moves_and_time();
}

void LayerGame::of_show_rate_dialog() {
    DialogRate::make(this, 999, nullptr);
}

void LayerGame::of_request_level(bool next) {
    // Without this check a second request could change `next_requested` between the close and the
    // rebuild that reads it.
    if (closed) return;
    next_requested = next;
    do_close(true);
}

// The single way out of the level. `closed` is set first, so later calls return at once. Input
// handlers are removed and actions stopped right away, which also ends the clock and any opening
// step still waiting.
void LayerGame::do_close(bool restart) {
    if (closed) return;
    closed = true;
    auto& input = plat::Stage::get().input();
    if (touch_handler) input.remove_handler(touch_handler);
    if (key_handler) input.remove_handler(key_handler);
    touch_handler = nullptr;
    key_handler = nullptr;
    stop_all_actions();
    if (g->competition) g->competition->level_points = 0;
    if (finish_panel && finish_panel->current_dialog)
        finish_panel->current_dialog->set_visible(false);
    // Both lambdas below hold this reference, so the layer stays alive until the deferred call has
    // run, even if its scene lets it go earlier.
    const plat::RefPtr<LayerGame> keep(this);
    if (restart) {
        // Posted rather than called, because this often runs inside a dialog's report and the
        // teardown would delete the board and panels while their code may still be on the stack.
        plat::post_to_engine_thread([keep] { keep->of_rebuild(); });
        return;
    }
    g->of_play_loading_layer(this, 1);
    // Kept off the layer's own steps, so the teardown never stops the call that runs it.
    plat::Node* host = parent() ? parent() : this;
    host->schedule_once(kMapKey, kMapWait, [keep](float) { keep->of_go_to_map(); });
}

// The old level is torn down before the manager reads the next one; a level that cannot start
// leads to the map.
void LayerGame::of_rebuild() {
    of_teardown();
    // Read before `of_next` or `of_retry`, so the error event names the level being left even if
    // the manager moves on.
    const int level = g->current_level;
    if ((next_requested ? g->of_next() : g->of_retry()) == 1) {
        plat::Stage::get().replace_scene(createScene());
        return;
    }
    if (g->tracker)
        g->tracker->of_track_error_event("level_start_failed:" + std::to_string(level) +
                                         (next_requested ? ":next" : ":retry"));
    of_go_to_map();
}

void LayerGame::of_go_to_map() {
    // After a failed rebuild this is the second teardown. It finds no children and null pointers,
    // and deleting null does nothing.
    of_teardown();
    BrimoManager::of_remove_all_unsed_texture2d(this);
    plat::Stage::get().replace_scene(LayerStageMap::createScene());
}

void LayerGame::update(float dt) {
    if (!started) return;
    if (board) board->update(dt);
    if (panel_down) panel_down->update(dt);
}

void LayerGame::on_enter() {
    if (panel_down) panel_down->of_init_role_spine();
}

// A pause is allowed only while the player could act: input is open, the board is neither locked,
// passed nor out of time, each budget the level uses has something left, and no help is showing.
bool LayerGame::can_pause() const {
    if (!input_on || !board) return false;
    if (board->locked || board->passed || board->time_over) return false;
    if (g->moves_total >= 1 && g->moves_left < 1) return false;
    if (g->time_total >= 1 && g->time_left < 1) return false;
    return !(g->level_model && g->level_model->help_active);
}

void LayerGame::do_pause() {
    calls.add("do_pause");
    if (!can_pause()) return;
    // Closing input also halts the countdown in `of_timing`; the `resume` action opens it again.
    input_on = 0;
    DialogPause::make(this, 10, this);
    g->play_sound(PUI::kButtonClickSound);
    // Keeps what was left when the pause began: moves if the level has a move budget, otherwise
    // seconds.
    g->pause_snapshot = g->moves_total >= 1 ? g->moves_left : g->time_left;
}

void LayerGame::of_open_booster_shop() {
    calls.add("of_open_booster_shop", g->hand_over);
    DialogBuyMagic::make(this, 900, this);
}

void LayerGame::of_open_award_show() {
    calls.add("of_open_award_show", g->hand_over);
    DialogAwardShow::make(this, 999, nullptr);
}

// Child nodes go first, then the board and panel objects, which this layer owns through plain
// pointers. `layout` and `particles` are children already removed above, so they are only set to
// null and not deleted.
void LayerGame::of_teardown() {
    remove_all_children(true);
    stop_all_actions();
    unschedule_update();
    delete finish_panel;
    finish_panel = nullptr;
    delete panel_up;
    panel_up = nullptr;
    delete panel_down;
    panel_down = nullptr;
    delete board;
    board = nullptr;
    layout = nullptr;
    particles = nullptr;
}
