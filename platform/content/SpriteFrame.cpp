/*
 * Turns a complete texture into an unrotated frame named by the texture's key, with a null texture
 * giving a null frame.
 */
#include "platform/content/SpriteFrame.h"

namespace plat {

std::shared_ptr<SpriteFrame> SpriteFrame::whole_texture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    Rect rect(0, 0, float(texture->pixels_wide()), float(texture->pixels_high()));
    // Copied out first, because the next line moves the texture pointer away.
    std::string name = texture->of_key();
    return std::make_shared<SpriteFrame>(std::move(name), std::move(texture), rect, false);
}

} // namespace plat
