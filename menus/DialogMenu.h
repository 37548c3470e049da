#pragma once

#include "core/DialogPub.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <string>

namespace plat {
class Button;
} // namespace plat

// The base of the menus' small dialogs: a layout of their own, centred and played in, that
// also closes them with its timeline, and buttons found by name.
class DialogMenu : public DialogPub {
public:
    // A new dialog of that class, initialised, then given the listener and the parent and added
    // to the parent at z (the listener may be null).
    template <class T>
    static T* make_on(plat::Node* parent, int z, DialogActionListener* listener) {
        T* dialog = plat::create<T>();
        if (!dialog) return nullptr;
        dialog->listener = listener;
        dialog->dialog_parent = parent;
        if (parent) parent->add_child(dialog, z);
        return dialog;
    }

protected:
    // Loads the layout at z 0 (scaled by the UI scale, centred, its timeline played once, or up
    // to `last_frame` and held there when that is 0 or more), makes it the closing root and runs
    // the language pass over it; null when it is missing.
    plat::Node* of_load_layout(const std::string& file, int last_frame = -1);
    // Calls `on_click` when the named button under the dialog is clicked; null when missing.
    plat::Button* of_on_click(const std::string& name, std::function<void()> on_click);
    // Reports the action with that sender when the dialog has a listener; false without one.
    bool of_report(int action, DialogPub* sender);
};
