#pragma once

#include "platform/content/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// Textures by key. A texture lives while the cache or anything else (a sprite, a frame) holds
// it; `remove_unused` drops those that only the cache still holds.
class TextureCache {
public:
    static TextureCache& get();

    // The texture of an image asset: cached, or read from the file's PNG header. Null when the
    // file is missing or is no PNG image.
    std::shared_ptr<Texture> add_image(const std::string& asset_path);
    // A texture from image bytes in memory, cached under the key (an existing one is replaced).
    std::shared_ptr<Texture> add_image_data(const std::string& key,
                                            const std::vector<std::uint8_t>& bytes);
    std::shared_ptr<Texture> find(const std::string& key) const;

    void remove(const std::string& key) { textures_.erase(key); }
    void remove_unused();
    std::size_t count() const { return textures_.size(); }
    void reset() { textures_.clear(); }

private:
    TextureCache() = default;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace plat
