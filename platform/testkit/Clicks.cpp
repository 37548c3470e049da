#include "platform/testkit/Clicks.h"

#include "platform/RefPtr.h"
#include "platform/Widget.h"
#include "platform/testkit/Harness.h"

namespace plat::testkit {

std::string click_failure(Harness& harness, Widget* widget) {
    if (!widget) return "no such widget";
    std::string what = "widget \"" + widget->name() + "\" ";
    if (!harness.shown(widget)) return what + "is not shown";
    if (!widget->is_enabled()) return what + "is disabled";
    if (!widget->is_touch_enabled()) return what + "does not take touches";
    RefPtr<Widget> keep(widget);
    int before = widget->click_count();
    harness.tap(widget->world_bounding_box().center());
    if (widget->click_count() == before) return what + "is covered: the tap went elsewhere";
    return "";
}

std::string click_failure(Harness& harness, const std::string& name) {
    auto* widget = dynamic_cast<Widget*>(harness.find(name));
    if (!widget) return "no widget \"" + name + "\" in the running scene";
    return click_failure(harness, widget);
}

} // namespace plat::testkit
