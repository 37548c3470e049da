#pragma once

#include "menus/DialogMenu.h"

// Asks the player to rate the game: "rate" opens the store's rating and marks the game rated;
// either button closes the dialog and reports `rate_closed` to a listener.
class DialogRate : public DialogMenu {
public:
    static DialogRate* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogRate>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogRate"; }
    void of_init_ui() override;
    void on_rate();
    void on_close();

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_rate.csb";
    static constexpr const char* kRatedFile = "_qqq_vvv_kkk_ccc_ddd_0666";
};
