/*
 * Routes touches and keys to handlers bound to nodes. A new touch is offered to a freshly sorted
 * list of handlers, and those that accept it are stored as claimers under the touch id. Later
 * moves and the end go to these claimers alone, without another sort, while each key event sorts
 * afresh. Callbacks may add or remove handlers and nodes, so the delivery loops run over copies,
 * check each handler again before calling it, and hold a reference to its node during the call.
 */
#include "platform/runtime/InputDispatcher.h"

#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"

#include <algorithm>

namespace plat {
namespace {

// A node's place in draw order, as a path from the scene down: each level holds 2i+1 for the
// i-th child taken, and the last holds 2k for the node itself, drawn after its k children with
// a negative z. Paths compare as the walk would visit the nodes. Empty when the node is not in
// `scene`, or (when `visible_only`) it or an ancestor is hidden.
void path_in_draw_order(const Node* node, const Node* scene, bool visible_only,
                        std::vector<std::size_t>& out) {
    out.clear();
    const auto& own = node->children();
    // Counting by partition needs the children sorted by z. With two negative children the node
    // gets 4, which falls between 3 for its second child and 5 for its third.
    out.push_back(2 * static_cast<std::size_t>(
                          std::partition_point(own.begin(), own.end(),
                                               [](const Node* c) { return c->z_order() < 0; }) -
                          own.begin()));
    // The path is gathered from the node upwards and reversed at the scene: a node with one
    // negative child that is itself the scene's third child gives 2, then 5, and ends as {5, 2}.
    for (const Node* at = node;; at = at->parent()) {
        if (visible_only && !at->is_visible()) break;
        if (at == scene) {
            std::reverse(out.begin(), out.end());
            return;
        }
        const Node* parent = at->parent();
        if (!parent) break;
        const auto& siblings = parent->children();
        const auto index = std::find(siblings.begin(), siblings.end(), at) - siblings.begin();
        out.push_back(2 * static_cast<std::size_t>(index) + 1);
    }
    // Reached when a hidden node or the top of another tree ended the climb; the partial path is
    // dropped because callers read empty as "takes no part".
    out.clear();
}

} // namespace

void InputDispatcher::add(Node* node, InputHandler* handler) {
    // A handler that already has a node is refused, so it belongs to one node at a time and is
    // listed once.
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
    // The list may hold the last reference, and the handler is still written to after the erase.
    RefPtr<InputHandler> keep = *found;
    handlers_.erase(found);
    handler->node_ = nullptr;
}

void InputDispatcher::remove_handlers_of(Node* node) {
    std::vector<RefPtr<InputHandler>> removed;
    auto kept_end =
        std::stable_partition(handlers_.begin(), handlers_.end(),
                              [node](const RefPtr<InputHandler>& h) { return h->node_ != node; });
    // The handlers are moved out first, so they are released only after the list is whole again
    // and their node pointers are cleared.
    std::move(kept_end, handlers_.end(), std::back_inserter(removed));
    handlers_.erase(kept_end, handlers_.end());
    for (const RefPtr<InputHandler>& handler : removed)
        handler->node_ = nullptr;
    node->has_handlers_ = false;
}

std::vector<RefPtr<InputHandler>> InputDispatcher::front_to_back(bool touches) const {
    Scene* scene = Stage::get().running_scene();
    if (!scene || handlers_.empty()) return {};
    struct Placed {
        // This points into handlers_, which does not change during the method. Paths are kept as
        // offsets instead, because `paths` may move in memory as it grows.
        const RefPtr<InputHandler>* handler;
        std::size_t begin, end; // its node's path in `paths`
    };
    std::vector<Placed> placed;
    std::vector<std::size_t> paths;
    std::vector<std::size_t> path;
    for (const RefPtr<InputHandler>& handler : handlers_) {
        const bool is_touch = dynamic_cast<TouchHandler*>(handler.get()) != nullptr;
        if (is_touch != touches || !handler->is_enabled()) continue;
        if (!handler->node_->is_running()) continue;
        path_in_draw_order(handler->node_, scene, touches, path);
        if (path.empty()) continue;
        placed.push_back({&handler, paths.size(), paths.size() + path.size()});
        paths.insert(paths.end(), path.begin(), path.end());
    }
    // Comparing b with a puts later-drawn nodes first, so {5, 2} comes before {3, 0}. Equal paths
    // mean the same node, and the stable sort keeps its handlers in the order they were added.
    std::stable_sort(placed.begin(), placed.end(), [&paths](const Placed& a, const Placed& b) {
        return std::lexicographical_compare(paths.begin() + b.begin, paths.begin() + b.end,
                                            paths.begin() + a.begin, paths.begin() + a.end);
    });
    std::vector<RefPtr<InputHandler>> picked;
    picked.reserve(placed.size());
    for (const Placed& p : placed)
        picked.push_back(*p.handler);
    return picked;
}

void InputDispatcher::touch_began(int id, Vec2 location) {
    // A touch still claimed under this id is cancelled first, so its claimers get an ending before
    // the id is used again.
    finish_touch(id, location, true);
    Claim claim{{id, location, location, location}, {}};
    for (const RefPtr<InputHandler>& entry : front_to_back(true)) {
        if (!entry->is_attached() || !entry->is_enabled()) continue;
        RefPtr<TouchHandler> handler(static_cast<TouchHandler*>(entry.get()));
        RefPtr<Node> keep(handler->node());
        // The callback is copied because it may replace or clear its own slot in the handler while
        // it runs.
        auto began = handler->on_began;
        if (!began || !began(claim.touch)) continue;
        claim.claimers.push_back(handler);
        // Handlers behind this one are not asked, but those in front that have already accepted
        // keep their claim.
        if (handler->is_swallowing()) break;
    }
    if (!claim.claimers.empty()) claims_[id] = std::move(claim);
}

void InputDispatcher::touch_moved(int id, Vec2 location) {
    auto found = claims_.find(id);
    if (found == claims_.end()) return;
    found->second.touch.previous = found->second.touch.location;
    found->second.touch.location = location;
    // A callback may end this very touch and erase the stored claim, so the loop works on a copy.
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
    // The claim leaves the map before any callback runs, so a callback that ends the same id again
    // finds nothing, and one that begins it anew is not overwritten.
    claims_.erase(found);
    claim.touch.previous = claim.touch.location;
    claim.touch.location = location;
    for (const RefPtr<TouchHandler>& handler : claim.claimers) {
        // Only attachment is checked: a claimer disabled since the touch began is still told how
        // it finished.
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
    // Asking for key handlers also turns off the visibility test, so a running node that is hidden
    // still gets keys.
    for (const RefPtr<InputHandler>& entry : front_to_back(false)) {
        if (!entry->is_attached() || !entry->is_enabled()) continue;
        auto* handler = static_cast<KeyHandler*>(entry.get());
        RefPtr<Node> keep(handler->node());
        auto call = released ? handler->on_released : handler->on_pressed;
        if (call) call(code, event);
        // One event object is shared by the whole round, so a handler that stops it keeps the key
        // from those behind.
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
    // Open touches are dropped without a cancel callback, and later moves or ends for their ids
    // are ignored.
    claims_.clear();
}

} // namespace plat
