/*
 * Gets the shared texture from the texture cache, failing without one, and raises a negative
 * capacity to 0.
 */
#include "platform/content/ParticleBatch.h"

#include "platform/content/TextureCache.h"

namespace plat {

bool ParticleBatch::init(const std::string& texture_file, int capacity) {
    texture_ = TextureCache::get().add_image(texture_file);
    capacity_ = capacity < 0 ? 0 : capacity;
    return texture_ != nullptr;
}

} // namespace plat
