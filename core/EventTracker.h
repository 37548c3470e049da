#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records what the player does as analytics records for the Java side and keeps a small
// attribution profile. Created by the game manager, loaded once at start-up.
class EventTracker {
public:
    EventTracker() = default;

    // Reads the tracker's saved state; called once by the manager's start-up.
    void of_load();

    // The level start: remembers the level and mode just started and clears the counters of
    // the level in play. Called by the game manager at the end of every successful start.
    void of_set_level_start();

    // A booster or continue used in the level in play: added to the level's tools, then
    // recorded as a use.
    void of_add_magic_used(const std::string& name);
    // Entries for the Java side's messages and for faults a screen has handled. Their records
    // are not built yet: each call is kept in `received` and nothing is sent.
    void of_track_ad(const std::string& message);
    void of_track_purchase_verified(const std::string& message);
    void of_set_adjust_user_info(const std::string& message);
    void of_track_error_event(const std::string& info);

    // One call of an entry above, by entry name, with the text it was given.
    struct ReceivedCall {
        std::string entry;
        std::string text;
        bool operator==(const ReceivedCall&) const = default;
    };
    std::vector<ReceivedCall> received;

    // The highest level number started in the main mode "001", the level started last, and
    // the manager's two mode texts at that start.
    std::int64_t max_level = 0;
    std::int64_t last_level = 0;
    std::string mode;
    std::string sub_mode;
    // Boosters and continues used in the level in play, each followed by ",".
    std::string level_tools_used;
    // Seconds of play of the level in play; the level scene resets and advances it.
    std::int64_t level_seconds = 0;
    // The screen shown: "home", "longmap" or "gaming".
    std::string page = "home";
};
