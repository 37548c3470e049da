/*
 * Decides whether a tap really reached its target. The widget and menu item overloads check the
 * target's state first, tap its centre through the harness, then compare the target's own counter
 * before and after. The name overload finds the node and hands it to the overload for its kind.
 */
#include "platform/testkit/Clicks.h"

#include "platform/content/Menu.h"
#include "platform/content/MenuItem.h"
#include "platform/content/Widget.h"
#include "platform/runtime/RefPtr.h"
#include "platform/testkit/Harness.h"

namespace plat::testkit {

std::string click_failure(Harness& harness, Widget* widget) {
    if (!is_live(widget)) return "no such widget";
    std::string what = "widget \"" + widget->name() + "\" ";
    if (!harness.shown(widget)) return what + "is not shown";
    if (!widget->is_enabled()) return what + "is disabled";
    if (!widget->is_touch_enabled()) return what + "does not take touches";
    // A click handler may drop the widget from its scene; this reference keeps it alive so that
    // its counter can be read after the tap.
    RefPtr<Widget> keep(widget);
    int before = widget->click_count();
    harness.tap(widget->world_bounding_box().center());
    if (widget->click_count() == before) return what + "is covered: the tap went elsewhere";
    return "";
}

std::string click_failure(Harness& harness, MenuItem* item) {
    if (!is_live(item)) return "no such menu item";
    std::string what = "menu item \"" + item->name() + "\" ";
    // Null when the direct parent is not a menu; that case is reported below together with a
    // disabled menu.
    auto* menu = dynamic_cast<Menu*>(item->parent());
    if (!harness.shown(item)) return what + "is not shown";
    if (!item->is_enabled()) return what + "is disabled";
    if (!menu || !menu->is_enabled()) return what + "is in no enabled menu";
    RefPtr<MenuItem> keep(item);
    int before = item->activation_count();
    harness.tap(item->world_bounding_box().center());
    if (item->activation_count() == before) return what + "is covered: the tap went elsewhere";
    return "";
}

std::string click_failure(Harness& harness, const std::string& name) {
    Node* node = harness.find(name);
    // A name that is not found gives a null node, both casts then give null, and the last message
    // is returned.
    if (auto* widget = dynamic_cast<Widget*>(node)) return click_failure(harness, widget);
    if (auto* item = dynamic_cast<MenuItem*>(node)) return click_failure(harness, item);
    return "no widget or menu item \"" + name + "\" in the running scene";
}

} // namespace plat::testkit
