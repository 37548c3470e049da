#pragma once

#include "platform/content/LayoutDocument.h"
#include "platform/runtime/Action.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace plat {

// The timeline of a layout, run as an action on the layout's node (or on any node). It moves a
// frame position at its frame rate times its speed between a first and a last frame, once or
// looped. Reaching the last frame of a once range clamps there, leaves the timeline paused and
// calls the last-frame callback once; a looped range calls it at the end of every pass and
// goes on from its first frame. The callback may re-arm the timeline (play another range). The
// action never ends by itself; stop it or remove its node.
class Timeline : public Action {
public:
    static Timeline* create(const TimelineDesc& desc) { return plat::create<Timeline>(desc); }
    bool init(const TimelineDesc& desc);

    double duration() const override { return std::numeric_limits<double>::infinity(); }
    double advance(double dt) override;

    // The whole timeline, from frame 0 to its length.
    void play(bool loop);
    // A frame range; the first frame is where the position starts.
    void play(int first, int last, bool loop);
    // A named range of the layout; false (and no change) for an unknown name.
    bool play(const std::string& range, bool loop);
    // From the current frame to `last`.
    void play_from_current(int last, bool loop);
    void goto_frame_and_pause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }

    // A speed that is no finite positive number stops the timeline where it stands.
    void set_speed(float speed) { speed_ = speed > 0 && std::isfinite(speed) ? speed : 0; }
    float speed() const { return speed_; }
    void set_last_frame_callback(std::function<void()> callback) {
        callback_ = std::move(callback);
    }
    void clear_last_frame_callback() { callback_ = nullptr; }

    int current_frame() const { return int(position_ + frame_epsilon()); }
    double frame_position() const { return position_; }
    int first_frame() const { return first_; }
    int last_frame() const { return last_; }
    bool is_playing() const { return playing_; }
    bool is_looping() const { return loop_; }
    int frame_count() const { return desc_.frames; }
    float fps() const { return desc_.fps; }
    bool has_range(const std::string& name) const { return desc_.ranges.count(name) != 0; }

private:
    // The completion tolerance in frames, kept below a thousandth of a frame for absurd rates.
    double frame_epsilon() const { return std::min(kEpsilon * desc_.fps, 1e-3); }
    void end_pass();

    // What each frame's step reads comes first, beside the action's own state.
    double position_ = 0;
    int first_ = 0, last_ = 0;
    float speed_ = 1;
    bool playing_ = false, loop_ = false;
    TimelineDesc desc_;
    std::function<void()> callback_;
};

} // namespace plat
