#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Ref.h"

#include <string>

namespace plat {

// What the application asks of the drawing surface before it is made.
struct ContextAttributes {
    int red = 5, green = 6, blue = 5, alpha = 0, depth = 16, stencil = 0;

    constexpr bool operator==(const ContextAttributes&) const = default;
};

// The headless stand-in for the drawing surface: a title and the screen's size in pixels.
class View : public Ref {
public:
    static View* create(const std::string& title) { return plat::create<View>(title); }
    bool init(const std::string& title);

    const std::string& title() const { return title_; }
    Size frame_size() const { return frame_size_; }
    void set_frame_size(Size size) { frame_size_ = size; }

    static void set_context_attributes(const ContextAttributes& attributes);
    static ContextAttributes context_attributes();

private:
    std::string title_;
    Size frame_size_;
};

} // namespace plat
