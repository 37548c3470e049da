#pragma once

#include "menus/DialogReportClose.h"
#include "scene/DialogAction.h"

// The role dialog: a close button that reports the choice made (there is no choice to make yet).
class DialogRoleSelect : public DialogReportClose {
public:
    static DialogRoleSelect* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogRoleSelect>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogRoleSelect"; }

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_role_select.csb";

protected:
    const char* layout_file() const override { return kLayoutFile; }
    int close_action() const override { return DialogAction::role_chosen; }
};
