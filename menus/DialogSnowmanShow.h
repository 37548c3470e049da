#pragma once

#include "menus/DialogReportClose.h"
#include "scene/DialogAction.h"

// The snowman event's dialog: a close button that reports its end (the event has no screen yet).
class DialogSnowmanShow : public DialogReportClose {
public:
    static DialogSnowmanShow* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogSnowmanShow>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogSnowmanShow"; }

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_snowman_show.csb";

protected:
    const char* layout_file() const override { return kLayoutFile; }
    int close_action() const override { return DialogAction::snowman_closed; }
};
