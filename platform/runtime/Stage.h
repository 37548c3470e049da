#pragma once

#include "platform/runtime/ActionManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/InputDispatcher.h"
#include "platform/runtime/PostQueue.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/Scheduler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class Scene;
class View;

// The director of the headless platform: it owns the running scene, the frame loop and the
// services every node uses (actions, scheduler, clock, input, the post queue).
//
// One step runs these phases in order:
//   1. drain posted calls          2. apply a pending scene switch    3. advance the clock
//   4. actions                     5. content time (skeletons, emitters: registered phases)
//   6. per-frame updates           7. drain the release pool
// While the loop is stopped a step only advances the clock. Steps are not re-entrant.
class Stage {
public:
    enum class Projection { two_d, three_d };
    static constexpr double kDefaultFrameInterval = 1.0 / 60;
    static constexpr Size kDefaultVisibleSize{1080, 1920};

    static Stage& get();

    // --- scenes
    // Both take effect at the next step. A second call in the same frame wins.
    void run_with_scene(Scene* scene);
    void replace_scene(Scene* scene);
    Scene* running_scene() const { return running_.get(); }
    // Applies a pending switch now; for hosts and tests between steps (no effect in a step).
    void apply_pending_scene();
    // A scene switch waits for the next step.
    bool is_switch_pending() const { return static_cast<bool>(pending_); }

    // --- loop
    void step();
    bool is_in_step() const { return in_step_; }
    // Number of the current step (while in one) or of the last one; 0 before the first.
    std::uint64_t frame_number() const { return frame_; }
    void stop_loop() { loop_running_ = false; }
    void start_loop() { loop_running_ = true; }
    bool is_loop_running() const { return loop_running_; }
    // The app asks to end (its exit dialog): the loop stops and the host ends its run.
    void request_end() {
        end_requested_ = true;
        loop_running_ = false;
    }
    bool is_end_requested() const { return end_requested_; }
    // Ignored unless a finite positive number of seconds.
    void set_frame_interval(double seconds);
    double frame_interval() const { return frame_interval_; }

    // --- screen
    Size visible_size() const { return visible_size_; }
    Vec2 visible_origin() const { return {}; }
    void set_visible_size(Size size);
    View* view() const { return view_.get(); }
    void set_view(View* view);
    void set_projection(Projection projection) { projection_ = projection; }
    Projection projection() const { return projection_; }

    // --- services
    ActionManager& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    Clock& clock() { return clock_; }
    InputDispatcher& input() { return input_; }
    PostQueue& posts() { return posts_; }

    // Phase 5: registered content-time phases (skeletal animation, particles), called with
    // the scaled frame time in key order. Registering a key again replaces it; resets keep
    // them.
    void set_content_time_phase(const std::string& key, std::function<void(float dt)> phase);

    // Everything back to the start state: no scene, no actions, updates, handlers, posted
    // calls or view; default clock, interval, screen and time scale; loop running.
    void reset();

private:
    Stage() = default;
    void switch_scene();

    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    RefPtr<View> view_;
    ActionManager actions_;
    Scheduler scheduler_;
    Clock clock_;
    InputDispatcher input_;
    PostQueue posts_;
    std::vector<std::pair<std::string, std::function<void(float)>>> content_phases_;
    // The phases as the frame's step began (a phase may add or remove phases); copied again
    // only in a frame after they changed.
    std::vector<std::pair<std::string, std::function<void(float)>>> phases_this_frame_;
    bool phases_changed_ = false;
    Size visible_size_ = kDefaultVisibleSize;
    Projection projection_ = Projection::two_d;
    double frame_interval_ = kDefaultFrameInterval;
    std::uint64_t frame_ = 0;
    bool loop_running_ = true;
    bool end_requested_ = false;
    bool in_step_ = false;
};

// Hands a call to the engine thread from any thread; it runs at the start of the next step.
void post_to_engine_thread(std::function<void()> call);

} // namespace plat
