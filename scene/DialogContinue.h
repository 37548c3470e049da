#pragma once

#include "core/DialogPub.h"

// The continue offer after a failure: the board adds it to the level layer, which listens to
// it. It reads the manager's hand-over text for the failure it offers a way out of.
class DialogContinue : public DialogPub {
public:
    static constexpr const char* kName = "dialog_continue_csb";
    static constexpr int kZOrder = 998;

    static DialogContinue* create() { return plat::create<DialogContinue>(); }
    const char* type_name() const override { return "DialogContinue"; }
    void of_init_ui() override;

    // The failure the offer is for: "fail_moves_out", "fail_time_out" or "fail_bug_escape".
    std::string reason_key;
};
