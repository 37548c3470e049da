/*
 * Finds a widget's frame by name, from the sprite-frame cache or as the whole of an image file.
 */
#include "platform/content/WidgetPicture.h"

#include "platform/content/SpriteFrameCache.h"
#include "platform/content/TextureCache.h"

namespace plat {

bool WidgetPicture::load(const std::string& picture, Source from) {
    if (picture.empty()) return false; // none named: nothing to look up
    auto found = from == Source::frame
                     ? SpriteFrameCache::get().find(picture)
                     : SpriteFrame::whole_texture(TextureCache::get().add_image(picture));
    // One check covers both sources, since whole_texture passes on the null of an image that
    // failed to load.
    if (!found) return false;
    name = picture;
    source = from;
    frame = std::move(found);
    return true;
}

} // namespace plat
