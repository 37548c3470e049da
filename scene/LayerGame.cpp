#include "scene/LayerGame.h"

#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PUI.h"
#include "level/LevelModel.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyMagic.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Panel.h"
#include "platform/content/ParticleBatch.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Scene.h"
#include "scene/PanelDown.h"
#include "scene/PanelFinish.h"
#include "scene/PanelUp.h"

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
    PUI::of_find_by_name_set_visible(layout, "button_test_win", g->is_test_win_shown());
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

void LayerGame::of_start() {
    if (started) return;
    started = 1;
    input_on = 1;
    PUI::of_find_by_name_set_visible(this, "panel_game", true);
    schedule_update();
    // The first clear settles the board and ends in the first end-of-turn check.
    if (board && g->pub_layergame_doclear_first) board->do_clear(0);
}

void LayerGame::of_show_praise_word() {
    calls.add("of_show_praise_word");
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

void LayerGame::doDialogAction(DialogPub*, int action) {
    calls.add("doDialogAction", std::to_string(action));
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
