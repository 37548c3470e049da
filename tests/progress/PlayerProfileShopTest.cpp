/*
 * Follows every kind of message that reaches of_buy_succ, together with the shop table and the two
 * other purchase calls, of_buy and of_buy_fail. A message is told apart by its prefix: offerwall
 * coins, video results, tracker notices and store prices each have their own effect and leave the
 * purchase state alone. Text with none of these prefixes is taken as a product id, which either
 * grants a row of the table or fails the purchase. Effects are read from the profile, the files in
 * the writable directory and the calls recorded by the scripted Java bridge.
 */
#include "progress/PlayerProfileFixture.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using testsupport::PlayerProfileTest;
using Strings = std::vector<std::string>;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr const char* kStarterPack = "zorvane.p0.0199";
constexpr const char* kStarterPackFile = "_qqq_vvv_kkk_ccc_ddd_0671";

class PlayerProfileShopTest : public PlayerProfileTest {
protected:
    // Whatever a purchase would have changed is as it was.
    void expect_no_purchase(const std::string& message) {
        EXPECT_EQ(profile.buy_state, PurchaseState::idle) << message;
        EXPECT_EQ(profile.buy_award, "") << message;
        EXPECT_EQ(profile.money_spent, 0) << message;
        EXPECT_TRUE(java_texts("of_noad_set").empty()) << message;
    }
};

TEST_F(PlayerProfileShopTest, TheShopTable) {
    // An assertion that stops the test, because front(), back() and index 9 below need the rows to
    // exist.
    ASSERT_EQ(profile.buy_points.size(), 16u);
    const BuyPoint& first = profile.buy_points.front();
    EXPECT_EQ(first.button_id, "buy0099");
    EXPECT_EQ(first.sku, "zorvane.c.0099");
    EXPECT_FLOAT_EQ(first.price, 0.99f);
    EXPECT_EQ(first.coins, 1000);
    EXPECT_EQ(first.award, "coin_big,1000");
    const BuyPoint& last = profile.buy_points.back();
    EXPECT_EQ(last.button_id, "buycoinpack6");
    EXPECT_EQ(last.sku, "zorvane.p6.8999");
    EXPECT_EQ(last.price_text, "89.99");
    for (const BuyPoint& row : profile.buy_points) {
        EXPECT_EQ(row.currency_symbol, "$") << row.button_id;
        EXPECT_EQ(row.extra_a + row.extra_b, 0) << row.button_id;
        EXPECT_FALSE(row.extra_flag) << row.button_id;
    }
    // The copy is made on purpose, to show that a row's award text, here with four parts, survives
    // copying.
    const BuyPoint copy(profile.buy_points[9]);
    EXPECT_EQ(copy.award, "coin_big,3000;beforesame,1;beforebombbomb,1;hammer,1");
    EXPECT_EQ(profile.of_get_price_string_with_currency_symbol("buydiscount2"), "$ 19.99");
    EXPECT_EQ(profile.of_get_price_string_with_currency_symbol("zorvane.c.0099"), "")
        << "by button id only";
}

TEST_F(PlayerProfileShopTest, StartingAPurchase) {
    // 16 is the first index past the table's 16 rows. Starting from succeeded shows that a refused
    // purchase also clears the result of an earlier one.
    for (int index : {16, -1, 1000}) {
        profile.buy_state = PurchaseState::succeeded;
        EXPECT_EQ(profile.of_buy(index), 0) << index;
        EXPECT_EQ(profile.buy_state, PurchaseState::idle) << index;
    }
    EXPECT_TRUE(java_texts("of_money_buy1").empty());
    EXPECT_EQ(profile.of_buy(0), 1);
    EXPECT_EQ(profile.buy_state, PurchaseState::pending);
    // A second purchase may start while the first is still pending, and both ids reach Java in the
    // order of the calls.
    EXPECT_EQ(profile.of_buy(15), 1);
    EXPECT_EQ(java_texts("of_money_buy1"), (Strings{"zorvane.c.0099", "zorvane.p6.8999"}));
}

TEST_F(PlayerProfileShopTest, CoinsEarnedFromTheOfferwall) {
    struct Case {
        const char* message;
        std::int64_t coins_before, coins_after;
    };
    // The amount is what remains once the word is removed, read up to the first character that is
    // no digit: " 12 coins" adds 12. Amounts of zero or less add nothing. The total holds at the
    // largest 64-bit value, so kMax - 3 plus 10 gives kMax instead of wrapping to a negative
    // balance.
    for (const Case& c : std::vector<Case>{
             {"offerwall250", 100, 350},
             {"offerwall", 100, 100},
             {"offerwall-5", 100, 100},
             {"offerwall0", 100, 100},
             {"offerwallabc", 100, 100},
             {"offerwall 12 coins", 100, 112},
             {"offerwall25offerwall0", 100, 350}, // every "offerwall" goes, then "250"
             {"offerwall99999999999999999999999", 100, kMax},
             {"offerwall10", kMax - 3, kMax},
         }) {
        // An empty file stands in for the last save, so any write by the message can be seen; it
        // is still empty after the cases that add no coins.
        save(kProfileFile, "");
        profile.money1 = c.coins_before;
        profile.of_buy_succ(c.message);
        EXPECT_EQ(profile.money1, c.coins_after) << c.message;
        if (c.coins_after != c.coins_before) {
            EXPECT_EQ(reloaded().money1, c.coins_after) << c.message;
        } else {
            EXPECT_EQ(saved(kProfileFile), "") << c.message << ": not saved";
        }
        expect_no_purchase(c.message);
    }
}

TEST_F(PlayerProfileShopTest, TheRewardedVideosResultArrivesOnlyWhileItPlays) {
    struct Case {
        VideoState before;
        const char* message;
        VideoState after;
    };
    // Only the start of the text counts, so "VIDEO_PLAY_SUCCEEDED" is a success, and any other
    // ending after "VIDEO_PLAY_" is a video without reward. A result that arrives in another state
    // changes nothing, so a late failure cannot take back a reward.
    for (const Case& c : std::vector<Case>{
             {VideoState::playing, "VIDEO_PLAY_SUCC", VideoState::rewarded},
             {VideoState::playing, "VIDEO_PLAY_SUCCEEDED", VideoState::rewarded},
             {VideoState::playing, "VIDEO_PLAY_FAIL", VideoState::ended_without_reward},
             {VideoState::playing, "VIDEO_PLAY_", VideoState::ended_without_reward},
             {VideoState::none, "VIDEO_PLAY_SUCC", VideoState::none},
             {VideoState::none, "VIDEO_PLAY_FAIL", VideoState::none},
             {VideoState::rewarded, "VIDEO_PLAY_FAIL", VideoState::rewarded},
             {VideoState::ended_without_reward, "VIDEO_PLAY_SUCC",
              VideoState::ended_without_reward},
         }) {
        profile.video_state = c.before;
        profile.of_buy_succ(c.message);
        EXPECT_EQ(profile.video_state, c.after) << c.message << " " << int(c.before);
        expect_no_purchase(c.message);
    }
    // No case above writes the profile, not even a rewarded one: the video state lives in memory
    // only.
    EXPECT_FALSE(has_saved(kProfileFile));
}

TEST_F(PlayerProfileShopTest, NoticesGoToTheirTrackerEntries) {
    struct Case {
        std::string message;
        const char* event; // the record sent, "" for none
        std::vector<std::pair<const char*, const char*>> lines;
    };
    for (const Case& c : std::vector<Case>{
             {"ON_AD_CLICK:p:t:n:g", "ad_click", {{"ad_pid", "p"}, {"ad_page", "g"}}},
             {"ON_AD_SHOW:p:t:n:g:1500000", "ad_show", {{"ad_adnet", "n"}, {"ad_value", "1.5"}}},
             {"ON_AD_SHOW:", "", {}}, // too few pieces for a record
             {"ON_PURCHASE_VERIFIED:zorvane.c.0099+:::::+GPA.1+:::::+0.99",
              "purchase_succ",
              {{"purchase_good_id", "zorvane.c.0099"},
               {"purchase_order_id", "GPA.1"},
               {"purchase_price", "0.99"}}},
             {"ON_PURCHASE_VERIFIED:", "", {}},
         }) {
        // Clearing first means that the records counted below belong to this message alone.
        plat::ScriptedJavaBridge::get().clear_records();
        profile.of_buy_succ(c.message);
        const Strings records = java_texts("of_satcic_ostrel_track");
        // Must stop the test on a wrong count, as the loop below reads records[0].
        ASSERT_EQ(records.size(), *c.event ? 1u : 0u) << c.message;
        for (const auto& [name, value] : c.lines)
            EXPECT_EQ(value_of(records[0], name), value) << c.message;
        // Equal sizes mean that the only record sent carries the expected event name.
        EXPECT_EQ(records_of(c.event).size(), records.size()) << c.message << ": its event";
        expect_no_purchase(c.message);
    }

    // Five parts split by "+:::::+"; the first and the last are checked, so a shift in the order
    // of the parts would show.
    profile.of_buy_succ("ON_ADJUST_USER_INFO_GET:tok+:::::+net+:::::+camp+:::::+grp+:::::+cre");
    EXPECT_EQ(g->tracker->track_token, "tok");
    EXPECT_EQ(g->tracker->creative, "cre");
    expect_no_purchase("attribution");
    EXPECT_FALSE(has_saved(kProfileFile));
}

TEST_F(PlayerProfileShopTest, StorePrices) {
    // The price keeps its text from the first digit on and loses the thousands comma, so
    // "US$1,099.00" becomes "1099.00". The symbol from the second part is then put in front with a
    // space.
    profile.of_buy_succ("SKU_ID_INFOS:zorvane.c.0099:+:US$:+:US$1,099.00");
    EXPECT_EQ(profile.of_get_price_string_with_currency_symbol("buy0099"), "US$ 1099.00");

    struct Case {
        const char* message;
        const char* button_id;
        const char* price;
    };
    // The cases share one profile, and prices set by one stay for the next. The three rejected
    // rows all look at buy0499, which no case changes, so its table price proves that they were
    // ignored. Blank lines, carriage returns and parts after the third do no harm, and a price
    // without a digit is kept as it is.
    for (const Case& c : std::vector<Case>{
             {"SKU_ID_INFOS:zorvane.c.0499:+:EUR", "buy0499", "$ 4.99"}, // two parts
             {"SKU_ID_INFOS:zorvane.c.0499", "buy0499", "$ 4.99"},
             {"SKU_ID_INFOS:zorvane.x.0499:+:EUR:+:4,99", "buy0499", "$ 4.99"}, // unknown id
             {"SKU_ID_INFOS:\r\n zorvane.c.0999 :+: € :+: 9,99 € \r\n\r\n"
              "zorvane.s1.0499:+:£:+:£3.99:+:extra\n",
              "buy0999", "€ 999€"},
             {"SKU_ID_INFOS:zorvane.c.0999:+:€:+:9,99 €\nzorvane.s1.0499:+:£:+:£3.99:+:extra",
              "buydiscount1", "£ 3.99"},
             {"SKU_ID_INFOS:zorvane.c.1999:+:?:+:free", "buy1999", "? free"}, // no digit
         }) {
        profile.of_buy_succ(c.message);
        EXPECT_EQ(profile.of_get_price_string_with_currency_symbol(c.button_id), c.price)
            << c.message;
        expect_no_purchase(c.message);
    }
    EXPECT_FALSE(has_saved(kProfileFile));
}

TEST_F(PlayerProfileShopTest, TheStarterPack) {
    profile.buy_state = PurchaseState::pending;
    profile.of_buy_succ(kStarterPack);
    // The fixture's profile starts with 100 coins and one of each booster, so the award's parts
    // can be read off directly; "bomb" is not in it and stays at 1.
    EXPECT_EQ(profile.money1, 100 + 3000);
    EXPECT_EQ(count_of("beforesame"), 2);
    EXPECT_EQ(count_of("beforebombbomb"), 2);
    EXPECT_EQ(count_of("hammer"), 2);
    EXPECT_EQ(count_of("bomb"), 1);
    // The starter pack leaves two files: its own marker with "true", and the count of purchases
    // under the product's id.
    EXPECT_EQ(saved(kStarterPackFile), "true");
    EXPECT_EQ(saved(kStarterPack), "1");
    EXPECT_EQ(java_texts("of_noad_set").size(), 1u);
    EXPECT_EQ(profile.buy_state, PurchaseState::succeeded);
    EXPECT_EQ(profile.buy_award, "coin_big,3000;beforesame,1;beforebombbomb,1;hammer,1");
    EXPECT_FLOAT_EQ(profile.money_spent, 1.99f);
    const PlayerProfile next = reloaded();
    EXPECT_EQ(next.money1, 3100);
    EXPECT_FLOAT_EQ(next.money_spent, 1.99f);

    // The state is still succeeded here, not pending, so the second grant shows that a report does
    // not need a purchase started beforehand.
    profile.of_buy_succ(kStarterPack);
    EXPECT_EQ(saved(kStarterPack), "2") << "every report of a known product grants it";
    EXPECT_EQ(profile.money1, 6100);
    EXPECT_EQ(java_texts("of_noad_set").size(), 2u);
}

TEST_F(PlayerProfileShopTest, OtherProductsCountInTheirOwnFile) {
    save("zorvane.c.9999", "41");
    // This is the largest 64-bit value, where one more would overflow.
    save("zorvane.c.4999", "9223372036854775807");
    profile.of_buy_succ("zorvane.c.9999");
    profile.of_buy_succ("zorvane.c.4999");
    EXPECT_EQ(saved("zorvane.c.9999"), "42");
    EXPECT_EQ(saved("zorvane.c.4999"), "9223372036854775807") << "the count holds at the top";
    EXPECT_EQ(profile.money1, 100 + 150000 + 70000);
    EXPECT_FALSE(has_saved(kStarterPackFile));
    // Holds the latest award only, while the coins above add up both products.
    EXPECT_EQ(profile.buy_award, "coin_big,70000");
}

TEST_F(PlayerProfileShopTest, AnUnknownProductGrantsNothingAndFails) {
    // Near misses of each kind: one digit too many, a space at the end, the wrong case, a path in
    // front, a notice without its colon and prefixes that are misspelt or in lower case. Each goes
    // down the product path and must match a row exactly.
    for (const char* message :
         {"zorvane.c.00999", "zorvane.c.0099 ", "ZORVANE.C.0099", "", "../zorvane.c.0099",
          "_qqq_vvv_kkk_ccc_ddd_0689", "ON_AD_CLICK", "offerwal250", "video_play_succ"}) {
        plat::ScriptedJavaBridge::get().clear_records();
        profile.buy_state = PurchaseState::pending;
        // An old award is planted to show that a failure clears it, so no screen can hand out the
        // previous product again.
        profile.buy_award = "old";
        profile.of_buy_succ(message);
        EXPECT_EQ(profile.buy_state, PurchaseState::failed) << message;
        EXPECT_EQ(profile.buy_award, "") << message;
        EXPECT_EQ(profile.money1, 100) << message;
        EXPECT_EQ(profile.money_spent, 0) << message;
        const Strings errors = records_of("error_event");
        ASSERT_EQ(errors.size(), 1u) << message;
        EXPECT_EQ(value_of(errors[0], "error_info"),
                  "unknown purchase id: " + std::string(message));
    }
    EXPECT_TRUE(java_texts("of_noad_set").empty());
    // Covers the profile's file and the product counts alike: a refused id must never become the
    // name of a file.
    EXPECT_TRUE(std::filesystem::is_empty(dir_path())) << "no file written";
}

TEST_F(PlayerProfileShopTest, AFailedPurchase) {
    profile.buy_state = PurchaseState::pending;
    profile.of_buy_fail();
    EXPECT_EQ(profile.buy_state, PurchaseState::failed);
    EXPECT_FALSE(has_saved(kProfileFile));
}

} // namespace
