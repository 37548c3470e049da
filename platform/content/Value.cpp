/*
 * Converts a loosely typed value to the kind a caller asks for, switching on the stored type. That
 * type is the variant's index, so the enum and the variant's alternatives must keep the same
 * order. Array and map readers return references, to the stored content or to shared empty
 * objects, which lets lookups be chained through missing keys without checks.
 */
#include "platform/content/Value.h"

#include "platform/content/NumberText.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

const Value& none_value() {
    static const Value none;
    return none;
}

// Text that does not parse counts as zero.
template <typename T> T parse_number(const std::string& s) {
    return numtext::parse<T>(s).value_or(T{});
}

} // namespace

bool Value::as_bool() const {
    switch (type()) {
    case Type::boolean:
        return std::get<bool>(v_);
    case Type::integer:
        return std::get<std::int64_t>(v_) != 0;
    case Type::real:
        return std::get<double>(v_) != 0.0;
    case Type::string: {
        const auto& s = std::get<std::string>(v_);
        // The two words are matched exactly, in lower case; other text is true only if it parses
        // to a nonzero number, such as "1".
        return s == "true" || s == "yes" || parse_number<double>(s) != 0.0;
    }
    default:
        return false;
    }
}

std::int64_t Value::as_int() const {
    switch (type()) {
    case Type::boolean:
        return std::get<bool>(v_) ? 1 : 0;
    case Type::integer:
        return std::get<std::int64_t>(v_);
    case Type::real: {
        double d = std::get<double>(v_);
        // Casting a double outside the 64-bit range is undefined, and the limits lie just inside
        // it (about 9.22e18). NaN fails both comparisons and gives 0 as well.
        if (!(d > -9.2e18 && d < 9.2e18)) return 0;
        return static_cast<std::int64_t>(d);
    }
    case Type::string:
        return parse_number<std::int64_t>(std::get<std::string>(v_));
    default:
        return 0;
    }
}

double Value::as_double() const {
    switch (type()) {
    case Type::boolean:
        return std::get<bool>(v_) ? 1.0 : 0.0;
    case Type::integer:
        return static_cast<double>(std::get<std::int64_t>(v_));
    case Type::real:
        return std::get<double>(v_);
    case Type::string:
        return parse_number<double>(std::get<std::string>(v_));
    default:
        return 0.0;
    }
}

float Value::as_float(float fallback) const {
    if (is_null()) return fallback;
    double d = as_double();
    // as_double turns unparsable text into 0, which looks the same as a real "0", so the text is
    // parsed again to tell them apart.
    if (type() == Type::string && numtext::parse<double>(std::get<std::string>(v_)) == std::nullopt)
        return fallback;
    // The bound lies below the largest float, about 3.4e38, so the cast stays in range.
    return std::isfinite(d) && std::fabs(d) <= 3.0e38 ? float(d) : fallback;
}

std::int64_t Value::as_int_in(std::int64_t low, std::int64_t high) const {
    // low must not exceed high, or std::clamp is undefined.
    return std::clamp(as_int(), low, high);
}

std::string Value::as_string() const {
    switch (type()) {
    case Type::boolean:
        return std::get<bool>(v_) ? "true" : "false";
    case Type::integer:
        return std::to_string(std::get<std::int64_t>(v_));
    case Type::real: {
        char buf[64];
        // Without a format, to_chars writes the shortest text that reads back as the same double:
        // 0.1 gives "0.1" and 2.0 gives "2". That fits the buffer easily.
        auto res = std::to_chars(buf, buf + sizeof buf, std::get<double>(v_));
        return std::string(buf, res.ptr);
    }
    case Type::string:
        return std::get<std::string>(v_);
    default:
        return "";
    }
}

const Value::Array& Value::as_array() const {
    // Static, because the function returns a reference that must outlive the call.
    static const Array empty;
    return type() == Type::array ? std::get<Array>(v_) : empty;
}

const Value::Map& Value::as_map() const {
    static const Map empty;
    return type() == Type::map ? std::get<Map>(v_) : empty;
}

const Value& Value::operator[](const std::string& key) const {
    const Map& m = as_map();
    auto it = m.find(key);
    return it == m.end() ? none_value() : it->second;
}

const Value& Value::at(std::size_t index) const {
    const Array& a = as_array();
    return index < a.size() ? a[index] : none_value();
}

} // namespace plat
