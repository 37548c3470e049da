#pragma once

#include <cstdint>
#include <string>

namespace plat::testkit {

// The start of a PNG file of that pixel size: its signature and header chunk, which is all the
// platform reads of an image. Hand it to `FileUtils::set_overlay` as a picture asset.
std::string png_bytes(std::uint32_t width, std::uint32_t height);

} // namespace plat::testkit
