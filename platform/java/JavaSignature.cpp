/*
 * Turns a JNI signature into parameter types and one result type, and compares call arguments with
 * them. The parser eats its view from the front, one type code at a time, and gives up at the
 * first code it does not know. Matching is by exact type, with no conversion between numbers and
 * text.
 */
#include "platform/java/JavaSignature.h"

namespace plat {
namespace {

constexpr std::string_view kLongCode = "J";
constexpr std::string_view kTextCode = "Ljava/lang/String;";
constexpr std::string_view kVoidCode = "V";

// Reads one type code at the front of `rest` and drops it; none when it is not one we carry.
std::optional<JavaType> take_type(std::string_view& rest, bool is_result) {
    for (auto [code, type] :
         {std::pair{kLongCode, JavaType::Long}, std::pair{kTextCode, JavaType::Text},
          std::pair{kVoidCode, JavaType::Void}}) {
        if (!rest.starts_with(code)) continue;
        // Void is a result only, so "(V)V" is rejected.
        if (type == JavaType::Void && !is_result) return std::nullopt;
        rest.remove_prefix(code.size());
        return type;
    }
    return std::nullopt;
}

} // namespace

JavaType java_type_of(const JavaValue& value) {
    if (std::holds_alternative<std::int64_t>(value)) return JavaType::Long;
    if (std::holds_alternative<std::string>(value)) return JavaType::Text;
    return JavaType::Void;
}

std::optional<JavaSignature> JavaSignature::parse(std::string_view text) {
    if (!text.starts_with('(')) return std::nullopt;
    text.remove_prefix(1);
    JavaSignature signature;
    // An unclosed list such as "(J" ends too: once the text is empty, take_type matches no code
    // and parsing fails.
    while (!text.starts_with(')')) {
        const auto type = take_type(text, false);
        if (!type) return std::nullopt;
        signature.params_.push_back(*type);
    }
    text.remove_prefix(1);
    const auto result = take_type(text, true);
    // Text left over after the result, as in "()JJ", also rejects the signature.
    if (!result || !text.empty()) return std::nullopt;
    signature.result_ = *result;
    return signature;
}

bool JavaSignature::fits(const JavaArgs& args) const {
    if (args.size() != params_.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (java_type_of(args[i]) != params_[i]) return false;
    return true;
}

} // namespace plat
