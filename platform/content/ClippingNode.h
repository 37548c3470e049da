#pragma once

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"

namespace plat {

// A node whose children show only where its stencil node has pictures (or, inverted, where it
// has none). The stencil is kept, not part of the tree.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) {
        return plat::create<ClippingNode>(stencil);
    }
    using Node::init;
    bool init(Node* stencil) {
        stencil_ = stencil;
        return true;
    }
    const char* type_name() const override { return "ClippingNode"; }

    void set_stencil(Node* stencil) { stencil_ = stencil; }
    Node* stencil() const { return stencil_.get(); }
    void set_inverted(bool inverted) { inverted_ = inverted; }
    bool is_inverted() const { return inverted_; }
    void set_alpha_threshold(float t) { alpha_threshold_ = t; }
    float alpha_threshold() const { return alpha_threshold_; }

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alpha_threshold_ = 1;
};

} // namespace plat
