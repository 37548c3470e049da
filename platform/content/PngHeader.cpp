/*
 * Finds an image's size from the first 24 bytes of a PNG: signature at 0, chunk length at 8, type
 * at 12, width at 16 and height at 20.
 */
#include "platform/content/PngHeader.h"

#include "platform/runtime/FileUtils.h"

#include <cstring>

namespace plat {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Most significant byte first: 00 00 01 2C gives 300. The casts keep the shifts unsigned.
std::uint32_t read_be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

} // namespace

std::optional<PixelSize> PngHeader::read_size(const std::uint8_t* data, std::size_t size) {
    if (!data || size < kHeaderBytes) return std::nullopt;
    if (std::memcmp(data, kSignature, sizeof kSignature) != 0) return std::nullopt;
    if (std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t w = read_be32(data + 16);
    std::uint32_t h = read_be32(data + 20);
    // The upper bound is the largest int, so the casts below cannot overflow.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PixelSize> PngHeader::read_file_size(const std::string& asset_path) {
    return read_size(FileUtils::get().read_bytes(asset_path));
}

} // namespace plat
