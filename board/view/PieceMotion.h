#pragma once

#include "platform/runtime/Action.h"
#include "platform/runtime/EaseAction.h"
#include "platform/runtime/Geometry.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>

// A piece's short scripted motion (the squash when it lands, the push away from a blast and
// back, the shrink of a cleared piece): steps that each take the piece's position and its
// scale, where the step gives them, in a straight line (optionally eased) to their own values
// (a step with neither only waits), one after the other, then an optional call. One action in place
// of a sequence of spawned, eased scale and move tweens and a call (these motions are the most
// frequent animations of a cascade), giving the same values and the same call frame for frame: each
// step starts from where the piece stands when the step begins, and the time a step leaves over
// flows into the next.
class PieceMotion : public plat::Action {
public:
    struct Step {
        float seconds = 0;
        std::optional<plat::Vec2> position;
        std::optional<plat::Vec2> scale;
        std::optional<plat::EaseAction::Curve> curve;
    };

    // The steps are kept in the motion itself: at most this many (the landing squash's five).
    static constexpr std::size_t kMaxSteps = 5;

    // Null with more steps than that.
    static PieceMotion* create(std::span<const Step> steps, std::function<void()> on_end = {}) {
        return plat::create<PieceMotion>(steps, std::move(on_end));
    }
    bool init(std::span<const Step> steps, std::function<void()> on_end);
    // Moves a step's end point, for a finished motion that runs again elsewhere.
    void set_step_position(std::size_t index, plat::Vec2 position) {
        steps_[index].position = position;
    }

    double duration() const override;
    void start_with_target(plat::Node* target) override;
    double advance(double dt) override;

private:
    // Records where the piece stands as the current step begins.
    void begin_step();
    void apply(float progress);
    // Runs the call once the last step is over; false when it stopped or restarted the motion.
    bool finish();

    // What a frame of a running step reads comes first, beside the action's own fields, with
    // the current step's time, curve and scale flag copied in: a frame then touches no more than
    // the motion's first two cache lines (many motions run every frame).
    double elapsed_ = 0;
    std::size_t index_ = 0;
    float seconds_ = 0;
    std::optional<plat::EaseAction::Curve> curve_;
    bool moved_ = false;
    bool scaled_ = false;
    bool step_started_ = false;
    plat::Vec2 position_from_, position_delta_;
    plat::Vec2 scale_from_, scale_delta_;
    std::size_t step_count_ = 0;
    std::array<Step, kMaxSteps> steps_;
    std::function<void()> on_end_;
};
