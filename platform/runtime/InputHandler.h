#pragma once

#include "platform/runtime/Ref.h"

namespace plat {

class Node;

// Common part of touch and key handlers: attached to one node, whose life it shares, and
// switchable on and off.
class InputHandler : public Ref {
public:
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool is_enabled() const { return enabled_; }
    Node* node() const { return node_; }
    bool is_attached() const { return node_ != nullptr; }

private:
    friend class InputDispatcher;

    Node* node_ = nullptr;
    bool enabled_ = true;
};

} // namespace plat
