#pragma once

#include <cstdint>
#include <string>

// Records what the player does as analytics records and hands each one at once to the Java
// side, keeps a small attribution profile (install day and version, first open, the
// attribution answer, the highest level reached) and sends attribution tokens at level-count
// and continue-count milestones. Created by the game manager, loaded once at start-up.
//
// A record is the common block (`of_get_pub_string`) followed by the event's own lines, each
// "name=value\r\n".
class EventTracker {
public:
    EventTracker() = default;

    // Reads the saved state; on the first run (or with the install date or version missing)
    // fills them in and saves.
    void of_load();
    // Rewrites the state file whole.
    void of_save() const;

    // The level start: remembers the level and mode just started, saves, and clears the
    // counters of the level in play. Called by the game manager at the end of every successful
    // start.
    void of_set_level_start();
    // The Java side's attribution answer: five pieces separated by "+:::::+" (token, network,
    // campaign, ad group, creative), stored and saved; fewer pieces change nothing.
    void of_set_adjust_user_info(const std::string& message);
    // A booster or continue used in the level in play: remembered, then recorded.
    void of_add_magic_used(const std::string& name);

    // The common block of every record for the event. Lets the player's lives regenerate
    // first, so that the lives it reports are the current ones.
    std::string of_get_pub_string(const std::string& event) const;

    // ===== Events: one record each =====

    void of_track_level_start() const;
    // After the record, the level-played counters and their tokens.
    void of_track_level_succ() const;
    void of_track_level_fail() const;
    void of_track_level_retry() const;
    void of_track_level_exit() const;
    // After the record, the manager's event-time counter "n_use_magic".
    void of_track_magic_use(const std::string& name) const;
    // An ad message "KIND:pid:adtype:adnet:page[:micro-value]"; 1 when a record was sent, 0
    // when the message has fewer than five pieces.
    int of_track_ad(const std::string& message) const;
    // A purchase message "good+:::::+order+:::::+price"; 1 when a record was sent, 0 when it
    // has fewer than three pieces.
    int of_track_purchase_verified(const std::string& message) const;
    // Coins spent on a tool (a continue, a skip, lives, a booster pack); the count bought is
    // not recorded. After the record, the manager's event-time counter "n_use_coin".
    void of_track_money1_use(const std::string& tool_name, std::int64_t count,
                             std::int64_t amount) const;
    void of_track_money2_use(std::int64_t amount, const std::string& reason) const;
    void of_track_function_event(const std::string& name) const;
    // A fault a screen has handled, described by `info`.
    void of_track_error_event(const std::string& info) const;

    // ===== Attribution tokens =====

    // Counts a level played, in total and for today, and sends the tokens of every fifth.
    void of_count_level_played() const;
    // Counts a continue bought with coins and sends the tokens of the 5th, 10th, 20th and 50th.
    void of_track_continue_count() const;

    // Raises the one-number counter file by 1 (a missing or empty file counts from 0) and
    // returns the new count. The level-played counters and the manager's event-time counters.
    static std::int64_t of_raise_counter_file(const std::string& name);

    static constexpr const char* kFileName = "_qqq_vvv_kkk_ccc_ddd_0680";

    // The highest level number started in the main mode "001", the level started last, and
    // the manager's two mode texts at that start.
    std::int64_t max_level = 0;
    std::int64_t last_level = 0;
    std::string mode = "001";
    std::string sub_mode;
    // The attribution answer of the Java side.
    std::string track_token;
    std::string network;
    std::string campaign;
    std::string ad_group;
    std::string creative;
    // Day number (YYYYMMDD) and app version of the first run, and its time in seconds.
    std::string install_date;
    std::string install_version;
    std::string first_open_time;
    // Boosters and continues used in the level in play, each followed by ",".
    std::string level_tools_used;
    // Seconds of play of the level in play; the level scene resets and advances it.
    std::int64_t level_seconds = 0;
    // The screen shown: "home", "longmap" or "gaming".
    std::string page = "home";

private:
    // Sends the event's record: the common block, then its own lines.
    void of_send(const std::string& event, const std::string& lines = "") const;
};
