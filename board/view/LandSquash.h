#pragma once

#include "platform/runtime/Action.h"
#include "platform/runtime/EaseAction.h"
#include "platform/runtime/Geometry.h"

#include <optional>
#include <vector>

// The squash a piece plays when it lands: a few steps, each taking the piece's scale and
// position in a straight line (optionally eased) to its own values, one after the other.
// One action in place of a sequence of spawned, eased scale and move tweens (a landing is the
// most frequent animation of a cascade), giving the same values frame for frame: each step
// starts from where the piece stands when the step begins, and the time a step leaves over
// flows into the next.
class LandSquash : public plat::Action {
public:
    struct Step {
        float seconds = 0;
        plat::Vec2 scale;
        plat::Vec2 position;
        std::optional<plat::EaseAction::Curve> curve;
    };

    static LandSquash* create(std::vector<Step> steps) {
        return plat::create<LandSquash>(std::move(steps));
    }
    bool init(std::vector<Step> steps);

    double duration() const override;
    void start_with_target(plat::Node* target) override;
    double advance(double dt) override;

private:
    // Records where the piece stands as the current step begins.
    void begin_step();
    void apply(float progress);

    std::vector<Step> steps_;
    std::size_t index_ = 0;
    bool step_started_ = false;
    double elapsed_ = 0;
    plat::Vec2 scale_from_, scale_delta_;
    plat::Vec2 position_from_, position_delta_;
};
