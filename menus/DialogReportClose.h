#pragma once

#include "menus/DialogMenu.h"

// A dialog whose only button, "button_close" (also pressed by the back key), reports its close
// action with itself as sender; without a listener it closes itself.
class DialogReportClose : public DialogMenu {
public:
    void of_init_ui() override;
    void on_close();

    static constexpr const char* kCloseButtonName = "button_close";

protected:
    virtual const char* layout_file() const = 0;
    virtual int close_action() const = 0;
};
