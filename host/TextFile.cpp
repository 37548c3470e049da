#include "host/TextFile.h"

#include <fstream>
#include <istream>

namespace host {

std::optional<std::string> TextFile::read(std::istream& in) {
    // istream::read turns a failing buffer into badbit, where istreambuf_iterator would let
    // the buffer's exception through.
    std::string text;
    char buffer[1 << 14];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::string> TextFile::read(const std::string& path) {
    if (path.find('\0') != std::string::npos) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return read(in);
}

} // namespace host
