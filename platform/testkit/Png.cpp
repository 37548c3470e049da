#include "platform/testkit/Png.h"

namespace plat::testkit {

std::string png_bytes(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((v >> shift) & 0xff);
    // Bit depth, colour type, compression, filter and interlace of an 8-bit RGBA image.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

} // namespace plat::testkit
