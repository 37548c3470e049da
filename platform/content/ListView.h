#pragma once

#include "platform/content/ScrollView.h"

#include <string>
#include <vector>

namespace plat {

// A scroll view whose inner container holds a list of items laid out one after the other with
// a margin between them (top to bottom, or left to right).
class ListView : public ScrollView {
public:
    static ListView* create() { return plat::create<ListView>(); }
    const char* type_name() const override { return "ListView"; }

    void push_back_item(Node* item);
    void insert_item(Node* item, std::size_t index);
    void remove_item(std::size_t index);
    void remove_all_items();
    // Null for an index past the end.
    Node* item(std::size_t index) const;
    std::vector<Node*> items() const;
    std::size_t item_count() const { return items_.size(); }
    // -1 when the node is no item of this list.
    int index_of(const Node* item) const;
    // The first item of that name (searched among the items, not their descendants).
    Node* item_by_name(const std::string& name) const;

    void set_item_margin(float margin) {
        margin_ = margin;
        refresh_view();
    }
    float item_margin() const { return margin_; }
    // Places the items along the list and sizes the inner container to hold them.
    void refresh_view();

private:
    std::vector<RefPtr<Node>> items_; // children of the inner container, kept while listed
    float margin_ = 0;
};

} // namespace plat
