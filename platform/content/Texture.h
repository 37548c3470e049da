#pragma once

#include "platform/content/PngHeader.h"

#include <string>

namespace plat {

// An image known by its key (the asset path, or the name given to bytes in memory) and its
// pixel size. Nothing is decoded or uploaded: the layer draws nothing.
class Texture {
public:
    Texture(std::string key, PixelSize size) : key_(std::move(key)), size_(size) {}

    const std::string& of_key() const { return key_; }
    int pixels_wide() const { return size_.width; }
    int pixels_high() const { return size_.height; }
    PixelSize of_pixel_size() const { return size_; }

private:
    std::string key_;
    PixelSize size_;
};

} // namespace plat
