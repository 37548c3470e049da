#pragma once

#include "progress/BoosterItem.h"
#include "progress/BuyPoint.h"

#include <cstdint>
#include <string>
#include <vector>

// State of the rewarded video that waiting dialogs poll; they set it back to none once they
// have acted on it.
enum class VideoState : std::int32_t {
    none = 0,
    playing = 1,
    rewarded = 2,
    ended_without_reward = 3,
};

// State of the current store purchase that waiting dialogs poll.
enum class PurchaseState : std::int32_t {
    idle = 0,
    succeeded = 1,
    failed = 2,
    pending = 9,
};

// The player's long-lived economy record: coins, lives and their timers, the wheel and discount
// timers, the six boosters, the role charge settings of the level in play, the video and
// purchase states and a few counters. The game manager creates exactly one and loads it at
// start-up; every operation that changes a saved field saves the whole file again. Dialogs and
// panels read the fields directly through the manager. Times are whole seconds of the
// platform clock.
class PlayerProfile {
public:
    PlayerProfile() = default;

    // ===== Record, load and save (PlayerProfile.cpp) =====

    // Reads the profile file. A file of 19 characters or fewer is a first run: the defaults are
    // written, with the wheel's last spin set to now. In a longer file a missing key reads as 0.
    void of_load();
    // Rewrites the profile file whole: the saved fields, then one line per booster.
    void of_save() const;

    std::string file_name = "_qqq_vvv_kkk_ccc_ddd_0689";
    std::int64_t max_lives = 5;      // not saved
    std::int64_t life_seconds = 900; // seconds per regenerated life; not saved
    std::int64_t money1 = 100;       // coins
    std::int64_t money2 = 0;         // second currency; only saved and loaded
    std::int64_t lives = 5;
    std::int64_t life_base_time = 0; // the time from which the next life is counted
    std::int64_t tiger_time = 0;     // last spin of the wheel
    std::int64_t discount_end_time = 0;
    std::int64_t life_unlimited_end_time = 0;
    // The six boosters, in the order of BoosterItem::of_make_all; the list never changes size.
    std::vector<BoosterItem> magics = BoosterItem::of_make_all();
    // Role names, only saved, loaded and defaulted here (the outfit state keeps its own file).
    std::string role = "role1";
    std::string role_2 = "role1";
    // Role charge of the level in play; not saved.
    bool charge_on = true;
    int charge_need = 150; // charge needed
    int charge_tool = 5;   // special given by a full charge
    int charge_color = 0;  // colour that charges (8: any)
    int charge_now = 0;
    int charge_price = 100; // coins for a full charge
    // Rewarded video; set by the manager when a video starts; not saved.
    VideoState video_state = VideoState::none;
    std::int64_t video_start_time = 0;
    // One read of a dialog that waits for its video: playing stays playing (on the last read
    // allowed it counts as ended without a reward); any other state is answered and set back
    // to none.
    VideoState of_take_video_state(bool last);
    // The same read of the given profile; no profile counts as ended without a reward.
    static VideoState of_take_video_state(PlayerProfile* profile, bool last);
    // The shop's products, in the order of BuyPoint::of_make_all; not saved.
    std::vector<BuyPoint> buy_points = BuyPoint::of_make_all();
    float money_spent = 0;                         // sum of the prices of successful purchases
    PurchaseState buy_state = PurchaseState::idle; // not saved
    std::string buy_award;                         // award of the last purchase; not saved
    std::int64_t shop_open_count = 0;
    std::int64_t buy_try_count = 0;
    std::int64_t continue_by_video = 0; // set and cleared by the continue dialog

    // ===== Lives and timers (PlayerProfileLives.cpp) =====

    // The timers below first take a life base time or wheel time that lies after now as now.

    // Adds one life per `life_seconds` since the base time, up to the maximum, carrying the
    // rest of the interval over; saves and answers 1 when lives were added, else 0. At the
    // maximum the base time becomes now (not saved).
    int of_regenerate_lives();
    // After a failed level: regenerates, then takes one life (not below 0) unless unlimited
    // lives run; always saves; answers 1.
    int of_lose_life();
    // True while the unlimited lives end at or after now.
    bool is_life_unlimited() const;
    // The lives counter: the unlimited lives' countdown, the countdown to the next life, or
    // when full the bitmap font's glyph for "full" ("M" in "zh", else "F").
    std::string of_get_life_second_string(const std::string& language);
    // The wheel button: "R" once the cool-down is over, else its countdown.
    std::string of_get_tiger_second_string();
    // True when more than 299 s passed since the last spin.
    bool is_tiger_ready();
    std::string of_get_discount_second_string() const;
    bool is_discount_active() const;
    // "m:ss" below one hour, "h:mm:ss" from one hour up; a negative count shows as 0.
    static std::string of_countdown_text(std::int64_t seconds);

    // ===== Award strings (PlayerProfileAwards.cpp) =====

    // Grants an item list ("coin_big,1000;hammer,2"), then saves once. Items: "coin_big",
    // "coin_normal", "coin_little" (coins), a booster name (its count), "life_unlimited" (hours
    // of unlimited lives, filling the lives) and "life_one" (lives up to the maximum). Empty
    // parts, parts that are not exactly a name and a count, and unknown names are skipped; a
    // negative count is 0. The award prefixes are the caller's to strip.
    void of_award_by_string(const std::string& items);

    // ===== Boosters and the level's configuration (PlayerProfileBoosters.cpp) =====

    // The booster of that name; the first booster for an unknown name; null only when there
    // is none at all.
    BoosterItem* of_get_magic(const std::string& name);
    // At each level start: which boosters the level offers before play ("magic_select") and
    // lets the player use in play ("magic_gaming"), then the role charge settings.
    void of_set_level_config(const std::string& level_text);
    // The role charge settings of a level text, corrected into their ranges.
    void of_init_magic_charge(const std::string& level_text);
    // Spends one of the named booster (an unknown name spends the first one): saves, reports
    // the use to the tracker and counts it. 1 when one was spent, 0 when none is left.
    int of_use_magic(const std::string& name);
    // True when some booster is both selected and usable in the level in play.
    bool is_any_magic_selected() const;
    // Counts one use: the pre-level boosters in "qqq_vvv_kkk_magic_use_before", "hammer" and
    // "bomb" in "qqq_vvv_kkk_magic_use_game"; other names are not counted.
    void of_add_after_use_tool(const std::string& name);
    // The attribution milestones of the two use counts (5, 10, 20, 50), each sent once.
    void of_track_after_use_tool_before(std::int64_t count);
    void of_track_after_use_tool_game(std::int64_t count);

    // ===== Shop and purchases (PlayerProfileShop.cpp) =====

    // Starts the store purchase of a shop row: 1, with the purchase pending; 0 for an index
    // outside the table, with the purchase idle.
    int of_buy(int index);
    // The price of the product with that button id as shown ("$ 0.99"); "" for no product.
    std::string of_get_price_string_with_currency_symbol(const std::string& button_id) const;
    // Handles one message of the Java side's purchase answer, on the engine thread: coins
    // earned, a rewarded video's result, advertisement and purchase notices, attribution
    // data, store prices, or the product id of a successful purchase.
    void of_buy_succ(const std::string& message);
    // The current purchase has failed.
    void of_buy_fail();
    // Whether the starter pack was bought: its marker file reads "true".
    static bool is_starter_pack_bought();
    static constexpr const char* kStarterPackFile = "_qqq_vvv_kkk_ccc_ddd_0671";
    static constexpr const char* kStarterPackButton = "buycoinpack0";
    // Adds one to the purchase count kept in the file named by the product id.
    void of_save_buy_log(const std::string& sku);

private:
    // Now, in whole seconds of the platform clock.
    static std::int64_t of_now();
    // A life base time or a wheel time after now (the device clock was set back) is taken as
    // now, so that no count stalls and no countdown runs longer than its interval.
    void of_clamp_clock_times(std::int64_t now);
    void of_track_use_milestone(const char* prefix, std::int64_t count);
    void of_set_store_prices(std::string prices);
    void of_grant_purchase(const std::string& sku);
    // The booster of exactly that name; null when there is none.
    BoosterItem* of_find_magic(const std::string& name);
    void of_grant_item(const std::string& name, std::int64_t count);
    void of_grant_unlimited_hours(std::int64_t hours);
};
