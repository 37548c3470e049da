/*
 * Turns a run's progress into an index into a list of sprite frames and sets that frame on the
 * target sprite. Null frames are dropped before the duration is computed, so they take no time.
 * Starting a run forgets the shown index, and an update touches the sprite only when the index
 * changes.
 */
#include "platform/content/FrameAnimation.h"

#include "platform/content/Sprite.h"
#include "platform/content/SpriteFrameCache.h"

#include <algorithm>

namespace plat {

FrameAnimation* FrameAnimation::create(const std::vector<std::string>& frame_names, float delay) {
    Frames frames;
    for (const auto& name : frame_names)
        frames.push_back(SpriteFrameCache::get().find(name));
    return create(std::move(frames), delay);
}

bool FrameAnimation::init(Frames frames, float delay) {
    std::erase(frames, nullptr);
    if (frames.empty()) return false;
    frames_ = std::move(frames);
    delay_ = delay > 0 ? delay : 0;
    return IntervalAction::init(delay_ * float(frames_.size()));
}

void FrameAnimation::start_with_target(Node* target) {
    IntervalAction::start_with_target(target);
    shown_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
}

void FrameAnimation::update(float progress) {
    if (!sprite_) return;
    int n = int(frames_.size());
    // With 4 frames, progress 0.5 gives 2; progress 1 gives 4, which the clamp brings back to 3.
    int index = std::clamp(int(progress * float(n)), 0, n - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite_->set_sprite_frame(frames_[index]);
}

} // namespace plat
