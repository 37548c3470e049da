#pragma once

#include "core/DialogPub.h"

// The activity button panel that the level's dialogs carry: counted as a dialog and found by
// its name; it holds no button while no activity has a screen to open.
class PanelPubButtonActivity : public DialogPub {
public:
    static PanelPubButtonActivity* make(plat::Node* parent, int z);
    const char* type_name() const override { return "PanelPubButtonActivity"; }
    void of_init_ui() override { set_name(kName); }

    static constexpr const char* kName = "dialognode_PanelPubButtonActivity";
};
