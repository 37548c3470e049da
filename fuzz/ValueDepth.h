#pragma once

#include "platform/content/Value.h"

namespace fuzz {

// Levels of arrays and maps in a value (0 for a plain value).
inline int depth_of(const plat::Value& value) {
    int deepest = 0;
    for (const plat::Value& item : value.as_array())
        deepest = std::max(deepest, depth_of(item));
    for (const auto& [key, item] : value.as_map())
        deepest = std::max(deepest, depth_of(item));
    const bool nested =
        value.type() == plat::Value::Type::array || value.type() == plat::Value::Type::map;
    return nested ? deepest + 1 : 0;
}

} // namespace fuzz
