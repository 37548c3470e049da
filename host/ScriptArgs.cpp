/*
 * Turns script words into bounded numbers: ScriptLine::number parses the whole word, then a range
 * test follows, so a caller handles one empty result for unreadable and out-of-range words alike.
 */
#include "host/ScriptArgs.h"

#include "host/ScriptLine.h"

#include <cmath>

namespace host {

std::optional<double> ScriptArgs::seconds(const std::string& word, double most) {
    const auto value = ScriptLine::number<double>(word);
    // std::from_chars also reads "inf" and "nan", and a nan would pass both comparisons because
    // each is false for it, hence the separate finiteness test.
    if (!value || !std::isfinite(*value) || *value < 0 || *value > most) return std::nullopt;
    return value;
}

std::optional<int> ScriptArgs::count(const std::string& word, int most) {
    const auto value = ScriptLine::number<int>(word);
    if (!value || *value < 0 || *value > most) return std::nullopt;
    return value;
}

std::optional<plat::Vec2> ScriptArgs::point(const std::string& x, const std::string& y) {
    const auto px = ScriptLine::number<float>(x), py = ScriptLine::number<float>(y);
    if (!px || !py || !std::isfinite(*px) || !std::isfinite(*py)) return std::nullopt;
    return plat::Vec2{*px, *py};
}

} // namespace host
