#pragma once

#include "platform/runtime/Node.h"

namespace plat {

// A full-screen node that groups a screen's or a dialog's content and input.
class Layer : public Node {
public:
    static Layer* create() { return plat::create<Layer>(); }
    bool init() override;
    const char* type_name() const override { return "Layer"; }
};

} // namespace plat
