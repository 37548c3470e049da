#pragma once

#include "progress/BoosterItem.h"

#include <cstdint>
#include <string>
#include <vector>

// The player's long-lived economy record, created once by the game manager and loaded at
// start-up. Dialogs and panels read its fields directly through the manager. This holds the
// coin balances and the boosters so far; the rest of the record (lives, timers, shop) joins it
// here.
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

    // ===== Boosters and the level's configuration (PlayerProfileBoosters.cpp) =====

    // The booster of that name; the first booster for an unknown name; null only when there
    // is none at all.
    BoosterItem* of_get_magic(const std::string& name);
    // At each level start: which boosters the level offers before play ("magic_select") and
    // lets the player use in play ("magic_gaming"), then the role charge settings.
    void of_set_level_config(const std::string& level_text);
    // The role charge settings of a level text, corrected into their ranges.
    void of_init_magic_charge(const std::string& level_text);

    // The six boosters, in the order of BoosterItem::of_make_all; the list never changes size.
    std::vector<BoosterItem> magics = BoosterItem::of_make_all();
    // Role charge of the level in play.
    bool charge_on = true;
    int charge_need = 150; // charge needed
    int charge_tool = 5;   // special given by a full charge
    int charge_color = 0;  // colour that charges (8: any)
    int charge_now = 0;
    int charge_price = 100; // coins for a full charge
};
