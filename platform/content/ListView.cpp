/*
 * Keeps an ordered list of nodes in step with the children of a scroll view's inner container.
 * Inserting and removing change both sides and then call refresh_view, which drops entries whose
 * parent is no longer that container, sizes the container and positions what remains. The lookups
 * read the list as it stands, so an item detached elsewhere stays listed until the next refresh.
 */
#include "platform/content/ListView.h"

#include <algorithm>

namespace plat {

void ListView::push_back_item(Node* item) {
    insert_item(item, items_.size());
}

void ListView::insert_item(Node* item, std::size_t index) {
    // A node that still has a parent is ignored, so an item must be detached before it can move to
    // another index.
    if (!item || item->parent()) return;
    add_to_inner(item);
    // An index past the end appends: index 9 in a list of 3 becomes 3.
    items_.insert(items_.begin() + std::min(index, items_.size()), RefPtr<Node>(item));
    refresh_view();
}

void ListView::remove_item(std::size_t index) {
    if (index >= items_.size()) return;
    // This reference keeps the node alive once the erase drops the list's own.
    RefPtr<Node> item = items_[index];
    items_.erase(items_.begin() + index);
    item->remove_from_parent();
    refresh_view();
}

void ListView::remove_all_items() {
    while (!items_.empty())
        remove_item(items_.size() - 1);
}

Node* ListView::item(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

std::vector<Node*> ListView::items() const {
    std::vector<Node*> out;
    for (const auto& item : items_)
        out.push_back(item.get());
    return out;
}

int ListView::index_of(const Node* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return int(i);
    return -1;
}

Node* ListView::item_by_name(const std::string& name) const {
    for (const auto& item : items_)
        if (item->name() == name) return item.get();
    return nullptr;
}

void ListView::refresh_view() {
    // Items removed behind the list's back (removed from the inner container) leave it.
    std::erase_if(items_,
                  [this](const RefPtr<Node>& n) { return n->parent() != inner_container(); });
    bool across = direction() == Direction::horizontal;
    float length = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
        length += (across ? items_[i]->content_size().width : items_[i]->content_size().height) +
                  (i ? margin_ : 0);
    Size view = content_size();
    set_inner_size(across ? Size{length, view.height} : Size{view.width, length});
    // Vertical lists fill downwards from the top edge, with y growing upwards. With an inner
    // height of 100, a margin of 10 and two items 30 high, their lower edges land at 70 and 30.
    float along = across ? 0 : inner_size().height;
    for (const auto& item : items_) {
        Size s = item->content_size();
        Vec2 a = item->anchor_point();
        if (across) {
            item->set_position(along + a.x * s.width, item->position_y());
            along += s.width + margin_;
        } else {
            along -= s.height;
            item->set_position(item->position_x(), along + a.y * s.height);
            along -= margin_;
        }
    }
}

} // namespace plat
