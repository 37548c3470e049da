#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace plat {

// A loosely typed value as property lists and data files carry it: nothing, a boolean, an
// integer, a real, a text, an array or a string-keyed map. Reading a value as another kind
// converts where that is meaningful and otherwise gives the kind's empty value, never a fault.
class Value {
public:
    enum class Type { none, boolean, integer, real, string, array, map };
    using Array = std::vector<Value>;
    using Map = std::map<std::string, Value>;

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Map m) : v_(std::move(m)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool is_null() const { return type() == Type::none; }

    bool as_bool() const;
    std::int64_t as_int() const;
    double as_double() const;
    // A finite number within float range, else the fallback (also for none and non-numbers).
    float as_float(float fallback = 0) const;
    // The integer clamped into [low, high].
    std::int64_t as_int_in(std::int64_t low, std::int64_t high) const;
    std::string as_string() const;
    const Array& as_array() const;
    const Map& as_map() const;

    // Member of a map (a none value when missing or not a map) and element of an array.
    const Value& operator[](const std::string& key) const;
    const Value& at(std::size_t index) const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Map> v_;
};

using ValueMap = Value::Map;
using ValueVector = Value::Array;

} // namespace plat
