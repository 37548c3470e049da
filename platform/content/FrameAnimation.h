#pragma once

#include "platform/content/SpriteFrame.h"
#include "platform/runtime/IntervalAction.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {

class Sprite;

// Shows a list of sprite frames on its sprite, each for `delay` seconds, once; run it through
// act::repeat_forever to loop. Targets that are no sprite are left alone.
class FrameAnimation : public IntervalAction {
public:
    using Frames = std::vector<std::shared_ptr<SpriteFrame>>;

    // Null frames are skipped; null when none is left.
    static FrameAnimation* create(Frames frames, float delay) {
        return plat::create<FrameAnimation>(std::move(frames), delay);
    }
    // Frames by name from the sprite-frame cache; unknown names are skipped.
    static FrameAnimation* create(const std::vector<std::string>& frame_names, float delay);
    bool init(Frames frames, float delay);

    void start_with_target(Node* target) override;
    void update(float progress) override;

    const Frames& frames() const { return frames_; }
    float delay() const { return delay_; }

private:
    Frames frames_;
    float delay_ = 0;
    int shown_ = -1;
    Sprite* sprite_ = nullptr; // the target when it is a sprite, found once per run
};

} // namespace plat
