/*
 * Gives a picture node its image from a file, a frame name, a frame or a texture. Each route ends
 * in the set_sprite_frame overload that takes a frame, the one place where texture, frame and
 * content size change together; files and textures are first wrapped as whole-texture frames.
 */
#include "platform/content/Sprite.h"

#include "platform/content/SpriteFrameCache.h"
#include "platform/content/TextureCache.h"
#include "platform/runtime/Factory.h"

namespace plat {

Sprite* Sprite::create(const std::string& image_file) {
    return create_via<Sprite>(&Sprite::init_with_file, image_file);
}

Sprite* Sprite::create_with_frame_name(const std::string& frame_name) {
    return create_via<Sprite>(&Sprite::init_with_frame_name, frame_name);
}

Sprite* Sprite::create_with_frame(std::shared_ptr<SpriteFrame> frame) {
    return create_via<Sprite>(&Sprite::init_with_frame, std::move(frame));
}

Sprite* Sprite::create_with_texture(std::shared_ptr<Texture> texture) {
    return create_with_frame(SpriteFrame::whole_texture(std::move(texture)));
}

bool Sprite::init_with_file(const std::string& image_file) {
    return set_texture(image_file);
}

bool Sprite::init_with_frame_name(const std::string& frame_name) {
    return set_sprite_frame(frame_name);
}

bool Sprite::init_with_frame(std::shared_ptr<SpriteFrame> frame) {
    return set_sprite_frame(std::move(frame));
}

bool Sprite::set_sprite_frame(std::shared_ptr<SpriteFrame> frame) {
    // Returning before any change keeps the old picture after a failed look-up.
    if (!frame) return false;
    // The texture must be read before the move below empties frame; the size is then taken from
    // frame_.
    texture_ = frame->of_texture();
    frame_ = std::move(frame);
    set_content_size({frame_->width(), frame_->height()});
    return true;
}

bool Sprite::set_sprite_frame(const std::string& frame_name) {
    return set_sprite_frame(SpriteFrameCache::get().find(frame_name));
}

bool Sprite::set_texture(const std::string& image_file) {
    return set_sprite_frame(SpriteFrame::whole_texture(TextureCache::get().add_image(image_file)));
}

void Sprite::set_texture(std::shared_ptr<Texture> texture) {
    set_sprite_frame(SpriteFrame::whole_texture(std::move(texture)));
}

} // namespace plat
