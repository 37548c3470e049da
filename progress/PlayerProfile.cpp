#include "progress/PlayerProfile.h"

#include "core/PF.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kMoney1Key = "_qqq_vvv_kkk_item_0707";
constexpr const char* kMoney2Key = "_qqq_vvv_kkk_item_0710";
constexpr const char* kLivesKey = "_qqq_vvv_kkk_item_0711";
constexpr const char* kLifeBaseTimeKey = "_qqq_vvv_kkk_item_0700";
constexpr const char* kTigerTimeKey = "_qqq_vvv_kkk_item_0703";
constexpr const char* kDiscountEndKey = "_qqq_vvv_kkk_item_0712";
constexpr const char* kUnlimitedEndKey = "_qqq_vvv_kkk_item_0714";
constexpr const char* kMoneySpentKey = "_qqq_vvv_kkk_item_0715";
constexpr const char* kContinueByVideoKey = "_qqq_vvv_kkk_item_0694";
constexpr const char* kShopOpenCountKey = "_qqq_vvv_kkk_item_0718";
constexpr const char* kBuyTryCountKey = "_qqq_vvv_kkk_item_0702";
constexpr const char* kRoleKey = "_qqq_vvv_kkk_item_0706";
constexpr const char* kRole2Key = "_qqq_vvv_kkk_item_0719";

// A profile file this short or shorter means a first run.
constexpr std::size_t kShortProfileFile = 19;
// A role name shorter than this, or holding the record's tags or a line break (which would change
// what the next load reads), is damaged and read as the first role.
constexpr std::size_t kMinRoleName = 3;
constexpr const char* kDefaultRole = "role1";

// The whole-number fields, read with the C library's integer rule.
struct WholeField {
    const char* key;
    std::int64_t PlayerProfile::*field;
};
constexpr WholeField kWholeFields[] = {
    {kMoney1Key, &PlayerProfile::money1},
    {kMoney2Key, &PlayerProfile::money2},
    {kLivesKey, &PlayerProfile::lives},
    {kLifeBaseTimeKey, &PlayerProfile::life_base_time},
    {kTigerTimeKey, &PlayerProfile::tiger_time},
    {kDiscountEndKey, &PlayerProfile::discount_end_time},
    {kUnlimitedEndKey, &PlayerProfile::life_unlimited_end_time},
    {kShopOpenCountKey, &PlayerProfile::shop_open_count},
    {kBuyTryCountKey, &PlayerProfile::buy_try_count},
};

// A stored decimal number as a float, saturating at the ends of its range; no number is 0.
float stored_float(const std::string& text) {
    constexpr double kMax = std::numeric_limits<float>::max();
    const double value = PF::to_double(text);
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

// A stored decimal number cut to a whole number, saturating at the ends of the range; no
// number at all is 0.
std::int64_t stored_truncated(const std::string& text) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    const double value = PF::to_double(text);
    if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (value < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// A text as the file writer writes it: up to its first NUL character. A role name holding one
// would otherwise end the saved file there and lose every record after it.
std::string up_to_nul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

std::string stored_role(const std::string& text, const char* key) {
    std::string name = up_to_nul(PF::key_format(text, key));
    const bool damaged =
        name.size() < kMinRoleName || name.find_first_of("[]\n") != std::string::npos;
    return damaged ? kDefaultRole : name;
}

} // namespace

void PlayerProfile::of_load() {
    const std::int64_t now = of_now();
    const PF::Saved saved = PF::read_saved(file_name);
    // A profile that is there but cannot be read is no first run: the defaults stand in for
    // this run, and nothing is written over the file.
    if (saved.is_unreadable()) return;
    const std::string& text = saved.text;
    if (text.size() <= kShortProfileFile) {
        // First run: the wheel becomes ready one cool-down after it.
        tiger_time = now;
        of_save();
        return;
    }
    // A missing key reads as 0, not as the default.
    for (const WholeField& whole : kWholeFields)
        this->*whole.field = PF::to_int64(PF::key(text, whole.key));
    money_spent = stored_float(PF::key(text, kMoneySpentKey));
    continue_by_video = stored_truncated(PF::key(text, kContinueByVideoKey));
    role_2 = stored_role(text, kRole2Key);
    role = stored_role(text, kRoleKey);
    for (BoosterItem& item : magics)
        item.of_load(text);
}

void PlayerProfile::of_save() const {
    std::string text =
        PF::create_key(kMoney1Key, money1) + PF::create_key(kMoney2Key, money2) +
        PF::create_key(kLivesKey, lives) + PF::create_key(kLifeBaseTimeKey, life_base_time) +
        PF::create_key(kTigerTimeKey, tiger_time) +
        PF::create_key(kDiscountEndKey, discount_end_time) +
        PF::create_key(kUnlimitedEndKey, life_unlimited_end_time) +
        PF::create_key(kMoneySpentKey, money_spent) +
        PF::create_key(kContinueByVideoKey, continue_by_video) +
        PF::create_key(kShopOpenCountKey, shop_open_count) +
        PF::create_key(kBuyTryCountKey, buy_try_count) + PF::create_key(kRoleKey, up_to_nul(role)) +
        PF::create_key(kRole2Key, up_to_nul(role_2));
    for (const BoosterItem& item : magics)
        text += item.of_get_save_line();
    PF::write_string(file_name, text);
}
