#pragma once

#include "bench/PackGame.h"
#include "core/BrimoManager.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"
#include "scene/LayerGame.h"

namespace bench {

// The largest board of the pack (level 14, 10 x 10) on the preloaded pictures, in a running
// scene; each frame's release pool is drained by a step.
class LargestBoard {
public:
    static constexpr int kLevelIndex = 13;

    LargestBoard() {
        g->of_preload_sheets();
        g->of_preload_skeletons();
        g->of_start(kLevelIndex);
    }
    // A level layer with its board on the running level; not started, so the scene's frames
    // leave the board's own step to the caller.
    LayerGame* open() {
        LayerGame* layer = LayerGame::create();
        harness_.scene()->add_child(layer);
        return layer;
    }
    static void close(LayerGame* layer) {
        layer->of_teardown();
        layer->remove_from_parent();
    }
    void step() { harness_.step(); }

private:
    plat::testkit::Harness harness_;
    PackGame game_;
};

} // namespace bench
