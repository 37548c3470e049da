#include "scene/LayerGame.h"

#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "platform/content/LayoutLoader.h"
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
