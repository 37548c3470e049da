/*
 * Runs up to kMaxSteps steps of optional movement and scaling on a node, then an optional call. As
 * advance reaches each step, begin_step copies its time and curve and measures the way from where
 * the node stands; finish makes the call and marks the motion done. A stopped motion can be
 * started again, with new end points if need be.
 */
#include "board/view/PieceMotion.h"

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"

#include <algorithm>

bool PieceMotion::init(std::span<const Step> steps, std::function<void()> on_end) {
    // The steps go into a fixed array, so a longer list is refused rather than cut short.
    if (steps.size() > kMaxSteps) return false;
    step_count_ = steps.size();
    for (std::size_t i = 0; i < step_count_; ++i) {
        steps_[i] = steps[i];
        steps_[i].seconds = std::max(0.0f, steps[i].seconds);
    }
    on_end_ = std::move(on_end);
    return true;
}

double PieceMotion::duration() const {
    double total = 0;
    for (std::size_t i = 0; i < step_count_; ++i)
        total += steps_[i].seconds;
    return total;
}

void PieceMotion::start_with_target(plat::Node* target) {
    Action::start_with_target(target);
    index_ = 0;
    step_started_ = false;
}

void PieceMotion::begin_step() {
    plat::Node* node = target();
    const Step& step = steps_[index_];
    elapsed_ = 0;
    seconds_ = step.seconds;
    curve_ = step.curve;
    // A part the step leaves out is not written during the step, so something else may move or
    // scale the node meanwhile.
    moved_ = step.position.has_value();
    scaled_ = step.scale.has_value();
    if (step.scale) {
        scale_from_ = {node->scale_x(), node->scale_y()};
        scale_delta_ = *step.scale - scale_from_;
    }
    if (step.position) {
        position_from_ = node->position();
        position_delta_ = *step.position - position_from_;
    }
    step_started_ = true;
}

void PieceMotion::apply(float progress) {
    if (curve_ && progress < 1) progress = plat::EaseAction::apply(*curve_, progress);
    plat::Node* node = target();
    if (scaled_) {
        const plat::Vec2 scale = scale_from_ + scale_delta_ * progress;
        node->set_scale(scale.x, scale.y);
    }
    if (moved_) node->set_position(position_from_ + position_delta_ * progress);
}

bool PieceMotion::finish() {
    if (on_end_) {
        // The call may stop or restart this motion, or drop the last reference to it or to
        // the piece.
        plat::RefPtr<plat::Action> keep_self(this);
        plat::RefPtr<plat::Node> keep_target(target());
        const std::uint64_t run = start_count();
        on_end_();
        // A changed start count means the call started this motion again; marking it done now
        // would end the new run.
        if (is_stopped() || start_count() != run) return false;
    }
    set_done(true);
    return true;
}

double PieceMotion::advance(double dt) {
    if (is_done()) return dt;
    if (!target()) return 0;
    while (!is_stopped()) {
        if (!step_started_) {
            // Leaving the loop here leads to finish, so a motion without steps makes its call on
            // the first advance.
            if (index_ >= step_count_) break;
            begin_step();
        }
        const double seconds = seconds_;
        elapsed_ += dt;
        if (elapsed_ + kEpsilon < seconds) {
            apply(static_cast<float>(elapsed_ / seconds));
            return 0;
        }
        // One long frame can complete several steps: 0.25 s covers steps of 0.08 and 0.15 and
        // leaves 0.02 to return to the caller.
        dt = std::max(0.0, elapsed_ - seconds);
        apply(1.0f);
        ++index_;
        step_started_ = false;
    }
    if (is_stopped() || !finish()) return 0;
    return dt;
}
