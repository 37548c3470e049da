/*
 * Stores the look of a trail exactly as passed, with no range checks, and always reports success.
 */
#include "platform/content/MotionStreak.h"

namespace plat {

bool MotionStreak::init(float fade, float min_segment, float width, Color3B color,
                        const std::string& texture_file) {
    fade_ = fade;
    min_segment_ = min_segment;
    width_ = width;
    texture_ = texture_file;
    set_color(color);
    return true;
}

} // namespace plat
