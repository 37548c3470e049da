#pragma once

#include "platform/content/ShaderSlot.h"
#include "platform/content/SpriteFrame.h"
#include "platform/runtime/Node.h"

#include <memory>
#include <string>

namespace plat {

// A picture node: a texture or a sprite frame, shown at the frame's size. The factories give
// null for a missing file, an image that cannot be read or an unknown frame name.
class Sprite : public Node, public ShaderSlot {
public:
    static Sprite* create() { return plat::create<Sprite>(); }
    static Sprite* create(const std::string& image_file);
    static Sprite* create_with_frame_name(const std::string& frame_name);
    static Sprite* create_with_frame(std::shared_ptr<SpriteFrame> frame);
    static Sprite* create_with_texture(std::shared_ptr<Texture> texture);

    bool init() override { return true; }
    bool init_with_file(const std::string& image_file);
    bool init_with_frame_name(const std::string& frame_name);
    bool init_with_frame(std::shared_ptr<SpriteFrame> frame);
    const char* type_name() const override { return "Sprite"; }

    // Shows the frame (content size follows it); false and no change for a null frame.
    bool set_sprite_frame(std::shared_ptr<SpriteFrame> frame);
    bool set_sprite_frame(const std::string& frame_name);
    // Shows the whole image of the file; false and no change when it cannot be read.
    bool set_texture(const std::string& image_file);
    void set_texture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::shared_ptr<SpriteFrame>& sprite_frame() const { return frame_; }
    // The frame's name, or the image file for a sprite made from a file.
    std::string picture_name() const { return frame_ ? frame_->of_name() : ""; }

    void set_flipped_x(bool f) { flipped_x_ = f; }
    void set_flipped_y(bool f) { flipped_y_ = f; }
    bool is_flipped_x() const { return flipped_x_; }
    bool is_flipped_y() const { return flipped_y_; }
    void set_additive_blend(bool additive) { additive_ = additive; }
    bool is_additive_blend() const { return additive_; }

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<SpriteFrame> frame_;
    bool flipped_x_ = false, flipped_y_ = false, additive_ = false;
};

} // namespace plat
