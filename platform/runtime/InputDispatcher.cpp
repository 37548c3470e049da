#include "platform/runtime/InputDispatcher.h"

#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"

#include <algorithm>

namespace plat {
namespace {

// Nodes with handlers in draw order; hidden subtrees are left out when `visible_only`.
void walk_draw_order(Node* node, bool visible_only, std::vector<Node*>& out) {
    if (visible_only && !node->is_visible()) return;
    const auto& children = node->children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z_order() < 0; ++child)
        walk_draw_order(*child, visible_only, out);
    out.push_back(node);
    for (; child != children.end(); ++child)
        walk_draw_order(*child, visible_only, out);
}

} // namespace

void InputDispatcher::add(Node* node, InputHandler* handler) {
    if (!node || !handler || handler->node_) return;
    handler->node_ = node;
    node->has_handlers_ = true;
    handlers_.emplace_back(handler);
}

void InputDispatcher::add_touch_handler(Node* node, TouchHandler* handler) {
    add(node, handler);
}

void InputDispatcher::add_key_handler(Node* node, KeyHandler* handler) {
    add(node, handler);
}

void InputDispatcher::remove_handler(InputHandler* handler) {
    auto found = std::find(handlers_.begin(), handlers_.end(), handler);
    if (found == handlers_.end()) return;
    RefPtr<InputHandler> keep = *found;
    handlers_.erase(found);
    handler->node_ = nullptr;
}

void InputDispatcher::remove_handlers_of(Node* node) {
    std::vector<RefPtr<InputHandler>> removed;
    auto kept_end =
        std::stable_partition(handlers_.begin(), handlers_.end(),
                              [node](const RefPtr<InputHandler>& h) { return h->node_ != node; });
    std::move(kept_end, handlers_.end(), std::back_inserter(removed));
    handlers_.erase(kept_end, handlers_.end());
    for (const RefPtr<InputHandler>& handler : removed)
        handler->node_ = nullptr;
    node->has_handlers_ = false;
}

std::vector<RefPtr<InputHandler>> InputDispatcher::front_to_back(bool touches) const {
    Scene* scene = Stage::get().running_scene();
    if (!scene || handlers_.empty()) return {};
    std::vector<Node*> order;
    walk_draw_order(scene, touches, order);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->input_order_ = i + 1;
    std::vector<RefPtr<InputHandler>> picked;
    for (const RefPtr<InputHandler>& handler : handlers_) {
        const bool is_touch = dynamic_cast<TouchHandler*>(handler.get()) != nullptr;
        if (is_touch != touches || !handler->is_enabled()) continue;
        if (handler->node_->input_order_ == 0 || !handler->node_->is_running()) continue;
        picked.push_back(handler);
    }
    std::stable_sort(picked.begin(), picked.end(),
                     [](const RefPtr<InputHandler>& a, const RefPtr<InputHandler>& b) {
                         return a->node_->input_order_ > b->node_->input_order_;
                     });
    for (Node* node : order)
        node->input_order_ = 0;
    return picked;
}

void InputDispatcher::touch_began(int id, Vec2 location) {
    finish_touch(id, location, true);
    Claim claim{{id, location, location, location}, {}};
    for (const RefPtr<InputHandler>& entry : front_to_back(true)) {
        if (!entry->is_attached() || !entry->is_enabled()) continue;
        RefPtr<TouchHandler> handler(static_cast<TouchHandler*>(entry.get()));
        RefPtr<Node> keep(handler->node());
        auto began = handler->on_began;
        if (!began || !began(claim.touch)) continue;
        claim.claimers.push_back(handler);
        if (handler->is_swallowing()) break;
    }
    if (!claim.claimers.empty()) claims_[id] = std::move(claim);
}

void InputDispatcher::touch_moved(int id, Vec2 location) {
    auto found = claims_.find(id);
    if (found == claims_.end()) return;
    found->second.touch.previous = found->second.touch.location;
    found->second.touch.location = location;
    const Claim claim = found->second;
    for (const RefPtr<TouchHandler>& handler : claim.claimers) {
        if (!handler->is_attached()) continue;
        RefPtr<Node> keep(handler->node());
        auto moved = handler->on_moved;
        if (moved) moved(claim.touch);
    }
}

void InputDispatcher::touch_ended(int id, Vec2 location) {
    finish_touch(id, location, false);
}

void InputDispatcher::touch_cancelled(int id, Vec2 location) {
    finish_touch(id, location, true);
}

void InputDispatcher::finish_touch(int id, Vec2 location, bool cancelled) {
    auto found = claims_.find(id);
    if (found == claims_.end()) return;
    Claim claim = std::move(found->second);
    claims_.erase(found);
    claim.touch.previous = claim.touch.location;
    claim.touch.location = location;
    for (const RefPtr<TouchHandler>& handler : claim.claimers) {
        if (!handler->is_attached()) continue;
        RefPtr<Node> keep(handler->node());
        auto finish = cancelled ? handler->on_cancelled : handler->on_ended;
        if (finish) finish(claim.touch);
    }
}

void InputDispatcher::key_pressed(int code) {
    send_key(code, false);
}

void InputDispatcher::key_released(int code) {
    send_key(code, true);
}

void InputDispatcher::send_key(int code, bool released) {
    KeyEvent event(code);
    for (const RefPtr<InputHandler>& entry : front_to_back(false)) {
        if (!entry->is_attached() || !entry->is_enabled()) continue;
        auto* handler = static_cast<KeyHandler*>(entry.get());
        RefPtr<Node> keep(handler->node());
        auto call = released ? handler->on_released : handler->on_pressed;
        if (call) call(code, event);
        if (event.is_stopped()) break;
    }
}

void InputDispatcher::clear() {
    std::vector<RefPtr<InputHandler>> dropped;
    dropped.swap(handlers_);
    for (const RefPtr<InputHandler>& handler : dropped) {
        handler->node_->has_handlers_ = false;
        handler->node_ = nullptr;
    }
    claims_.clear();
}

} // namespace plat
