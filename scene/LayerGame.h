#pragma once

#include "board/rules/GridPos.h"
#include "core/CallLog.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Layer.h"

#include <cstdint>
#include <string>

namespace plat {
class Scene;
}

class GameBoard;
class PanelDown;
class PanelFinish;
class PanelUp;

// The scene layer on which one attempt at one level is played: it loads the level layout,
// builds and owns the board, and steps the board every frame once the level has started.
// Named "layer_game_current". Calls the board makes into the layer that have no work yet are
// kept in `calls`.
class LayerGame : public plat::Layer {
public:
    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/layer_game.csb";

    // A new scene holding a new layer.
    static plat::Scene* createScene();
    static LayerGame* create() { return plat::create<LayerGame>(); }
    bool init() override;
    const char* type_name() const override { return "LayerGame"; }

    // The level starts: "panel_game" shows, input is on and the per-frame update runs.
    void of_start();
    void update(float dt) override;
    // Removes every child with clean-up, stops actions and the update, then deletes the
    // finish panel and the board.
    void of_teardown();

    // Input.
    GridPos last_tap_cell{-100, -100};
    double last_tap_time = 0;
    plat::Vec2 touch_down{-100, -100};
    std::uint8_t show_start_dialog = 1;
    std::uint8_t start_begun = 0;
    std::uint8_t input_on = 0;
    std::uint8_t started = 0;
    std::uint8_t drag_pending = 0;
    // Set by the tap-to-continue button: the board's success bonus stops.
    std::uint8_t bonus_skipped = 0;

    GameBoard* board = nullptr;          // owned
    PanelUp* panel_up = nullptr;         // owned
    PanelDown* panel_down = nullptr;     // owned
    PanelFinish* finish_panel = nullptr; // owned; set by the board's result page
    plat::Node* layout = nullptr;        // the level layout ("panel_up_node_gaming")
    CallLog calls;

protected:
    // A layer released without its teardown (its scene replaced, a harness ending) tears down
    // here, so the board and its containers never leak.
    ~LayerGame() override;

private:
    void of_init_layout();
};
