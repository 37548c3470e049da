/*
 * Runs a one-button dialog whose layout and action come from the subclass's virtuals, so init must
 * run after construction.
 */
#include "menus/DialogReportClose.h"

void DialogReportClose::of_init_ui() {
    of_load_layout(layout_file());
    of_on_click(kCloseButtonName, [this] { on_close(); });
    of_add_key_listener(kCloseButtonName, [this](plat::Button*) { on_close(); });
}

void DialogReportClose::on_close() {
    if (is_closing() || of_report(close_action(), this)) return;
    of_close();
}
