#include "menus/DialogExitGame.h"

#include "platform/runtime/Stage.h"

void DialogExitGame::of_init_ui() {
    of_load_layout(kLayoutFile);
    of_on_click("button_ok", [this] { on_confirm(); });
    of_on_click("button_cancel", [this] { on_cancel(); });
    of_add_key_listener("button_cancel", [this](plat::Button*) { on_cancel(); });
}

void DialogExitGame::on_confirm() {
    plat::Stage::get().request_end();
}

void DialogExitGame::on_cancel() {
    of_close();
}
