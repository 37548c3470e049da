#pragma once

#include "platform/content/Panel.h"
#include "platform/runtime/RefPtr.h"

namespace plat {

// A panel that scrolls an inner container larger than itself. What it shows is added to the
// inner container (`add_to_inner`), which never gets smaller than the view.
class ScrollView : public Panel {
public:
    enum class Direction { vertical, horizontal, both };

    static ScrollView* create() { return plat::create<ScrollView>(); }
    bool init() override;
    const char* type_name() const override { return "ScrollView"; }

    // Clear the content through it: remove_all_children on the view takes the container too.
    Node* inner_container() const { return inner_.get(); }
    void add_to_inner(Node* child, int z = 0) { inner_->add_child(child, z); }
    void set_inner_size(Size size);
    Size inner_size() const { return inner_->content_size(); }
    void set_direction(Direction d) { direction_ = d; }
    Direction direction() const { return direction_; }
    void set_scroll_bar_enabled(bool on) { scroll_bar_ = on; }
    bool is_scroll_bar_enabled() const { return scroll_bar_; }
    void set_bounce_enabled(bool on) { bounce_ = on; }
    bool is_bounce_enabled() const { return bounce_; }

private:
    RefPtr<Node> inner_; // a child, also kept by the view
    Direction direction_ = Direction::vertical;
    bool scroll_bar_ = true, bounce_ = false;
};

} // namespace plat
