#pragma once

#include "menus/DialogMenu.h"

namespace plat {
class KeyEvent;
}

// Asks whether to leave the game: confirm ends the app (the stage's end request), cancel and
// the back key close the dialog.
class DialogExitGame : public DialogMenu {
public:
    static DialogExitGame* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogExitGame>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogExitGame"; }
    void of_init_ui() override;
    void on_confirm();
    void on_cancel();

    // A page's back key (the back or escape key, or backspace): opens the dialog on the page
    // at z 999 with the click sound, unless it is open there already. Other keys pass.
    static void of_on_back_key(plat::Node* page, int code, plat::KeyEvent& event);
    static constexpr int kPageZ = 999;

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_exit_game.csb";
    // The layout's root, by which the home page knows the dialog is open.
    static constexpr const char* kLayoutName = "node_name_dialog_exit_game_csb";
};
