#pragma once

#include "menus/DialogMenu.h"
#include "menus/StateWait.h"

#include <array>
#include <vector>

// The level-start dialog: the three pre-level boosters to choose from (only an offered one
// the player owns can be chosen), a video gift for the level's start, play and close. When the
// winning streak may start at this level, the treasure start opens over it first.
class DialogSelectMagic : public DialogMenu {
public:
    static DialogSelectMagic* make(plat::Node* parent, int z, DialogActionListener* listener);
    const char* type_name() const override { return "DialogSelectMagic"; }
    void of_init_ui() override;

    // Chooses or drops the booster when the level offers it and the player owns one.
    void on_magic(const std::string& name);
    void on_play();
    void on_close();
    // Plays the start-gift video and waits for its outcome.
    void on_video_gift();
    bool is_waiting_video() const { return wait.is_waiting(); }
    void on_exit() override;

    static constexpr std::array<const char*, 3> kMagicNames = {"beforelineline", "beforesame",
                                                               "beforebombbomb"};
    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_select_magic.csb";
    static constexpr const char* kVideoPlacement = "n_video_start_gift";
    static constexpr const char* kStartGift = "start_gift_one";
    static constexpr const char* kFromPauseRetry = "from_pause_retry";
    static constexpr int kMostReads = 600;
    static constexpr int kTreasureZ = 10;
    static constexpr int kDisplayMode = 2;

protected:
    ~DialogSelectMagic() override;

private:
    void of_show_magics();
    // The boosters forget their widgets in this dialog, which goes with it.
    void of_forget_widgets();
    // One read of the video state while the gift video plays; whether it acted.
    bool of_read_video(bool last);

    StateWait wait;
    std::vector<plat::Node*> widgets; // the boosters' widgets in this dialog's layout
};
