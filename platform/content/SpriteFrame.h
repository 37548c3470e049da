#pragma once

#include "platform/content/Texture.h"
#include "platform/runtime/Geometry.h"

#include <memory>
#include <string>

namespace plat {

// A named picture: a rectangle of a texture (in pixels from its top-left corner), possibly
// stored rotated by 90 degrees in it.
class SpriteFrame {
public:
    SpriteFrame(std::string name, std::shared_ptr<Texture> texture, Rect rect, bool rotated)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), rotated_(rotated) {}
    // The whole of a texture as one frame.
    static std::shared_ptr<SpriteFrame> whole_texture(std::shared_ptr<Texture> texture);

    const std::string& of_name() const { return name_; }
    const std::shared_ptr<Texture>& of_texture() const { return texture_; }
    const Rect& of_rect() const { return rect_; }
    bool is_rotated() const { return rotated_; }
    // Size of the picture as shown (the rectangle's sides swapped when stored rotated).
    float width() const { return rotated_ ? rect_.size.height : rect_.size.width; }
    float height() const { return rotated_ ? rect_.size.width : rect_.size.height; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    bool rotated_;
};

} // namespace plat
