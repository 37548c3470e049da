#pragma once

#include "core/DialogActionListener.h"
#include "menus/DialogMenu.h"

// The info panel the level map carries: lives with their countdown and coins, read again every
// 0.2 s, and a shop button that counts the shop's openings and opens the coin shop. It passes
// the award dialogs' end on to its listener.
class PanelPubInfo : public DialogMenu, public DialogActionListener {
public:
    static PanelPubInfo* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<PanelPubInfo>(parent, z, listener);
    }
    const char* type_name() const override { return "PanelPubInfo"; }
    void of_init_ui() override;

    // The labels from the player profile: coins, lives and the lives' countdown.
    void of_refresh();
    void on_shop();
    void doDialogAction(DialogPub* dialog, int action) override;

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/panel_pub_info.csb";
    static constexpr const char* kName = "dialognode_PanelPubInfo";
    static constexpr float kRefreshSeconds = 0.2f;
    static constexpr int kShopZ = 999;

private:
    // The refresh, then itself again 0.2 s later; it ends with the panel.
    void of_arm_refresh();
};
