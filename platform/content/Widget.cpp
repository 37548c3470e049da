/*
 * Routes touches from a handler the widget owns into a press state, listener calls and clicks. A
 * touch is claimed in on_began, updates the highlight as it moves, and finishes in on_ended, which
 * ended and cancelled touches share. Switches set on the widget are stored here and passed on to
 * the handler once it exists.
 */
#include "platform/content/Widget.h"

namespace plat {

bool Widget::init() {
    handler_ = TouchHandler::create();
    handler_->set_swallow(swallow_);
    // Matches touch_enabled_, which starts out false; set_touch_enabled turns both on.
    handler_->set_enabled(false);
    handler_->on_began = [this](const Touch& t) { return on_began(t); };
    handler_->on_moved = [this](const Touch& t) { on_moved(t); };
    handler_->on_ended = [this](const Touch& t) { on_ended(t, false); };
    handler_->on_cancelled = [this](const Touch& t) { on_ended(t, true); };
    attach_handler();
    return true;
}

void Widget::attach_handler() {
    // Both init and on_enter come here, so the check keeps the handler from being added twice.
    if (handler_ && !handler_->is_attached()) add_touch_handler(handler_.get());
}

void Widget::on_enter() {
    // A clean-up detaches input handlers; a widget added back takes touches again.
    attach_handler();
}

void Widget::set_touch_enabled(bool enabled) {
    touch_enabled_ = enabled;
    if (handler_) handler_->set_enabled(enabled);
    // Ends a press in progress, so its release gives no click.
    if (!enabled) set_highlighted(false);
}

void Widget::set_swallow_touches(bool swallow) {
    swallow_ = swallow;
    if (handler_) handler_->set_swallow(swallow);
}

void Widget::size_to_picture(const WidgetPicture& picture) {
    Size size = content_size();
    // One nonzero side is enough for the widget to count as already sized.
    if (picture.empty() || size.width != 0 || size.height != 0) return;
    set_content_size({picture.frame->width(), picture.frame->height()});
}

bool Widget::hit_test(Vec2 world) const {
    return world_bounding_box().contains(world);
}

void Widget::set_highlighted(bool on) {
    // Keeps on_press_changed to real changes, although on_moved calls this for every move.
    if (highlighted_ == on) return;
    highlighted_ = on;
    on_press_changed(on);
}

void Widget::report(TouchPhase phase) {
    // Copied so that the listener may set another one while it runs.
    auto listener = touch_;
    if (listener) listener(this, phase);
}

bool Widget::on_began(const Touch& touch) {
    if (!enabled_ || !touch_enabled_ || !is_visible_in_tree() || !hit_test(touch.location))
        return false;
    set_highlighted(true);
    report(TouchPhase::began);
    return true;
}

void Widget::on_moved(const Touch& touch) {
    // Sliding out drops the highlight and sliding back in restores it, so the click depends on
    // where the finger ends.
    set_highlighted(hit_test(touch.location));
    report(TouchPhase::moved);
}

void Widget::on_ended(const Touch& touch, bool cancelled) {
    // Must be read before the next line clears highlighted_.
    bool inside = highlighted_ && hit_test(touch.location);
    set_highlighted(false);
    if (cancelled) return report(TouchPhase::cancelled);
    report(TouchPhase::ended);
    // A widget disabled or hidden while pressed takes no click.
    if (!inside || !enabled_ || !is_visible_in_tree()) return;
    // Counted even when no click listener is set.
    ++clicks_;
    auto listener = click_;
    if (listener) listener(this);
}

} // namespace plat
