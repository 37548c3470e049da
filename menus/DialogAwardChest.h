#pragma once

#include "core/DialogPub.h"
#include "platform/runtime/RefPtr.h"

#include <functional>

namespace plat {
class Timeline;
} // namespace plat

// Shows what an award string gives in a treasure chest that opens, by itself or at the
// player's first tap; the award is granted once while the dialog is built (unless it is only
// shown). Once open, its close button runs the close callback and closes the dialog.
class DialogAwardChest : public DialogPub {
public:
    // Takes the award from the manager's hand-over text; the callback may be empty.
    static DialogAwardChest* makeWithCallback(plat::Node* parent, int z,
                                              std::function<void()> callback);
    const char* type_name() const override { return "DialogAwardChest"; }
    void of_init_ui() override;

    // The close button: opens a waiting chest, is ignored while it opens, else closes.
    void on_close_or_open();
    // Plays the chest open from where it stands; at the end the chest gives way to the list.
    void of_open_box();

    plat::RefPtr<plat::Timeline> chest_timeline;
    bool opening = false;
    bool must_touch = false;

    static constexpr const char* kChestFile = "csb_tandrel/qvk_ui_giftbox/treasure_chest.csb";
    static constexpr const char* kChestName = "gift_box_csb";
    static constexpr float kChestScale = 0.7f;
};
