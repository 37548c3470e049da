#pragma once

#include "platform/runtime/IntervalAction.h"
#include "platform/runtime/RefPtr.h"

namespace plat {

// Runs a timed action with its progress bent by an easing curve.
class EaseAction : public IntervalAction {
public:
    enum class Curve {
        sine_in,
        sine_out,
        sine_in_out,
        quad_in,
        quad_out,
        quad_in_out,
        cubic_in,
        cubic_out,
        cubic_in_out,
    };

    bool init(Curve curve, IntervalAction* inner);
    static float apply(Curve curve, float t);

    void start_with_target(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Curve curve_ = Curve::sine_in;
    RefPtr<IntervalAction> inner_;
};

} // namespace plat
