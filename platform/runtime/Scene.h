#pragma once

#include "platform/runtime/Node.h"

namespace plat {

// The root of a tree the stage can run. It covers the visible area.
class Scene : public Node {
public:
    static Scene* create() { return plat::create<Scene>(); }
    bool init() override;
    const char* type_name() const override { return "Scene"; }
};

} // namespace plat
