#pragma once

#include "platform/runtime/Node.h"

namespace plat {

// A full-size coloured layer behind a dialog: its colour and opacity are the dim it gives.
class Backdrop : public Node {
public:
    static Backdrop* create(Color3B color, std::uint8_t opacity, Size size) {
        return plat::create<Backdrop>(color, opacity, size);
    }
    bool init(Color3B color, std::uint8_t opacity, Size size) {
        set_color(color);
        set_opacity(opacity);
        set_content_size(size);
        return true;
    }
    const char* type_name() const override { return "Backdrop"; }
};

} // namespace plat
