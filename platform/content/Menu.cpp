/*
 * Turns one touch into select, unselect and activate calls on the menu's items. The touch handler
 * made in init forwards each phase here, and selected_ carries the item under the finger from one
 * phase to the next. Hit testing runs afresh in each phase, so an item disabled or hidden during
 * the touch no longer counts.
 */
#include "platform/content/Menu.h"

#include "platform/content/MenuItem.h"

namespace plat {

bool Menu::init() {
    handler_ = TouchHandler::create();
    handler_->set_swallow(true);
    handler_->on_began = [this](const Touch& t) { return on_began(t); };
    handler_->on_moved = [this](const Touch& t) { on_moved(t); };
    handler_->on_ended = [this](const Touch& t) { on_ended(t, false); };
    handler_->on_cancelled = [this](const Touch& t) { on_ended(t, true); };
    add_touch_handler(handler_.get());
    return true;
}

void Menu::on_enter() {
    if (!handler_->is_attached()) add_touch_handler(handler_.get());
}

MenuItem* Menu::item_at(Vec2 world) const {
    // Front to back: the last drawn item is on top.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->is_enabled() && item->is_visible() &&
            item->world_bounding_box().contains(world))
            return item;
    }
    return nullptr;
}

bool Menu::on_began(const Touch& touch) {
    if (!enabled_ || !is_visible_in_tree()) return false;
    MenuItem* item = item_at(touch.location);
    if (!item) return false;
    selected_ = item;
    item->select();
    return true;
}

void Menu::on_moved(const Touch& touch) {
    MenuItem* item = item_at(touch.location);
    // Also covers a finger that stays off all items, where both sides are null.
    if (item == selected_.get()) return;
    if (selected_) selected_->unselect();
    selected_ = item;
    if (item) item->select();
}

void Menu::on_ended(const Touch& touch, bool cancelled) {
    // The local reference keeps the item alive while its callback runs, even if that removes it
    // from the menu.
    RefPtr<MenuItem> item = selected_;
    selected_.reset();
    if (!item) return;
    item->unselect();
    if (!cancelled && enabled_ && item_at(touch.location) == item.get()) item->activate();
}

} // namespace plat
