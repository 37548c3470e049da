/*
 * Gives the small dialogs their shared steps: load a layout, hook its buttons by name, report to
 * the listener. The layout has to come first, since buttons are searched for under the dialog.
 */
#include "menus/DialogMenu.h"

#include "core/BrimoManager.h"
#include "core/DialogActionListener.h"
#include "core/PUI.h"
#include "platform/content/Button.h"

plat::Node* DialogMenu::of_load_layout(const std::string& file, int last_frame) {
    plat::Node* layout = PUI::of_create_dialog(this, file, 0, last_frame, g->ui_scale);
    if (!layout) return nullptr;
    out_root = layout;
    out_layout = file;
    g->of_set_ui_by_country(layout);
    return layout;
}

plat::Button* DialogMenu::of_on_click(const std::string& name, std::function<void()> on_click) {
    auto* button = dynamic_cast<plat::Button*>(find(name));
    if (button) button->add_click_listener([on_click](plat::Widget*) { on_click(); });
    return button;
}

bool DialogMenu::of_report(int action, DialogPub* sender) {
    if (!listener) return false;
    // `make_on` sets the listener only after creation, so a report made during init would find
    // none and return false.
    listener->doDialogAction(sender, action);
    return true;
}
