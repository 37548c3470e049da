/*
 * Plays a list of scale and position steps on a node, one after the other. Starting only resets
 * the index; advance then begins each step when its turn comes, reading the node's scale and
 * position at that moment, and carries unused time into the next one. The action is done once the
 * index passes the last step, and an empty list is done at the start.
 */
#include "board/view/LandSquash.h"

#include "platform/runtime/Node.h"

#include <algorithm>

bool LandSquash::init(std::vector<Step> steps) {
    for (Step& step : steps)
        step.seconds = std::max(0.0f, step.seconds);
    steps_ = std::move(steps);
    return true;
}

double LandSquash::duration() const {
    double total = 0;
    for (const Step& step : steps_)
        total += step.seconds;
    return total;
}

void LandSquash::start_with_target(plat::Node* target) {
    Action::start_with_target(target);
    index_ = 0;
    step_started_ = false;
    set_done(steps_.empty());
}

void LandSquash::begin_step() {
    plat::Node* node = target();
    const Step& step = steps_[index_];
    elapsed_ = 0;
    scale_from_ = {node->scale_x(), node->scale_y()};
    scale_delta_ = step.scale - scale_from_;
    position_from_ = node->position();
    position_delta_ = step.position - position_from_;
    step_started_ = true;
}

void LandSquash::apply(float progress) {
    const Step& step = steps_[index_];
    // At progress 1 the curve is skipped, so the step ends on its own values whatever the curve
    // gives there.
    if (step.curve && progress < 1) progress = plat::EaseAction::apply(*step.curve, progress);
    plat::Node* node = target();
    const plat::Vec2 scale = scale_from_ + scale_delta_ * progress;
    node->set_scale(scale.x, scale.y);
    node->set_position(position_from_ + position_delta_ * progress);
}

double LandSquash::advance(double dt) {
    if (!target()) return 0;
    while (!is_stopped() && !is_done()) {
        if (!step_started_) begin_step();
        const double seconds = steps_[index_].seconds;
        elapsed_ += dt;
        // A step of 0 seconds fails this test, so the division below never sees a zero length.
        if (elapsed_ + kEpsilon < seconds) {
            apply(static_cast<float>(elapsed_ / seconds));
            return 0;
        }
        // At 0.07 s into a step of 0.08, a frame of 0.03 leaves 0.02 for the next step.
        dt = std::max(0.0, elapsed_ - seconds);
        apply(1.0f);
        ++index_;
        step_started_ = false;
        set_done(index_ >= steps_.size());
    }
    return is_stopped() ? 0 : dt;
}
