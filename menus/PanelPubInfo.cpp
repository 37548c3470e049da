/*
 * Keeps the panel's labels in step with the player profile and opens the coin shop. of_init_ui
 * loads the layout before it fills the labels, then starts a refresh that arms itself again after
 * each run. The shop gets this panel as its listener, so its actions arrive in doDialogAction,
 * where only award_closed is reported on.
 */
#include "menus/PanelPubInfo.h"

#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/Saturating.h"
#include "menus/DialogBuyCoin.h"
#include "platform/content/Text.h"
#include "platform/runtime/Actions.h"
#include "progress/PlayerProfile.h"
#include "scene/DialogAction.h"

namespace {

// A label that is missing or is no text is skipped.
void set_text(plat::Node* root, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<plat::Text*>(root->find(name))) label->set_text(text);
}

} // namespace

void PanelPubInfo::of_init_ui() {
    set_name(kName);
    of_load_layout(kLayoutFile);
    of_on_click("button_info_shop", [this] { on_shop(); });
    of_refresh();
    of_arm_refresh();
}

void PanelPubInfo::of_arm_refresh() {
    // Each delayed call runs once, so it has to arm the next one itself.
    run_action(plat::act::call_after(kRefreshSeconds, [this] {
        of_refresh();
        of_arm_refresh();
    }));
}

void PanelPubInfo::of_refresh() {
    PlayerProfile* profile = g->player_profile;
    // With no profile the labels keep their text; the timer goes on, so a later profile is picked
    // up.
    if (!profile) return;
    set_text(this, "label_info_coin", PF::tostring(profile->money1));
    set_text(this, "label_info_life", PF::tostring(profile->lives));
    set_text(this, "label_info_life_time", profile->of_get_life_second_string(g->language));
}

void PanelPubInfo::on_shop() {
    PlayerProfile* profile = g->player_profile;
    if (!profile) return;
    // The saturating add holds the count at its limit instead of overflowing, and the save comes
    // before the shop opens.
    profile->shop_open_count = PSat::add(profile->shop_open_count, 1);
    profile->of_save();
    DialogBuyCoin::make(dialog_parent ? dialog_parent : this, kShopZ, this);
}

void PanelPubInfo::doDialogAction(DialogPub* dialog, int action) {
    if (action == DialogAction::award_closed) of_report(action, dialog);
}
