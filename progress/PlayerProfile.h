#pragma once

#include <cstdint>
#include <string>

// The player's long-lived economy record, created once by the game manager and loaded at
// start-up. Dialogs and panels read its fields directly through the manager. This holds the
// coin balances so far; the rest of the record (lives, timers, boosters, shop) joins it here.
class PlayerProfile {
public:
    PlayerProfile() = default;

    // Reads the profile file; a file of 19 characters or fewer is a first run and is replaced
    // by the defaults.
    void of_load();
    // Rewrites the profile file whole.
    void of_save() const;

    std::string file_name = "_qqq_vvv_kkk_ccc_ddd_0689";
    // Coins.
    std::int64_t money1 = 100;
    // Second currency; only saved and loaded.
    std::int64_t money2 = 0;
};
