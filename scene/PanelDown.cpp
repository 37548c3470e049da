#include "scene/PanelDown.h"

#include "core/BrimoManager.h"
#include "progress/RoleClothes.h"

#include <string>

PanelDown::PanelDown(LayerGame* layer) : layer_game(layer) {}

int PanelDown::of_charge_need(int level) {
    if (level <= 100) return 35;
    return level <= 500 ? 30 : 28;
}

int PanelDown::of_role_index() {
    const int role = g->role_clothes ? g->role_clothes->of_get_role() : 0;
    return role == 1 || role == 2 ? role : 0;
}

void PanelDown::of_refresh() {
    calls.add("of_refresh");
}

void PanelDown::of_refresh_charge() {
    const int have = g->role_charges[static_cast<std::size_t>(of_role_index())];
    calls.add("of_refresh_charge",
              std::to_string(have) + "/" + std::to_string(of_charge_need(g->current_level)));
}

void PanelDown::of_play_role_happy() {
    calls.add("of_play_role_happy");
}

void PanelDown::of_play_role_happy_then_idle() {
    calls.add("of_play_role_happy_then_idle");
}

void PanelDown::of_play_role_sad() {
    calls.add("of_play_role_sad");
}

void PanelDown::of_play_role_think() {
    calls.add("of_play_role_think");
}
