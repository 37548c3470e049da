/*
 * Asks before the app ends. A page passes its key events to the static handler, which opens the
 * dialog on that page; only the confirm button requests the end of the stage.
 */
#include "menus/DialogExitGame.h"

#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "platform/runtime/KeyHandler.h"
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

void DialogExitGame::of_on_back_key(plat::Node* page, int code, plat::KeyEvent& event) {
    if (code != plat::key::kBack && code != plat::key::kBackspace) return;
    // Stopped before the look for an open dialog, so a repeated press goes no further even though
    // it opens nothing.
    event.stop_propagation();
    if (page->find(kLayoutName)) return;
    make(page, kPageZ, nullptr);
    g->play_sound(PUI::kButtonClickSound);
}
