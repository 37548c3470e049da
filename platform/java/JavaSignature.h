#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

// The Java types a bridge call carries: strings and 64-bit integers as arguments, and nothing,
// a long or a string as the result.
enum class JavaType { Void, Long, Text };

// One argument or result; std::monostate stands for the result of a void method.
using JavaValue = std::variant<std::monostate, std::int64_t, std::string>;
using JavaArgs = std::vector<JavaValue>;

JavaType java_type_of(const JavaValue& value);

// A parsed JNI method signature such as "(Ljava/lang/String;J)J", limited to the types above.
class JavaSignature {
public:
    // None when the text is malformed or uses a type the bridge does not carry.
    static std::optional<JavaSignature> parse(std::string_view text);

    const std::vector<JavaType>& params() const { return params_; }
    JavaType result() const { return result_; }
    // The arguments match the parameters one for one.
    bool fits(const JavaArgs& args) const;

private:
    std::vector<JavaType> params_;
    JavaType result_ = JavaType::Void;
};

} // namespace plat
