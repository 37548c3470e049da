#pragma once

#include "core/DestroyProbe.h"

class LayerGame;

// The end-of-level flow that the board's result page hands to the level layer of a passed
// level; the layer owns it and deletes it at teardown.
class PanelFinish {
public:
    // Takes the result from the level targets and counts one more finish in the manager.
    explicit PanelFinish(LayerGame* layer);
    PanelFinish(const PanelFinish&) = delete;
    PanelFinish& operator=(const PanelFinish&) = delete;

    LayerGame* layer_game = nullptr; // not owned
    DestroyProbe destroy_probe{"PanelFinish"};
    bool passed = false;
};
