#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/InputHandler.h"

#include <functional>

namespace plat {

// One finger on the screen, in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

// A single-touch handler. `on_began` answers whether the handler claims the touch; a claimer
// gets the touch's moves and its end or cancel. A swallowing claimer keeps the touch from the
// handlers behind it.
class TouchHandler : public InputHandler {
public:
    static TouchHandler* create() { return plat::create<TouchHandler>(); }
    bool init() { return true; }

    void set_swallow(bool swallow) { swallow_ = swallow; }
    bool is_swallowing() const { return swallow_; }

    std::function<bool(const Touch&)> on_began;
    std::function<void(const Touch&)> on_moved;
    std::function<void(const Touch&)> on_ended;
    std::function<void(const Touch&)> on_cancelled;

private:
    bool swallow_ = false;
};

} // namespace plat
