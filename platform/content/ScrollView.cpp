/*
 * Creates the inner container as a child of the panel and keeps it at least as large as the view.
 */
#include "platform/content/ScrollView.h"

#include <algorithm>

namespace plat {

bool ScrollView::init() {
    if (!Panel::init()) return false;
    inner_ = Node::create();
    add_child(inner_.get(), 0);
    set_touch_enabled(true);
    set_clipping_enabled(true);
    return true;
}

void ScrollView::set_inner_size(Size size) {
    Size view = content_size();
    // Each side is raised separately: 50x300 in a 200x100 view gives 200x300.
    inner_->set_content_size(
        {std::max(size.width, view.width), std::max(size.height, view.height)});
}

} // namespace plat
