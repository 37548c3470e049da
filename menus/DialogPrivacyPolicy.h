#pragma once

#include "menus/DialogMenu.h"

// The first-run privacy notice: it marks itself shown as it opens; its buttons show the privacy
// policy and the terms of service on the Java side, and OK closes it.
class DialogPrivacyPolicy : public DialogMenu {
public:
    static DialogPrivacyPolicy* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogPrivacyPolicy>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogPrivacyPolicy"; }
    void of_init_ui() override;

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_privacy_policy.csb";
    static constexpr const char* kShownFile = "_qqq_vvv_kkk_ccc_ddd_0695";
};
