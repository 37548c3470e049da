#pragma once

#include "core/DialogActionListener.h"
#include "menus/DialogMenu.h"

#include <string>

namespace plat {
class Button;
} // namespace plat

// The pause dialog of a level: resume, the sound and music switches, and a quit page that costs
// a life. Resume reports `resume` (7) and a confirmed quit `quit_from_pause` (9) to the
// listener, with the dialog as sender; the listener closes it. While a winning streak runs, the
// quit page first shows what the player will lose and asks again.
class DialogPause : public DialogMenu, public DialogActionListener {
public:
    static DialogPause* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogPause>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogPause"; }
    // The first page: resume, the quit button and the four switch buttons.
    void of_init_ui() override;

    void on_resume();
    // The exit button: the quit page over the hidden first page.
    void on_exit_page();
    void on_sound();
    void on_music();
    // Shows the on or the off button of each switch as the manager's switches stand.
    void of_refresh_switches();
    // The quit page's quit: at once without a winning streak, else the lose page first.
    void on_quit();
    // Quitting confirmed: reports `quit_from_pause`, then records the level exit.
    void on_quit_do();
    // A child dialog that reports is closed.
    void doDialogAction(DialogPub* dialog, int action) override;

    static constexpr const char* kName = "dialog_pause";
    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_pause_new.csb";
    static constexpr const char* kQuitLayoutFile = "csb_tandrel/qvk_ui/dialog_pause_new2.csb";
    static constexpr const char* kLoseLayoutFile =
        "csb_tandrel/qvk_ui_box_treasure/node_quit_will_lose.csb";
    static constexpr const char* kRootName = "csbnode_dialog_pause";
    static constexpr const char* kSoundFile = "ib_sound";
    static constexpr const char* kMusicFile = "ib_music";

    // The four switch buttons: music on, music off, sound on, sound off.
    plat::Button* button_music_enable = nullptr;
    plat::Button* button_music_disable = nullptr;
    plat::Button* button_sound_enable = nullptr;
    plat::Button* button_sound_disable = nullptr;

private:
    // Reports the action with the dialog as sender.
    void of_leave(int action);

    plat::Node* first_page = nullptr; // "csbnode_dialog_pause"
    plat::Node* quit_page = nullptr;  // once the exit button opened it
    plat::Node* lose_page = nullptr;  // what a winning streak loses, once shown
};
