/*
 * Shares textures by key across the program, reading a file only when its path is not cached yet.
 * File and in-memory images take the same route: the PNG header gives the size, and only a
 * readable header leads to an entry.
 */
#include "platform/content/TextureCache.h"

#include "platform/runtime/FileUtils.h"

namespace plat {

TextureCache& TextureCache::get() {
    static TextureCache instance;
    return instance;
}

std::shared_ptr<Texture> TextureCache::add_image(const std::string& asset_path) {
    if (auto found = find(asset_path)) return found;
    return add_image_data(asset_path, FileUtils::get().read_bytes(asset_path));
}

std::shared_ptr<Texture> TextureCache::add_image_data(const std::string& key,
                                                      const std::vector<std::uint8_t>& bytes) {
    if (key.empty()) return nullptr;
    auto size = PngHeader::read_size(bytes);
    if (!size) return nullptr;
    auto texture = std::make_shared<Texture>(key, *size);
    // Holders of a replaced texture keep the old object; only later lookups get the new one.
    textures_[key] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::find(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::remove_unused() {
    // A count of 1 is the map's own pointer. erase returns the next iterator, so the loop steps
    // forward only when it keeps an entry.
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.use_count() == 1 ? textures_.erase(it) : std::next(it);
}

} // namespace plat
