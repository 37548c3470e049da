#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Pixel size of an image as its header states it.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Reads the pixel size from a PNG file's signature and header chunk; nothing is decoded.
class PngHeader {
public:
    static std::optional<PixelSize> read_size(const std::uint8_t* data, std::size_t size);
    static std::optional<PixelSize> read_size(const std::vector<std::uint8_t>& bytes) {
        return read_size(bytes.data(), bytes.size());
    }
    static std::optional<PixelSize> read_file_size(const std::string& asset_path);

    // Signature, chunk length and type, width and height.
    static constexpr std::size_t kHeaderBytes = 24;
};

} // namespace plat
