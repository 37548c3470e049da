#pragma once

#include "platform/content/Value.h"

#include <string>

namespace plat {

// Reader of XML property lists: dict, array, key, string, integer, real, true and false (date
// and data read as their text). The top-level dictionary becomes a value map; a missing or
// malformed file, or one whose top level is no dictionary, gives an empty map.
class Plist {
public:
    static ValueMap read_file(const std::string& asset_path);
    static ValueMap read_text(const std::string& xml);
    // The whole top-level value, whatever its kind (none when unreadable).
    static Value read_value(const std::string& xml);

    // Nesting deeper than this is treated as malformed.
    static constexpr int kMaxDepth = 64;
};

} // namespace plat
