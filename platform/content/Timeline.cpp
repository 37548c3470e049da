/*
 * Moves a fractional frame position through a range. The play overloads set the range and start
 * position, advance moves it on by elapsed time, and end_pass wraps or stops it and then calls the
 * callback.
 */
#include "platform/content/Timeline.h"

#include <algorithm>
#include <cmath>

namespace plat {

bool Timeline::init(const TimelineDesc& desc) {
    desc_ = desc;
    last_ = desc_.frames;
    return true;
}

void Timeline::play(bool loop) {
    play(0, desc_.frames, loop);
}

void Timeline::play(int first, int last, bool loop) {
    first_ = std::max(0, first);
    // A last frame before the first is raised to it, giving an empty range.
    last_ = std::max(first_, last);
    position_ = first_;
    loop_ = loop;
    playing_ = true;
}

bool Timeline::play(const std::string& range, bool loop) {
    auto it = desc_.ranges.find(range);
    if (it == desc_.ranges.end()) return false;
    play(it->second.first, it->second.second, loop);
    return true;
}

void Timeline::play_from_current(int last, bool loop) {
    // play() resets the position to a whole frame, so the fraction is saved and put back: from
    // 12.5 to frame 20, the range is 12 to 20 and the position stays 12.5.
    double from = position_;
    play(current_frame(), last, loop);
    position_ = std::clamp(from, double(first_), double(last_));
}

void Timeline::goto_frame_and_pause(int frame) {
    position_ = std::max(0, frame);
    playing_ = false;
}

double Timeline::advance(double dt) {
    // Written as a negation so that a NaN step is refused too.
    if (!playing_ || is_stopped() || !(dt > 0)) return 0;
    position_ += dt * desc_.fps * speed_;
    if (position_ + frame_epsilon() >= last_) end_pass();
    return 0;
}

void Timeline::end_pass() {
    // With range 10 to 20, position 23 wraps to 13. A step spanning several passes still gives one
    // callback.
    if (loop_ && last_ > first_) {
        // Time past the last frame flows into the next pass.
        position_ = first_ + std::fmod(std::max(0.0, position_ - last_), double(last_ - first_));
        if (position_ + frame_epsilon() >= last_) position_ = first_;
    } else if (loop_) {
        position_ = first_;
    } else {
        position_ = last_;
        playing_ = false;
    }
    // Called through a copy, as the callback may replace or clear callback_ while it runs.
    auto callback = callback_;
    if (callback) callback();
}

} // namespace plat
