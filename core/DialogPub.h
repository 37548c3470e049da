#pragma once

#include "platform/runtime/Layer.h"
#include "platform/runtime/RefPtr.h"

#include <functional>
#include <string>

namespace plat {
class Button;
class KeyEvent;
class KeyHandler;
} // namespace plat

class DialogActionListener;

// The base of every dialog and of the two shared panels: a layer that counts itself among the
// manager's open dialogs, builds its layout in `of_init_ui`, plays its closing timeline before
// it removes itself, and turns the back key into a press of its own back button.
//
// Each dialog is counted once and uncounted once: by `of_close`, or, when it leaves the tree
// without closing (its scene replaced, a level torn down), when it exits.
class DialogPub : public plat::Layer {
public:
    using BackHandler = std::function<void(plat::Button*)>;

    bool init() override;
    const char* type_name() const override { return "DialogPub"; }
    // Where each dialog builds its layout.
    virtual void of_init_ui() {}

    // Closes the dialog: with an out root on a screen that is not tiny, every button and menu
    // is disabled and the out layout's timeline runs on the out root from the out start frame,
    // removing the dialog at its last frame; otherwise the dialog goes at once. Later calls do
    // nothing.
    void of_close();
    bool is_closing() const { return closing; }

    // Listens to the back key for the descendant button of that name.
    void of_add_key_listener(const std::string& button_name, BackHandler handler);
    // The back and escape keys press the back button when it is an enabled, shown button and a
    // handler is set; either way they go no further. Other keys pass through.
    void onKeyDialogPub(int code, plat::KeyEvent& event);

    void on_exit() override;

    plat::Node* dialog_parent = nullptr;
    DialogActionListener* listener = nullptr;
    plat::Node* out_root = nullptr;
    std::string out_layout;
    int out_start_frame = kDefaultOutStartFrame;
    int out_end_frame = kDefaultOutEndFrame; // -1: to the end of the timeline
    std::string back_button_name;
    BackHandler back_handler;
    // Called by dialogs made with a close callback when they close.
    std::function<void()> close_callback;

    static constexpr int kDefaultOutStartFrame = 45;
    static constexpr int kDefaultOutEndFrame = -1;
    static constexpr const char* kBackSpriteName = "sprite_dialog_back";
    static constexpr const char* kOpenSound = "qvk_sound/sound_dialog_out.mp3";

protected:
    ~DialogPub() override;

private:
    // Lowers the open-dialog count unless this dialog already has.
    void of_uncount();
    // Plays the closing timeline; false when there is none to play.
    bool of_play_out();

    bool counted = false;
    bool closing = false;
};
