#pragma once

#include "platform/runtime/Layer.h"

namespace plat {
class Scene;
}

// The level map's scene layer, named "layer_stage_map": where a level is left for and where
// the player picks the next one.
class LayerStageMap : public plat::Layer {
public:
    static constexpr const char* kName = "layer_stage_map";

    // A new scene holding a new map layer.
    static plat::Scene* createScene();
    static LayerStageMap* create() { return plat::create<LayerStageMap>(); }
    bool init() override;
    const char* type_name() const override { return "LayerStageMap"; }
};
