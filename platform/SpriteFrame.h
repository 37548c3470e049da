#pragma once

#include "platform/Texture.h"

#include <memory>
#include <string>

namespace plat {

// A rectangle of a texture, in pixels from its top-left corner.
struct FrameRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const FrameRect&) const = default;
};

// A named picture: a rectangle of a texture, possibly stored rotated by 90 degrees in it.
class SpriteFrame {
public:
    SpriteFrame(std::string name, std::shared_ptr<Texture> texture, FrameRect rect, bool rotated)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), rotated_(rotated) {}
    // The whole of a texture as one frame.
    static std::shared_ptr<SpriteFrame> whole_texture(std::shared_ptr<Texture> texture);

    const std::string& of_name() const { return name_; }
    const std::shared_ptr<Texture>& of_texture() const { return texture_; }
    const FrameRect& of_rect() const { return rect_; }
    bool is_rotated() const { return rotated_; }
    // Size of the picture as shown (the rectangle's sides swapped when stored rotated).
    float width() const { return rotated_ ? rect_.height : rect_.width; }
    float height() const { return rotated_ ? rect_.width : rect_.height; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    FrameRect rect_;
    bool rotated_;
};

} // namespace plat
