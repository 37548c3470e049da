#include "platform/java/JavaBridge.h"

#include "platform/java/ScriptedJavaBridge.h"
#include "platform/java/TextCodec.h"

#include <algorithm>

namespace plat {
namespace {

JavaBridge* installed = nullptr;

// Class and method names reach the VM as C strings in its modified UTF-8: a NUL would cut the
// name short and call another method, and an ill-formed byte or a four-byte form makes a
// checking VM abort. No Java class or method has such a name, so the call counts as missing.
bool is_java_name(const std::string& name) {
    const auto four_byte_lead = [](char c) { return static_cast<unsigned char>(c) >= 0xF0; };
    return !name.empty() && name.find('\0') == std::string::npos &&
           std::none_of(name.begin(), name.end(), four_byte_lead) &&
           TextCodec::to_valid_utf8(name) == name;
}

} // namespace

JavaBridge::~JavaBridge() {
    if (installed == this) installed = nullptr;
}

JavaBridge& JavaBridge::get() {
    return installed ? *installed : ScriptedJavaBridge::get();
}

void JavaBridge::install(JavaBridge* bridge) {
    installed = bridge;
}

std::optional<JavaValue> JavaBridge::checked_call(JavaType result, const std::string& class_name,
                                                  const std::string& method,
                                                  const std::string& signature,
                                                  const JavaArgs& args) {
    if (!is_java_name(class_name) || !is_java_name(method)) return std::nullopt;
    const auto parsed = JavaSignature::parse(signature);
    if (!parsed || parsed->result() != result || !parsed->fits(args)) return std::nullopt;
    auto answer = invoke(JavaCall{class_name, method, signature, args, result});
    if (!answer || java_type_of(*answer) != result) return std::nullopt;
    return answer;
}

bool JavaBridge::call_void(const std::string& class_name, const std::string& method,
                           const std::string& signature, const JavaArgs& args) {
    return checked_call(JavaType::Void, class_name, method, signature, args).has_value();
}

std::optional<std::int64_t> JavaBridge::call_long(const std::string& class_name,
                                                  const std::string& method,
                                                  const std::string& signature,
                                                  const JavaArgs& args) {
    const auto answer = checked_call(JavaType::Long, class_name, method, signature, args);
    if (!answer) return std::nullopt;
    return std::get<std::int64_t>(*answer);
}

std::optional<std::string> JavaBridge::call_text(const std::string& class_name,
                                                 const std::string& method,
                                                 const std::string& signature,
                                                 const JavaArgs& args) {
    auto answer = checked_call(JavaType::Text, class_name, method, signature, args);
    if (!answer) return std::nullopt;
    return std::get<std::string>(std::move(*answer));
}

} // namespace plat
