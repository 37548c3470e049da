/*
 * Owns the running scene and the frame loop. A step runs posted calls, switches to a pending
 * scene, advances the clock, then hands the scaled frame time to actions, content phases and
 * scheduled work, in that order. The release pool is drained last, so autoreleased objects last
 * through the frame's work.
 */
#include "platform/runtime/Stage.h"

#include "platform/runtime/ReleasePool.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/View.h"

#include <algorithm>
#include <cmath>

namespace plat {

Stage& Stage::get() {
    // Never destroyed: nodes released during static destruction still find their services.
    static auto* stage = new Stage();
    return *stage;
}

void Stage::run_with_scene(Scene* scene) {
    replace_scene(scene);
}

void Stage::replace_scene(Scene* scene) {
    // Only recorded here; a later request before the switch replaces this one, and null is
    // ignored.
    if (scene) pending_ = scene;
}

void Stage::apply_pending_scene() {
    // Inside a step the tree may be in use, so the request waits for the switch near the start of
    // a step.
    if (!in_step_) switch_scene();
}

void Stage::switch_scene() {
    if (!pending_) return;
    RefPtr<Scene> next = std::move(pending_);
    pending_.reset();
    // Asking for the scene that already runs neither exits nor enters it.
    if (next == running_.get()) return;
    // Keeps the old scene alive until return, after the new one has entered.
    RefPtr<Scene> old = running_;
    if (old) {
        old->exit_tree();
        old->cleanup();
    }
    // Set before entering, so code run by enter_tree already finds the new scene as the running
    // one.
    running_ = next;
    next->enter_tree();
}

void Stage::step() {
    // A step called from within a step does nothing.
    if (in_step_) return;
    in_step_ = true;
    ++frame_;
    // With the loop off, the frame count and clock still advance, but posts, scene switches and
    // releases wait.
    if (!loop_running_) {
        clock_.advance(frame_interval_);
        in_step_ = false;
        return;
    }
    posts_.drain();
    switch_scene();
    // The clock takes the unscaled interval; the time scale affects only dt below.
    clock_.advance(frame_interval_);
    const double dt = frame_interval_ * scheduler_.time_scale();
    actions_.step(dt, frame_);
    // The loop walks a copy, so a phase may add or remove phases, itself included; such a change
    // counts from the next frame. The copy is renewed only after a change.
    if (phases_changed_) {
        phases_this_frame_ = content_phases_;
        phases_changed_ = false;
    }
    for (const auto& phase : phases_this_frame_)
        phase.second(static_cast<float>(dt));
    scheduler_.step(dt, frame_);
    ReleasePool::get().drain();
    in_step_ = false;
}

void Stage::set_frame_interval(double seconds) {
    if (seconds > 0 && std::isfinite(seconds)) frame_interval_ = seconds;
}

void Stage::set_visible_size(Size size) {
    if (size.width > 0 && size.height > 0) visible_size_ = size;
}

void Stage::set_view(View* view) {
    view_ = view;
}

void Stage::set_content_time_phase(const std::string& key, std::function<void(float)> phase) {
    phases_changed_ = true;
    auto found = std::find_if(content_phases_.begin(), content_phases_.end(),
                              [&key](const auto& p) { return p.first == key; });
    if (found != content_phases_.end()) {
        // An empty function removes the phase of that key.
        if (phase)
            found->second = std::move(phase);
        else
            content_phases_.erase(found);
        return;
    }
    if (!phase) return;
    content_phases_.emplace_back(key, std::move(phase));
    // Phases run in key order, whatever the order they were registered in.
    std::sort(content_phases_.begin(), content_phases_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

void Stage::reset() {
    if (RefPtr<Scene> old = std::move(running_)) {
        running_.reset();
        old->exit_tree();
        old->cleanup();
    }
    // After the exit hooks, which may have asked for another scene.
    pending_.reset();
    view_.reset();
    actions_.clear();
    scheduler_.clear();
    input_.clear();
    posts_.clear();
    // Drained after the lists above are cleared, so references queued while they were torn down
    // are given back too.
    ReleasePool::get().drain();
    clock_.reset();
    visible_size_ = kDefaultVisibleSize;
    projection_ = Projection::two_d;
    frame_interval_ = kDefaultFrameInterval;
    frame_ = 0;
    loop_running_ = true;
    end_requested_ = false;
    in_step_ = false;
}

void post_to_engine_thread(std::function<void()> call) {
    Stage::get().posts().post(std::move(call));
}

} // namespace plat
