#pragma once

#include "platform/content/ShaderSlot.h"
#include "platform/content/WidgetPicture.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/TouchHandler.h"

#include <functional>

namespace plat {

// Base of the UI widgets. A widget with touch enabled claims a touch that goes down inside its
// world rectangle while it is shown and enabled (and swallows it by default); it reports the
// phases of that touch to its touch listener and, when the finger comes up still inside, a
// click to its click listener. A disabled or touch-disabled widget lets touches pass to what
// lies behind it.
class Widget : public Node, public ShaderSlot {
public:
    enum class TouchPhase { began, moved, ended, cancelled };
    using ClickListener = std::function<void(Widget*)>;
    using TouchListener = std::function<void(Widget*, TouchPhase)>;

    static Widget* create() { return plat::create<Widget>(); }
    bool init() override;
    const char* type_name() const override { return "Widget"; }
    // Attaches the touch handler again after a clean-up; subclasses that override it call it.
    void on_enter() override;

    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool is_enabled() const { return enabled_; }
    void set_touch_enabled(bool enabled);
    bool is_touch_enabled() const { return touch_enabled_; }
    void set_swallow_touches(bool swallow);
    // Down inside and not yet up.
    bool is_highlighted() const { return highlighted_; }

    void add_click_listener(ClickListener listener) { click_ = std::move(listener); }
    void add_touch_listener(TouchListener listener) { touch_ = std::move(listener); }
    // Clicks delivered so far (for tests and the harness).
    int click_count() const { return clicks_; }

    // Whether a world point lies in the widget's world rectangle.
    bool hit_test(Vec2 world) const;

protected:
    // Takes the picture's size as content size when the widget has none yet.
    void size_to_picture(const WidgetPicture& picture);
    // Hooks for the pressed look of a subclass.
    virtual void on_press_changed(bool pressed) { (void)pressed; }

private:
    bool on_began(const Touch& touch);
    void on_moved(const Touch& touch);
    void on_ended(const Touch& touch, bool cancelled);
    void attach_handler();
    void set_highlighted(bool on);
    void report(TouchPhase phase);

    RefPtr<TouchHandler> handler_;
    ClickListener click_;
    TouchListener touch_;
    bool enabled_ = true, touch_enabled_ = false, highlighted_ = false, swallow_ = true;
    int clicks_ = 0;
};

} // namespace plat
