/*
 * Runs the award dialog whose gift box covers the list of gifts until it opens. of_init_ui takes
 * the award, fills the list and then either opens the box at once or lets it enter and idle until
 * a press. Opening does not continue the idling box: of_open_box empties the slot and plays a
 * second box from its opening frame. box_opened is shared by both paths and decides whether a
 * press of the close button opens the box or ends the dialog.
 */
#include "menus/DialogAwardShow.h"

#include "core/BrimoManager.h"
#include "core/DialogActionListener.h"
#include "core/PUI.h"
#include "menus/AwardGifts.h"
#include "menus/DialogMenu.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/ListView.h"
#include "platform/content/Timeline.h"
#include "scene/DialogAction.h"

DialogAwardShow* DialogAwardShow::make(plat::Node* parent, int z, DialogActionListener* listener) {
    return DialogMenu::make_on<DialogAwardShow>(parent, z, listener);
}

void DialogAwardShow::of_init_ui() {
    const AwardGifts::Taken taken = AwardGifts::of_take_award();
    award_text = taken.text;
    // Without a required touch the box counts as opened from the start, so the first press of the
    // button already closes.
    box_opened = !taken.must_touch;
    plat::Node* layout =
        PUI::of_create_dialog(this, AwardGifts::kLayoutFile, 0, kOpeningLastFrame, g->ui_scale);
    if (!layout) return;
    g->of_set_ui_by_country(layout);
    if (auto* close = dynamic_cast<plat::Button*>(layout->find(AwardGifts::kCloseButtonName)))
        close->add_click_listener([this](plat::Widget*) { on_close_or_open(); });
    plat::Node* list = AwardGifts::of_fill_list(layout, award_text);
    if (!list) return;
    // When no touch is needed the list shows at once; otherwise it stays hidden until of_open_box
    // reveals it.
    list->set_visible(box_opened);
    plat::Node* box = of_add_gift_box();
    if (!box) return;
    if (box_opened) {
        // This box only stands in the slot for a moment: of_open_box removes it and adds its own.
        box->set_visible(false);
        of_open_box();
        return;
    }
    if (plat::Timeline* timeline = plat::LayoutLoader::create_timeline(kGiftBoxFile)) {
        box->run_action(timeline);
        timeline->play(AwardGifts::kEnterFirstFrame, AwardGifts::kIdleFirstFrame, false);
        timeline->set_last_frame_callback([timeline] {
            // Without this, each end of the idle loop would call back and restart the loop.
            timeline->clear_last_frame_callback();
            timeline->play(AwardGifts::kIdleFirstFrame, AwardGifts::kOpenFirstFrame, true);
        });
    }
    g->play_sound(AwardGifts::kEnterSound);
}

plat::Node* DialogAwardShow::of_add_gift_box() {
    plat::Node* slot = find(AwardGifts::kBoxSlotName);
    plat::Node* box = slot ? plat::LayoutLoader::create_node(kGiftBoxFile) : nullptr;
    if (!box) return nullptr;
    box->set_scale(kGiftBoxScale);
    slot->add_child(box);
    return box;
}

void DialogAwardShow::of_open_box() {
    // Scheduled before the slot is looked up, so the list still appears when the layout has no box
    // slot.
    schedule_once("award_show_list", kListDelay, [this](float) {
        PUI::of_find_by_name_set_visible(this, AwardGifts::kListName, true);
    });
    plat::Node* slot = find(AwardGifts::kBoxSlotName);
    if (!slot) return;
    // Clears the idling box first, otherwise it would stay visible behind the effect and the
    // opening box.
    slot->remove_all_children();
    PUI::of_create_movie_by_csb_once(slot, AwardGifts::kEffectFile, 0, 0, 0, 2.0f);
    if (plat::Node* box = of_add_gift_box()) {
        if (plat::Timeline* timeline = plat::LayoutLoader::create_timeline(kGiftBoxFile)) {
            box->run_action(timeline);
            // The new box has its own timeline, so the opening starts at frame 60 wherever the
            // idle loop stood.
            timeline->play(AwardGifts::kOpenFirstFrame, AwardGifts::kOpenLastFrame, false);
            // Removes only the opened box, since the effect is a separate child of the slot.
            timeline->set_last_frame_callback([box] { box->remove_from_parent(true); });
        }
    }
    g->play_sound(AwardGifts::kOpenSound);
}

void DialogAwardShow::on_close_or_open() {
    if (!box_opened) {
        // Set before opening, so a second press ends the dialog, even while the opening still
        // plays.
        box_opened = true;
        of_open_box();
        return;
    }
    // With a listener the dialog only reports and does not close itself, so closing is up to the
    // listener.
    if (listener) {
        listener->doDialogAction(this, DialogAction::award_closed);
        return;
    }
    of_close();
}
