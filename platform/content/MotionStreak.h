#pragma once

#include "platform/runtime/Node.h"

#include <string>

namespace plat {

// A fading trail behind a moving node: its look is kept (fade time, minimum segment, width,
// colour, texture, blending), nothing is drawn.
class MotionStreak : public Node {
public:
    static MotionStreak* create(float fade, float min_segment, float width, Color3B color,
                                const std::string& texture_file) {
        return plat::create<MotionStreak>(fade, min_segment, width, color, texture_file);
    }
    using Node::init;
    bool init(float fade, float min_segment, float width, Color3B color,
              const std::string& texture_file);
    const char* type_name() const override { return "MotionStreak"; }

    float fade_time() const { return fade_; }
    float min_segment() const { return min_segment_; }
    float stroke_width() const { return width_; }
    const std::string& texture_file() const { return texture_; }
    void set_additive_blend(bool additive) { additive_ = additive; }
    bool is_additive_blend() const { return additive_; }

private:
    float fade_ = 0, min_segment_ = 0, width_ = 0;
    std::string texture_;
    bool additive_ = false;
};

} // namespace plat
