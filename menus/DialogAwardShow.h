#pragma once

#include "core/DialogPub.h"

#include <string>

// Shows what an award string gives under a gift box that opens, by itself or at the player's
// first tap; the award is granted once while the dialog is built (unless it is only shown).
// Its close button then reports `award_closed` to the listener, or closes the dialog when it
// has none.
class DialogAwardShow : public DialogPub {
public:
    // Takes the award from the manager's hand-over text; the listener may be null.
    static DialogAwardShow* make(plat::Node* parent, int z, DialogActionListener* listener);
    const char* type_name() const override { return "DialogAwardShow"; }
    void of_init_ui() override;

    // The close button: opens a waiting box, else reports (or closes).
    void on_close_or_open();
    // Shows the list 0.2 s later and plays the box opening in place of the box.
    void of_open_box();

    bool box_opened = true;
    std::string award_text;

    static constexpr const char* kGiftBoxFile =
        "csb_tandrel/qvk_ui_giftbox/world_ranking_giftbox2.csb";
    static constexpr float kGiftBoxScale = 0.5f;
    static constexpr int kOpeningLastFrame = 45;
    static constexpr float kListDelay = 0.2f;

private:
    // A gift box node in the box slot; null when either is missing.
    plat::Node* of_add_gift_box();
};
