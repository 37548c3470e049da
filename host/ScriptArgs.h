#pragma once

#include "platform/runtime/Geometry.h"

#include <optional>
#include <string>

namespace host {

// Checked numbers from script words: bad or out-of-range words give none, never a crash or a
// run that does not end.
class ScriptArgs {
public:
    // Finite seconds from 0 to `most`.
    static std::optional<double> seconds(const std::string& word, double most);
    // A whole number from 0 to `most`.
    static std::optional<int> count(const std::string& word, int most);
    // A world point from two finite numbers.
    static std::optional<plat::Vec2> point(const std::string& x, const std::string& y);
};

} // namespace host
