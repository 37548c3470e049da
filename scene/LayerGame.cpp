#include "scene/LayerGame.h"

#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "level/LevelModel.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/TouchHandler.h"
#include "progress/BoosterItem.h"
#include "progress/PlayerProfile.h"
#include "scene/PanelDown.h"
#include "scene/PanelFinish.h"
#include "scene/PanelUp.h"

#include <cmath>

namespace {

constexpr double kDoubleTap = 0.28;   // seconds between the taps
constexpr float kTapCancel = 0.16f;   // cells the finger may move between the taps
constexpr float kDragDistance = 0.1f; // cells a finger travels to make a swipe
constexpr std::int64_t kTimeOutWarning = 10;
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
    of_init_touch();
    if (g->tracker) g->tracker->page = "gaming";
    return true;
}

LayerGame::~LayerGame() {
    if (board) of_teardown();
}

// The level layout, scaled by the UI scale and centred on the screen, its opening timeline
// played; the board area stays hidden until the level starts.
void LayerGame::of_init_layout() {
    layout = plat::LayoutLoader::create_node(kLayoutFile);
    if (!layout) return;
    const float scale = g->ui_scale;
    const plat::Size size = layout->content_size();
    layout->set_scale(scale);
    layout->set_position((g->visible_width - size.width * scale) / 2,
                         (g->visible_height - size.height * scale) / 2);
    add_child(layout, 1, std::string("panel_up_node_gaming"));
    if (plat::Timeline* timeline = plat::LayoutLoader::create_timeline(kLayoutFile)) {
        layout->run_action(timeline);
        timeline->play(false);
    }
    if (plat::Node* panel = layout->find("panel_game")) panel->set_visible(false);
}

void LayerGame::of_start() {
    if (started) return;
    started = 1;
    input_on = 1;
    if (plat::Node* panel = find("panel_game")) panel->set_visible(true);
    schedule_update();
    run_action(
        plat::act::sequence({plat::act::delay(1), plat::act::call([this] { of_timing(); })}));
    // The first clear settles the board and ends in the first end-of-turn check.
    if (board && g->pub_layergame_doclear_first) board->do_clear(0);
}

void LayerGame::of_timing() {
    run_action(
        plat::act::sequence({plat::act::delay(1), plat::act::call([this] { of_timing(); })}));
    if (g->tracker) ++g->tracker->level_seconds;
    if (input_on && g->time_total >= 1) {
        --g->time_left;
        ++g->time_used;
        if (panel_up) panel_up->of_refresh_moves_and_time();
        if (g->time_left < 0) g->time_left = 0;
        if (g->time_left == 0) {
            input_on = 0;
            if (board) board->do_finish_time_over();
        } else if (g->time_left == kTimeOutWarning) {
            g->play_sound("qvk_sound/sound_time_out.mp3");
        } else if (g->time_left < kTimeOutWarning) {
            g->play_sound("qvk_sound/sound_warning.mp3");
        }
    }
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

void LayerGame::of_show_praise_word() {
    calls.add("of_show_praise_word");
}

void LayerGame::update(float dt) {
    if (started && board) board->update(dt);
}

void LayerGame::of_teardown() {
    remove_all_children(true);
    stop_all_actions();
    unschedule_update();
    delete finish_panel;
    finish_panel = nullptr;
    delete panel_down;
    panel_down = nullptr;
    delete panel_up;
    panel_up = nullptr;
    delete board;
    board = nullptr;
}
