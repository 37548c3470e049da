#pragma once

#include <cstdint>
#include <string>

// Records what the player does as analytics records for the Java side and keeps a small
// attribution profile. Created by the game manager, loaded once at start-up.
class EventTracker {
public:
    EventTracker() = default;

    // Reads the tracker's saved state; called once by the manager's start-up.
    void of_load();

    // Seconds of play of the level in play; the level scene resets and advances it.
    std::int64_t level_seconds = 0;
    // The screen shown: "home", "longmap" or "gaming".
    std::string page = "home";
};
