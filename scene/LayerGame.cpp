#include "scene/LayerGame.h"

#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/EventTracker.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "progress/CompetitionState.h"
#include "progress/WinStreakEvent.h"
#include "scene/PanelDown.h"
#include "scene/PanelFinish.h"
#include "scene/PanelUp.h"

#include <algorithm>

namespace act = plat::act;

namespace {

constexpr const char* kTapContinue = "button_tap_continue";
constexpr const char* kTestWin = "button_test_win";
constexpr const char* kSoundLogo = "qvk_sound/sound_win_complete.mp3";
constexpr const char* kSoundCreate = "qvk_sound/sound_create.mp3";
constexpr const char* kGoonBomb = "goon_bomb";
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.3f;
constexpr float kGiveUpWait = 0.1f;
constexpr float kClockTick = 1.0f;
constexpr std::int64_t kTimeOutSecond = 10;
constexpr const char* kSoundTimeOut = "qvk_sound/sound_time_out.mp3";
constexpr const char* kSoundWarning = "qvk_sound/sound_warning.mp3";
constexpr std::int64_t kContinueMoves = 5;
constexpr std::int64_t kContinueSeconds = 21;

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
    of_init_buttons();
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
    if (plat::Node* panel = find("panel_game")) panel->set_visible(true);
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
    if (!input_on || g->time_total < 1) return;
    --g->time_left;
    ++g->time_used;
    if (panel_up) panel_up->of_refresh_moves_and_time();
    if (g->time_left <= 0) {
        g->time_left = 0;
        input_on = 0;
        if (board) board->do_finish_time_over();
        return;
    }
    if (g->time_left == kTimeOutSecond) g->play_sound(kSoundTimeOut);
    if (g->time_left < kTimeOutSecond) g->play_sound(kSoundWarning);
}

void LayerGame::of_show_praise_word() {
    calls.add("of_show_praise_word");
}

void LayerGame::of_show_no_more_moves() {
    calls.add("of_show_no_more_moves");
}

void LayerGame::of_show_out_of_time() {
    calls.add("of_show_out_of_time");
}

void LayerGame::of_show_no_more_match() {
    calls.add("of_show_no_more_match");
}

void LayerGame::of_show_timer_bomb_word() {}

void LayerGame::of_show_shuffling() {
    calls.add("of_show_shuffling");
}

void LayerGame::of_show_level_complete_logo() {
    calls.add("of_show_level_complete_logo");
    g->play_sound(kSoundLogo);
    if (g->moves_left < 0 || !layout) return;
    plat::Node* tap = layout->find(kTapContinue);
    if (!tap) return;
    tap->set_visible(true);
    const float s = tap->scale_x();
    tap->run_action(act::repeat_forever(
        act::sequence({act::scale_to(kPulseTime, kPulseScale * s), act::scale_to(kPulseTime, s)})));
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
    if (panel_up) panel_up->coin_award += coins;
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
