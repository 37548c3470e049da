#pragma once

#include "platform/content/Value.h"

#include <optional>
#include <string>

namespace plat {

// JSON text into a Value (objects become maps, numbers integers or reals). None when the text
// is no valid JSON or nests deeper than `kMaxDepth`.
class JsonReader {
public:
    static std::optional<Value> read_text(const std::string& json);
    static std::optional<Value> read_file(const std::string& asset_path);

    static constexpr int kMaxDepth = 200;
};

} // namespace plat
