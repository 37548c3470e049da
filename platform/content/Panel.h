/*
 * Adds background and clipping settings to a widget. The setters only store values, and none of
 * them changes another: a colour or opacity set while the background is none is kept for when the
 * kind becomes color.
 */
#pragma once

#include "platform/content/Widget.h"

namespace plat {

// A layout panel: a widget that groups others, with no background or a solid colour one.
class Panel : public Widget {
public:
    enum class Background { none, color };

    static Panel* create() { return plat::create<Panel>(); }
    const char* type_name() const override { return "Panel"; }

    void set_background(Background b) { background_ = b; }
    Background background() const { return background_; }
    void set_background_color(Color3B c) { background_color_ = c; }
    Color3B background_color() const { return background_color_; }
    void set_background_opacity(std::uint8_t o) { background_opacity_ = o; }
    std::uint8_t background_opacity() const { return background_opacity_; }
    void set_clipping_enabled(bool on) { clipping_ = on; }
    bool is_clipping_enabled() const { return clipping_; }

private:
    Background background_ = Background::none;
    Color3B background_color_{};
    // Fully opaque by default; 0 is fully transparent.
    std::uint8_t background_opacity_ = 255;
    // Off for a plain panel; ScrollView::init turns it on.
    bool clipping_ = false;
};

} // namespace plat
