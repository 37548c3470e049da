/*
 * Forwards each game request to a static Java method by name through the bridge. A few helpers,
 * one for each shape of arguments and answer, pair the method name with its signature, and the
 * public functions only choose the name. No state is kept here.
 */
#include "core/PFJava.h"

#include "platform/java/JavaBridge.h"

namespace {

// JNI signatures: parameter types stand in the brackets and the return type follows, with V for
// void and J for a 64-bit long. Each must match the Java declaration exactly, or the look-up
// fails.
constexpr const char* kSigCommand = "()V";
constexpr const char* kSigText = "(Ljava/lang/String;)V";
constexpr const char* kSigTextLong = "(Ljava/lang/String;J)V";
constexpr const char* kSigQuery = "(Ljava/lang/String;J)J";
constexpr const char* kSigNumber = "()J";
constexpr const char* kSigName = "()Ljava/lang/String;";

plat::JavaBridge& bridge() {
    return plat::JavaBridge::get();
}

void call_with_text(const char* method, const std::string& text) {
    bridge().call_void(PFJava::kJavaClass, method, kSigText, {text});
}

void call_with_placement(const char* method, const std::string& placement, std::int64_t level) {
    bridge().call_void(PFJava::kJavaClass, method, kSigTextLong, {placement, level});
}

int ask_placement(const char* method, const std::string& placement, std::int64_t level) {
    const auto answer =
        bridge().call_long(PFJava::kJavaClass, method, kSigQuery, {placement, level});
    // An empty optional never equals 1, so a call without an answer counts as "no", just like any
    // other number.
    return answer == 1 ? 1 : 0;
}

std::int64_t ask_number(const char* method) {
    return bridge().call_long(PFJava::kJavaClass, method, kSigNumber).value_or(0);
}

} // namespace

void PFJava::of_call_static_void(const std::string& method) {
    bridge().call_void(kJavaClass, method, kSigCommand);
}

void PFJava::of_adjust_track(const std::string& token) {
    call_with_text("of_adjust_track", token);
}

void PFJava::of_buy(const std::string& sku) {
    // The Java name differs from the C++ one. These strings are resolved at run time, so a
    // misspelt one still compiles.
    call_with_text("of_money_buy1", sku);
}

void PFJava::of_satcic_ostrel_track(const std::string& record) {
    call_with_text("of_satcic_ostrel_track", record);
}

void PFJava::of_toast(const std::string& text) {
    call_with_text("of_toast", text);
}

int PFJava::cpp_func_of_can_play_ad_video(const std::string& placement, std::int64_t level) {
    return ask_placement("of_vedio_can_play", placement, level);
}

void PFJava::cpp_func_of_play_ad_video(const std::string& placement, std::int64_t level) {
    call_with_placement("of_vedio_play", placement, level);
}

int PFJava::cpp_func_of_can_play_ad_inter(const std::string& placement, std::int64_t level) {
    return ask_placement("java_func_of_inter_can_play", placement, level);
}

void PFJava::cpp_func_of_play_inter_pub(const std::string& placement, std::int64_t level) {
    call_with_placement("of_ad_interval_pub", placement, level);
}

std::int64_t PFJava::of_get_today_number() {
    return ask_number("of_get_today_number");
}

std::int64_t PFJava::of_get_yesterday_number() {
    return ask_number("of_get_yesterday_number");
}

std::string PFJava::of_static_app_version_name(const std::string& when_missing) {
    return bridge()
        .call_text(kJavaClass, "of_static_app_version_name", kSigName)
        .value_or(when_missing);
}
