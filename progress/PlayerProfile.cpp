#include "progress/PlayerProfile.h"

#include "core/PF.h"

namespace {

constexpr const char* kMoney1Key = "_qqq_vvv_kkk_item_0707";
constexpr const char* kMoney2Key = "_qqq_vvv_kkk_item_0710";
// A profile file this short or shorter means a first run.
constexpr std::size_t kShortProfileFile = 19;

} // namespace

void PlayerProfile::of_load() {
    std::string text = PF::read_string(file_name);
    if (text.size() <= kShortProfileFile) {
        of_save();
        return;
    }
    // A missing key reads as 0, not as the default.
    money1 = PF::to_int64(PF::key(text, kMoney1Key));
    money2 = PF::to_int64(PF::key(text, kMoney2Key));
}

void PlayerProfile::of_save() const {
    PF::write_string(file_name,
                     PF::create_key(kMoney1Key, money1) + PF::create_key(kMoney2Key, money2));
}
