#pragma once

#include "menus/DialogMenu.h"

// Offers the winning-streak treasure before a level: confirm opens the streak's window, closes
// the dialog and reports `treasure_started`; close only closes it.
class DialogTreasureStart : public DialogMenu {
public:
    static DialogTreasureStart* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogTreasureStart>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogTreasureStart"; }
    void of_init_ui() override;
    void on_confirm();

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_treasure_start.csb";
};
