#pragma once

#include <set>
#include <string>

// The pet role the player plays with and the outfit it wears, kept in a small key-record file
// of its own.
class RoleClothes {
public:
    RoleClothes() = default;

    // Reads the saved role and outfit; a missing or short file keeps the defaults.
    void of_load();
    void of_save() const;

    // 0 the cat, 1 the dog, 2 the hamster.
    int of_get_role() const { return role; }
    int of_get_clothes() const { return clothes; }
    // Winning this level number unlocks an outfit. No outfit table is bundled, so this stays no
    // in play; tests fill `unlock_levels`.
    bool is_unlock_level(int level) const { return unlock_levels.contains(level); }

    std::string file_name = "_qqq_vvv_kkk_ccc_ddd_0694";
    int role = 0;
    int clothes = 0;
    std::set<int> unlock_levels; // not saved
};
