/*
 * Offers the streak over the level-start dialog. Confirm starts it, closes and then reports, while
 * the close button and back key report nothing.
 */
#include "menus/DialogTreasureStart.h"

#include "core/BrimoManager.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"

void DialogTreasureStart::of_init_ui() {
    of_load_layout(kLayoutFile);
    of_on_click("button_ok", [this] { on_confirm(); });
    of_on_click("button_close", [this] { of_close(); });
    of_add_key_listener("button_close", [this](plat::Button*) { of_close(); });
}

void DialogTreasureStart::on_confirm() {
    // A second tap during closing would otherwise start the streak and report again.
    if (is_closing()) return;
    if (g->win_streak) g->win_streak->of_start();
    of_close();
    // Closed already, so the report names no sender.
    of_report(DialogAction::treasure_started, nullptr);
}
