/*
 * Sends the player to the rating on the Java side. Both buttons end in `on_close`, which closes
 * first and then reports.
 */
#include "menus/DialogRate.h"

#include "core/PF.h"
#include "core/PFJava.h"
#include "scene/DialogAction.h"

void DialogRate::of_init_ui() {
    of_load_layout(kLayoutFile);
    of_on_click("button_rate", [this] { on_rate(); });
    of_on_click("button_close", [this] { on_close(); });
    of_add_key_listener("button_close", [this](plat::Button*) { on_close(); });
}

void DialogRate::on_rate() {
    if (is_closing()) return;
    PFJava::of_call_static_void("of_rate");
    // Written before `on_close` reports, so a listener reading the mark at that point finds it
    // set.
    PF::write_string(kRatedFile, "true");
    on_close();
}

void DialogRate::on_close() {
    if (is_closing()) return;
    of_close();
    // Closed already, so the report names no sender.
    of_report(DialogAction::rate_closed, nullptr);
}
