/*
 * Makes the activity panel on a parent through DialogMenu's factory, with no listener.
 */
#include "menus/PanelPubButtonActivity.h"

#include "menus/DialogMenu.h"

PanelPubButtonActivity* PanelPubButtonActivity::make(plat::Node* parent, int z) {
    return DialogMenu::make_on<PanelPubButtonActivity>(parent, z, nullptr);
}
