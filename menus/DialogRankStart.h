#pragma once

#include "menus/DialogReportClose.h"
#include "scene/DialogAction.h"

// The competition's start dialog: a close button that reports its end (the competition has no
// screen yet).
class DialogRankStart : public DialogReportClose {
public:
    static DialogRankStart* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogRankStart>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogRankStart"; }

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_rank_start.csb";

protected:
    const char* layout_file() const override { return kLayoutFile; }
    int close_action() const override { return DialogAction::rank_start_closed; }
};
