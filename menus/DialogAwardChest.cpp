/*
 * Runs the award dialog whose treasure chest plays along one timeline: entering, idling in a loop,
 * then opening. of_init_ui takes the award and either opens the chest at once or leaves it idling
 * until the button is pressed. of_open_box hands over from the chest to the gift list when the
 * last frame is reached. The same button serves for opening and closing, with must_touch and
 * opening deciding what a press does.
 */
#include "menus/DialogAwardChest.h"

#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "menus/AwardGifts.h"
#include "menus/DialogMenu.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Timeline.h"

DialogAwardChest* DialogAwardChest::makeWithCallback(plat::Node* parent, int z,
                                                     std::function<void()> callback) {
    DialogAwardChest* dialog = DialogMenu::make_on<DialogAwardChest>(parent, z, nullptr);
    if (dialog) dialog->close_callback = std::move(callback);
    return dialog;
}

void DialogAwardChest::of_init_ui() {
    // Taken before the layout is loaded, so the award is granted even when no layout can be
    // created.
    const AwardGifts::Taken taken = AwardGifts::of_take_award();
    must_touch = taken.must_touch;
    plat::Node* layout =
        PUI::of_create_dialog_without_animation(this, AwardGifts::kLayoutFile, 0, g->ui_scale);
    if (!layout) return;
    auto* close = dynamic_cast<plat::Button*>(find(AwardGifts::kCloseButtonName));
    if (close) {
        close->add_click_listener([this](plat::Widget*) { on_close_or_open(); });
        // Hidden while the chest enters, so a press cannot come before the idle loop starts.
        close->set_visible(false);
    }
    AwardGifts::of_fill_list(layout, taken.text);
    plat::Node* slot = find(AwardGifts::kBoxSlotName);
    plat::Node* chest = slot ? plat::LayoutLoader::create_node(kChestFile) : nullptr;
    // Held in a member because of_open_box needs the timeline again after this method has
    // returned.
    chest_timeline = plat::LayoutLoader::create_timeline(kChestFile);
    if (!chest || !chest_timeline) return;
    chest->set_scale(kChestScale);
    slot->add_child(chest, 0, std::string(kChestName));
    plat::Timeline* timeline = chest_timeline.get();
    chest->run_action(timeline);
    if (!must_touch) {
        // of_open_box plays on from the current frame, so this jump makes it run just the opening,
        // frames 60 to 90.
        timeline->goto_frame_and_pause(AwardGifts::kOpenFirstFrame);
        of_open_box();
        PUI::of_node_set_visible(close, true);
        return;
    }
    timeline->play(AwardGifts::kEnterFirstFrame, AwardGifts::kIdleFirstFrame, false);
    timeline->set_last_frame_callback([timeline, close] {
        // Cleared before the loop starts, or the end of the loop would call this again and restart
        // it.
        timeline->clear_last_frame_callback();
        timeline->play(AwardGifts::kIdleFirstFrame, AwardGifts::kOpenFirstFrame, true);
        PUI::of_node_set_visible(close, true);
    });
    g->play_sound(AwardGifts::kEnterSound);
}

void DialogAwardChest::of_open_box() {
    plat::Node* chest = find(kChestName);
    if (!chest || !chest_timeline) return;
    // Stays set until the last frame, so presses in between neither close the dialog nor run the
    // callback.
    opening = true;
    chest_timeline->play_from_current(AwardGifts::kOpenLastFrame, false);
    chest_timeline->set_last_frame_callback([this, chest] {
        // The slot must be read before the chest is removed, since the chest has no parent
        // afterwards.
        plat::Node* slot = chest->parent();
        chest->remove_from_parent(true);
        PUI::of_create_movie_by_csb_once(slot, AwardGifts::kEffectFile, 0, 0, 0, 2.0f);
        PUI::of_find_by_name_set_visible(this, AwardGifts::kListName, true);
        g->play_sound(AwardGifts::kOpenSound);
        opening = false;
    });
}

void DialogAwardChest::on_close_or_open() {
    if (must_touch) {
        // Cleared before opening, so the next press goes on to the closing branch.
        must_touch = false;
        of_open_box();
        return;
    }
    if (opening || is_closing()) return;
    if (close_callback) {
        // A copy: the callback may drop what it was called through.
        const std::function<void()> callback = close_callback;
        callback();
    }
    of_close();
}
