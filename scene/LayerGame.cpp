#include "scene/LayerGame.h"

#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/EventTracker.h"
#include "core/PUI.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyMagic.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Panel.h"
#include "platform/content/ParticleBatch.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/TouchHandler.h"
#include "progress/BoosterItem.h"
#include "progress/CompetitionState.h"
#include "progress/PlayerProfile.h"
#include "progress/WinStreakEvent.h"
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
const GridPos kNoCell{-100, -100};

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
    if (g->tracker) g->tracker->page = "gaming";
    return true;
}

LayerGame::~LayerGame() {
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

void LayerGame::of_start() {
    if (started) return;
    started = 1;
    input_on = 1;
    PUI::of_find_by_name_set_visible(this, "panel_game", true);
    of_arm_clock();
    schedule_update();
    // The first clear settles the board and ends in the first end-of-turn check.
    if (board && g->pub_layergame_doclear_first) board->do_clear(0);
}

void LayerGame::of_arm_clock() {
    run_action(act::sequence({act::delay(kClockTick), act::call([this] { of_timing(); })}));
}

void LayerGame::of_timing() {
    of_arm_clock();
    if (g->tracker) ++g->tracker->level_seconds;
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
}

bool LayerGame::on_touch_began(const plat::Touch& touch) {
    if (!started || !board || !g->level_model) return true;
    const double now = GameBoard::of_now();
    const GridPos cell = board->of_get_cellpoint_by_touch(touch);
    const bool double_tap = now - last_tap_time < kDoubleTap &&
                            g->level_model->is_inside(cell.row, cell.col) && cell == last_tap_cell;
    last_tap_cell = double_tap ? kNoCell : cell;
    last_tap_time = now;
    if (board->piece_layer) touch_down = board->piece_layer->convert_to_node_space(touch.location);
    if (!input_on) return true;
    if (!is_forced_booster_ready()) return false;
    drag_pending = 1;
    board->do_touch_apptype_1(touch, false, double_tap);
    return true;
}

bool LayerGame::is_forced_booster_ready() {
    LevelModel& model = *g->level_model;
    if (model.helping_magic_gaming.empty() || !g->player_profile) return true;
    const BoosterItem* forced = g->player_profile->of_get_magic(model.helping_magic_gaming);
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
    if (distance(p, touch_down) > kTapCancel * board->cell_size[1]) last_tap_cell = kNoCell;
    if (!drag_pending ||
        distance(touch.start, touch.location) < kDragDistance * board->cell_size[0])
        return;
    drag_pending = 0;
    board->do_touch_apptype_1(touch, true, false);
}

void LayerGame::on_touch_ended(const plat::Touch& touch) {
    if (!drag_pending || !board) return;
    drag_pending = 0;
    board->do_touch_apptype_1(touch, true, false);
}

void LayerGame::on_tap_continue() {
    bonus_skipped = 1;
    if (plat::Node* tap = layout ? layout->find(kTapContinue) : nullptr) tap->set_visible(false);
    if (g->first_time_level) of_tap_continue_award();
    if (board) board->do_finish_end();
}

// A first win: the moves left and every square's coins join the coin award; in a running
// competition the moves left and every line special count as level points.
void LayerGame::of_tap_continue_award() {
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
}

void LayerGame::on_test_win() {
    if (!g->level_targets || !board) return;
    g->level_targets->of_complete_goals();
    if (g->level_targets->of_get(TargetSlot::target_footcloth) > 0 && g->level_model)
        for (const auto& line : g->level_model->cells)
            for (const auto& cell : line)
                cell->footcloth = 1;
    board->do_clear(1);
}

void LayerGame::doDialogAction(DialogPub* dialog, int action) {
    if (dialog) dialog->of_close();
    switch (action) {
    case kRetryLevel:
        g->of_retry();
        return do_close(true);
    case kGiveUp:
        if (g->win_streak) g->win_streak->of_fail();
        run_action(act::sequence({act::delay(kGiveUpWait), act::call([this] {
                                      if (board) board->do_finish_end();
                                  })}));
        return;
    case kContinueLevel:
        return of_continue_level();
    case kSkipLevel:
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
    const std::string gift = g->hand_over;
    if (g->moves_total >= 1) {
        g->moves_left = std::max(g->moves_left, kContinueMoves);
        input_on = 1;
        board->locked = 0;
        if (panel_up) panel_up->of_refresh_moves_and_time();
    }
    if (g->time_total >= 1) {
        g->time_left = std::min(std::max(g->time_left, kContinueSeconds), g->time_total);
        input_on = 1;
        board->locked = 0;
        board->time_over = 0;
    }
    board->do_finish_fail_goon();
    if (panel_down) panel_down->of_refresh();
    if (panel_up) panel_up->of_refresh_moves_and_time();
    if (gift != kGoonBomb || !g->level_model) return;
    for (const GridPos& p : g->level_model->of_get_finish_succ_tool_create(1)) {
        BoardCell& cell = *g->level_model->cells[p.row][p.col];
        cell.tool = BoardCell::SPECIAL_BOMB;
        cell.bomb_state = 1;
        board->of_init_symbol_single(p.row, p.col);
        if (board->effects) board->effects->of_play_movie_tool_create(p.row, p.col);
        g->play_sound(kSoundCreate);
    }
}

void LayerGame::do_close(bool restart) {
    if (closed) return;
    closed = true;
    stop_all_actions();
    if (g->competition) g->competition->level_points = 0;
    of_teardown();
    if (restart) plat::Stage::get().replace_scene(createScene());
}

void LayerGame::update(float dt) {
    if (!started) return;
    if (board) board->update(dt);
    if (panel_down) panel_down->update(dt);
}

void LayerGame::on_enter() {
    if (panel_down) panel_down->of_init_role_spine();
}

bool LayerGame::can_pause() const {
    if (!input_on || !board) return false;
    if (board->locked || board->passed || board->time_over) return false;
    if (g->moves_total >= 1 && g->moves_left < 1) return false;
    if (g->time_total >= 1 && g->time_left < 1) return false;
    return !(g->level_model && g->level_model->help_active);
}

void LayerGame::do_pause() {
    calls.add("do_pause");
}

void LayerGame::of_open_booster_shop() {
    calls.add("of_open_booster_shop", g->hand_over);
    DialogBuyMagic::make(this, 900, this);
}

void LayerGame::of_open_award_show() {
    calls.add("of_open_award_show", g->hand_over);
    DialogAwardShow::make(this, 999, nullptr);
}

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
}
