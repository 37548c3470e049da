#pragma once

#include "core/CallLog.h"

class LayerGame;

// The lower panel of the level scene: boosters, pause, the role's charge bubble and its acts.
// Until its widgets exist it keeps the calls the board makes into it in `calls`.
class PanelDown {
public:
    explicit PanelDown(LayerGame* layer);
    PanelDown(const PanelDown&) = delete;
    PanelDown& operator=(const PanelDown&) = delete;

    // The charge the bubble asks for at a level number: 35 up to 100, 30 up to 500, else 28.
    static int of_charge_need(int level);
    // The current role's entry of the manager's charge counts: 1 dog, 2 hamster, else 0 (cat).
    static int of_role_index();

    void of_refresh();
    void of_refresh_charge();
    void of_play_role_happy();
    void of_play_role_happy_then_idle();
    void of_play_role_sad();
    void of_play_role_think();

    LayerGame* layer_game = nullptr;
    CallLog calls;
};
