#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace host {

// Whole files read for the host. A read that fails part way (a directory, a device error) gives
// none instead of throwing out of the stream.
class TextFile {
public:
    // Everything left in the stream; none when reading failed.
    static std::optional<std::string> read(std::istream& in);
    // The file's bytes; none when it cannot be opened or read, or the path holds a NUL.
    static std::optional<std::string> read(const std::string& path);
};

} // namespace host
