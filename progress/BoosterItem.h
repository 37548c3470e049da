#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class Node;
}

// One booster ("magic") the player owns in a count: the three used in a level ("hammer",
// "bomb", "same") and the three chosen before one ("beforelineline", "beforesame",
// "beforebombbomb"). The player profile holds the six and sets per level which of them the
// level offers and lets the player use.
class BoosterItem {
public:
    BoosterItem() = default;
    BoosterItem(std::string name, std::string description, std::int64_t price,
                std::int64_t per_purchase)
        : name(std::move(name)), description(std::move(description)), price(price),
          per_purchase(per_purchase) {}

    // The six boosters in their fixed order, each with its price and purchase quantity.
    static std::vector<BoosterItem> of_make_all();

    // The booster's line of the profile file: "\n[" name "_csb]" count "[" name "_csb]\n".
    std::string of_get_save_line() const;
    // Reads the count from the profile text; a tag that is missing or empty keeps the count.
    void of_load(const std::string& profile_text);

    // The booster's picture on its widget: inside "node_magic_normal" only the child
    // "magic_gaming_" + name shows; in the lower panel (display mode 1) "node_magic_selected"
    // carries the looping selection effect. Nothing without a widget.
    void of_update_icon_view();
    // The widget's state from the count, the flags and the display mode: the count in its
    // frame, or the add sign when none is left; the lock instead of the touch button when the
    // booster cannot be used here; the selection marks when selected. Children the layout
    // lacks are skipped.
    void of_update_count_view();

    std::string name;
    std::string description;
    std::int64_t price = 100;      // coins for one purchase
    std::int64_t per_purchase = 3; // boosters received per purchase
    std::int64_t count = 1;        // boosters owned
    bool selected = false;         // chosen for the level in play
    bool usable = true;            // may be used in the level in play
    bool offered = false;          // offered in the level-start dialog
    int display_mode = 1;          // 1 in the level's lower panel, 2 in the level-start dialog
    // The booster's button in the current layout; the layout owns it. Forgotten at every level
    // start.
    plat::Node* widget = nullptr;
};
