#pragma once

#include <cstdint>
#include <string>

// The game's calls into the Java class `Velsinor` on the Android side. Every call looks its
// method up by name and signature first; a missing method means no call, a void operation
// simply returns and a query answers 0. Calls are synchronous and made on the engine thread;
// answers that come later arrive through the activity's native methods.
class PFJava {
public:
    static constexpr const char* kJavaClass = "Velsinor";

    // An argument-less command ("()V"): "of_rate", "of_purchase_get_id_infos",
    // "of_policy_show", "of_service_terms_show", "of_noad_set".
    static void of_call_static_void(const std::string& method);

    static void of_adjust_track(const std::string& token);
    // Starts a store purchase; its outcome arrives through buyItemOk / buyItemFail.
    static void of_buy(const std::string& sku);
    static void of_satcic_ostrel_track(const std::string& record);
    static void of_toast(const std::string& text);

    // 1 when the Java side answers exactly 1, else 0.
    static int cpp_func_of_can_play_ad_video(const std::string& placement, std::int64_t level);
    static void cpp_func_of_play_ad_video(const std::string& placement, std::int64_t level);
    static int cpp_func_of_can_play_ad_inter(const std::string& placement, std::int64_t level);
    static void cpp_func_of_play_inter_pub(const std::string& placement, std::int64_t level);

    // Dates as YYYYMMDD numbers; 0 when the method is missing.
    static std::int64_t of_get_today_number();
    static std::int64_t of_get_yesterday_number();

    // The app's version name; `when_missing` when the method is missing.
    static std::string of_static_app_version_name(const std::string& when_missing = "");
};
