#pragma once

#include "core/DestroyProbe.h"

class LayerGame;

namespace plat {
class Node;
}

// The end-of-level flow that the board's result page hands to the level layer of a passed
// level; the layer owns it and deletes it at teardown.
class PanelFinish {
public:
    // Takes the result from the level targets and counts one more finish in the manager.
    explicit PanelFinish(LayerGame* layer);
    PanelFinish(const PanelFinish&) = delete;
    PanelFinish& operator=(const PanelFinish&) = delete;

    // The back key after the level: the video-box offer on the layer closes.
    void on_video_box_close();

    static constexpr const char* kVideoBoxOffer = "csb_dialog_finish_show_video_box";

    LayerGame* layer_game = nullptr; // not owned
    plat::Node* root = nullptr;      // the flow's own node in the layer, once it shows one
    DestroyProbe destroy_probe{"PanelFinish"};
    bool passed = false;
};
