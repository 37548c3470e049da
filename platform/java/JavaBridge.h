#pragma once

#include "platform/java/JavaSignature.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// One static Java call as it reaches a bridge: its arguments already fit its signature.
struct JavaCall {
    std::string class_name; // slash form, e.g. "Velsinor" or "com/example/Thing"
    std::string method;
    std::string signature;
    JavaArgs args;
    JavaType result = JavaType::Void;
};

// Static calls into the Java side by class, method name and JNI signature. Every call looks
// the method up first; a missing class or method, a class or method name that no Java name can
// be (empty, with a NUL, ill-formed UTF-8 or a four-byte form), a signature with types the
// bridge does not carry, arguments that do not fit the signature and a call that ends in a Java
// exception all count as "missing": the caller learns it from the result and goes on with its
// default. Calls are made on the engine thread only.
class JavaBridge {
public:
    // A bridge that goes while installed hands over to the scripted stand-in.
    virtual ~JavaBridge();

    // The bridge the game calls through: the scripted stand-in unless another is installed.
    static JavaBridge& get();
    // Makes `bridge` (not owned) the current one; nullptr goes back to the scripted stand-in.
    static void install(JavaBridge* bridge);

    // False when the method is missing.
    bool call_void(const std::string& class_name, const std::string& method,
                   const std::string& signature, const JavaArgs& args = {});
    // None when the method is missing.
    std::optional<std::int64_t> call_long(const std::string& class_name, const std::string& method,
                                          const std::string& signature, const JavaArgs& args = {});
    // None when the method is missing; a null Java string answers "".
    std::optional<std::string> call_text(const std::string& class_name, const std::string& method,
                                         const std::string& signature, const JavaArgs& args = {});

protected:
    // Looks the method up and calls it. The answer holds a value of `call.result`'s type, or
    // none when the method is missing or the call failed.
    virtual std::optional<JavaValue> invoke(const JavaCall& call) = 0;

private:
    std::optional<JavaValue> checked_call(JavaType result, const std::string& class_name,
                                          const std::string& method, const std::string& signature,
                                          const JavaArgs& args);
};

} // namespace plat
