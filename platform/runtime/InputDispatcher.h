#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/TouchHandler.h"

#include <map>
#include <vector>

namespace plat {

class InputHandler;
class KeyHandler;
class Node;

// Delivers touches and keys to the handlers of the running scene, front to back (the reverse
// of draw order), from a snapshot taken when the event arrives. Only handlers that are
// enabled and whose node runs take part; for touches the node must also be visible through
// its ancestors. Handlers of one node are asked in the order they were added.
class InputDispatcher {
public:
    void add_touch_handler(Node* node, TouchHandler* handler);
    void add_key_handler(Node* node, KeyHandler* handler);
    void remove_handler(InputHandler* handler);
    void remove_handlers_of(Node* node);
    std::size_t handler_count() const { return handlers_.size(); }

    void touch_began(int id, Vec2 location);
    void touch_moved(int id, Vec2 location);
    void touch_ended(int id, Vec2 location);
    void touch_cancelled(int id, Vec2 location);
    void key_pressed(int code);
    void key_released(int code);

    void clear();

private:
    struct Claim {
        Touch touch;
        std::vector<RefPtr<TouchHandler>> claimers;
    };
    void add(Node* node, InputHandler* handler);
    std::vector<RefPtr<InputHandler>> front_to_back(bool touches) const;
    void finish_touch(int id, Vec2 location, bool cancelled);
    void send_key(int code, bool released);

    std::vector<RefPtr<InputHandler>> handlers_; // in the order they were added
    std::map<int, Claim> claims_;
};

} // namespace plat
