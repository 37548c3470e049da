#pragma once

#include "menus/DialogReportClose.h"
#include "scene/DialogAction.h"

// The seven-day login dialog: a close button that reports its end (the login reward has no screen
// yet).
class DialogSevendayLogin : public DialogReportClose {
public:
    static DialogSevendayLogin* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogSevendayLogin>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogSevendayLogin"; }
    // The login day the dialog stands at; no login day is kept yet, so it is `login_day`, 0
    // unless a test sets it (not saved).
    static int of_get_login_day() { return login_day; }
    static inline int login_day = 0;
    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_sevenday_login.csb";

protected:
    const char* layout_file() const override { return kLayoutFile; }
    int close_action() const override { return DialogAction::sevenday_closed; }
};
