#include "progress/PlayerProfile.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/PFJava.h"
#include "core/Saturating.h"

#include <algorithm>

namespace {

// From this money spent on, the Java side turns advertisements off.
constexpr double kNoAdsSpent = 0.1;

constexpr const char* kOfferwall = "offerwall";
constexpr const char* kVideoPlay = "VIDEO_PLAY_";
constexpr const char* kVideoRewarded = "VIDEO_PLAY_SUCC";
constexpr const char* kAdClick = "ON_AD_CLICK:";
constexpr const char* kAdShow = "ON_AD_SHOW:";
constexpr const char* kPurchaseVerified = "ON_PURCHASE_VERIFIED:";
constexpr const char* kAdjustUserInfo = "ON_ADJUST_USER_INFO_GET:";
constexpr const char* kStorePrices = "SKU_ID_INFOS:";

bool begins_with(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string rest_after(const std::string& text, const std::string& prefix) {
    return text.substr(prefix.size());
}

// A store's price as shown, without its symbol: "US$1,099.00" gives "1099.00".
std::string shown_price(std::string text) {
    PF::replaceall(text, ",", "");
    const std::size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? text : text.substr(digit);
}

} // namespace

int PlayerProfile::of_buy(int index) {
    buy_state = PurchaseState::idle;
    if (index < 0 || static_cast<std::size_t>(index) >= buy_points.size()) return 0;
    buy_state = PurchaseState::pending;
    PFJava::of_buy(buy_points[static_cast<std::size_t>(index)].sku);
    return 1;
}

std::string
PlayerProfile::of_get_price_string_with_currency_symbol(const std::string& button_id) const {
    for (const BuyPoint& row : buy_points)
        if (row.button_id == button_id) return row.currency_symbol + " " + row.price_text;
    return "";
}

// The message comes from outside the game: it is only compared, copied and read as a number,
// and only a product of the table grants anything or names a file.
void PlayerProfile::of_buy_succ(const std::string& message) {
    if (begins_with(message, kOfferwall)) {
        std::string rest = message;
        PF::replaceall(rest, kOfferwall, "");
        const std::int64_t coins = PF::to_int64(rest);
        if (coins <= 0) return;
        money1 = PSat::add(money1, coins);
        of_save();
    } else if (begins_with(message, kVideoPlay)) {
        // Only a video that is playing gets a result; an answer nobody waits for is dropped.
        if (video_state != VideoState::playing) return;
        video_state = begins_with(message, kVideoRewarded) ? VideoState::rewarded
                                                           : VideoState::ended_without_reward;
    } else if (begins_with(message, kAdClick) || begins_with(message, kAdShow)) {
        g->tracker->of_track_ad(message);
    } else if (begins_with(message, kPurchaseVerified)) {
        g->tracker->of_track_purchase_verified(rest_after(message, kPurchaseVerified));
    } else if (begins_with(message, kAdjustUserInfo)) {
        g->tracker->of_set_adjust_user_info(rest_after(message, kAdjustUserInfo));
    } else if (begins_with(message, kStorePrices)) {
        of_set_store_prices(rest_after(message, kStorePrices));
    } else {
        of_grant_purchase(message);
    }
}

// One line per product: its id, the currency symbol and the price as shown, joined by ":+:";
// further parts are ignored.
void PlayerProfile::of_set_store_prices(std::string prices) {
    PF::format_string(prices);
    for (const std::string& line : PF::spilt(prices, "\n")) {
        const std::vector<std::string> parts = PF::spilt(line, ":+:");
        if (parts.size() < 3) continue;
        for (BuyPoint& row : buy_points) {
            if (row.sku != parts[0]) continue;
            row.currency_symbol = parts[1];
            row.price_text = shown_price(parts[2]);
        }
    }
}

// The Java side reports each store purchase once, after it has acknowledged it with the
// store (java/README.md). The message carries no order id, so every report of a known
// product grants it. An id that is no product of the table grants nothing and names no file:
// the purchase counts as failed and the fault is reported.
void PlayerProfile::of_grant_purchase(const std::string& sku) {
    buy_award.clear();
    const auto row = std::find_if(buy_points.begin(), buy_points.end(),
                                  [&sku](const BuyPoint& point) { return point.sku == sku; });
    if (row == buy_points.end()) {
        buy_state = PurchaseState::failed;
        g->tracker->of_track_error_event("unknown purchase id: " + sku);
        return;
    }
    money_spent += row->price;
    if (static_cast<double>(money_spent) >= kNoAdsSpent) PFJava::of_call_static_void("of_noad_set");
    of_award_by_string(row->award);
    buy_award = row->award;
    if (row->button_id == kStarterPackButton) PF::write_string(kStarterPackFile, "true");
    of_save();
    of_save_buy_log(row->sku);
    buy_state = PurchaseState::succeeded;
}

bool PlayerProfile::is_starter_pack_bought() {
    return PF::read_string(kStarterPackFile) == "true";
}

void PlayerProfile::of_buy_fail() {
    buy_state = PurchaseState::failed;
}

void PlayerProfile::of_save_buy_log(const std::string& sku) {
    EventTracker::of_raise_counter_file(sku);
}

VideoState PlayerProfile::of_take_video_state(bool last) {
    if (video_state == VideoState::playing && !last) return VideoState::playing;
    const VideoState state =
        video_state == VideoState::playing ? VideoState::ended_without_reward : video_state;
    video_state = VideoState::none;
    return state;
}

VideoState PlayerProfile::of_take_video_state(PlayerProfile* profile, bool last) {
    return profile ? profile->of_take_video_state(last) : VideoState::ended_without_reward;
}
