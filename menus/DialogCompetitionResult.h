#pragma once

#include "menus/DialogReportClose.h"
#include "scene/DialogAction.h"

// The competition's result dialog: a close button that reports the level done (the competition has
// no screen yet).
class DialogCompetitionResult : public DialogReportClose {
public:
    static DialogCompetitionResult* make(plat::Node* parent, int z,
                                         DialogActionListener* listener) {
        return make_on<DialogCompetitionResult>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogCompetitionResult"; }

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_competition_result.csb";

protected:
    const char* layout_file() const override { return kLayoutFile; }
    int close_action() const override { return DialogAction::level_done; }
};
