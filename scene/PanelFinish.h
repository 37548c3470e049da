#pragma once

#include "core/DestroyProbe.h"
#include "core/DialogActionListener.h"
#include "menus/StateWait.h"

#include <cstdint>
#include <functional>
#include <string>

class LayerGame;

namespace plat {
class Node;
} // namespace plat

// Everything between the end of a level attempt and leaving the level: a rewarded-video gift
// offer, then the fail dialog or the staged success flow (winning-streak treasure, snowman,
// coins, the success dialog with its success box and star box), double coins by video and the
// way out. The board's result page hands it to the level layer, which owns it and deletes it
// at teardown. Its dialogs are nodes of the layer; its timed steps run on the layer or on
// those nodes, so they end with them.
class PanelFinish final : public DialogActionListener {
public:
    // Takes the result from the level targets, counts one more finish in the manager, then
    // shows the video gift offer or builds the result at once.
    explicit PanelFinish(LayerGame* layer);
    PanelFinish(const PanelFinish&) = delete;
    PanelFinish& operator=(const PanelFinish&) = delete;
    ~PanelFinish();

    // Closes the sender when given, refreshes the coin label and the star box, and resumes the
    // success flow after the snowman dialog or the success box's award.
    void doDialogAction(DialogPub* dialog, int action) override;

    // The video gift offer's buttons; close is also the back key. Both are ignored while its
    // video plays.
    void on_video_box_watch();
    void on_video_box_close();
    // Builds the result, once: the fail dialog or the success flow, and the daily counts.
    void of_init_ui();
    // Resumes the staged success flow; each stage runs once.
    void of_show_succ_flow();
    // The fail dialog's retry: the level restarts 0.5 s later.
    void on_retry();
    // Double coins by a video, once.
    void on_double();
    // The success dialog's continue: leaves once.
    void on_next();
    // The star box: opens when full.
    void on_open_box();
    // Shows the star box's progress (the step-7.3 flag counts one win less).
    void of_refresh_award_box();

    // The star box's progress and the wins it needs.
    struct BoxProgress {
        int current;
        int needed;
    };
    static BoxProgress of_box_progress(int wins, int last_rewarded, bool win_just_counted,
                                       int wins_needed);

    LayerGame* layer_game = nullptr;      // not owned
    plat::Node* current_dialog = nullptr; // the fail or success dialog, not owned
    DestroyProbe destroy_probe{"PanelFinish"};
    bool passed = false;
    bool succ_box_gift_shown = false;
    bool streak_done = false;
    bool snowman_done = false;
    bool coins_done = false;
    bool leaving = false;
    bool double_running = false;
    bool double_used = false;
    bool ui_done = false;
    bool win_just_counted = false; // the coins stage counted this win for the star box
    std::int64_t coin_award = 0;
    std::string award_tag;
    std::string succ_box_award;

    static constexpr const char* kOfferFile = "csb_tandrel/qvk_ui/dialog_finish_show_video_box.csb";
    static constexpr const char* kVideoBoxOffer = "csb_dialog_finish_show_video_box";
    static constexpr const char* kFailFile = "csb_tandrel/qvk_ui/dialog_fail.csb";
    static constexpr const char* kFailName = "csbnode_dialog_fail";
    static constexpr const char* kSuccFile = "csb_tandrel/qvk_ui/dialog_succ_2.csb";
    static constexpr const char* kSuccName = "csbnode_dialog_succ";
    static constexpr const char* kSuccBoxFile = "csb_tandrel/qvk_ui/dialog_succ_box_gift.csb";
    static constexpr const char* kSuccBoxName = "csbnode_dialog_succ_box_gift";
    static constexpr const char* kTreasureFile =
        "csb_tandrel/qvk_ui_box_treasure/dialog_box_treasure_get.csb";
    static constexpr const char* kTreasureName = "nodecsb_dialog_box_treasure_get";
    static constexpr const char* kOfferVideo = "n_video_finish_ad_play";
    static constexpr const char* kDoubleVideo = "n_video_finish_double";
    static constexpr float kOfferMostSpent = 4.0f;
    static constexpr int kOfferFirstLevel = 5;
    static constexpr std::int64_t kOfferCoins = 60;
    static constexpr std::int64_t kSaleBelowCoins = 900;
    static constexpr int kRateLevel = 30;
    static constexpr const char* kSuccBoxTag = "succ_box";
    static constexpr int kMostVideoReads = 600;
    // The last frame of the success dialog's opening, where it counts as shown.
    static constexpr int kSuccShownFrame = 30;

private:
    void of_show_video_box();
    bool of_video_box_wait(bool last);
    void of_video_box_rewarded(plat::Node* offer);
    void of_show_succ_routing();
    void of_show_fail_dialog();
    // Opens the winning-streak treasure when this first win raised its tier; whether it opened.
    bool of_show_treasure();
    bool of_show_snowman();
    void of_add_coins();
    void of_show_succ_dialog();
    void on_succ_dialog_shown();
    void of_bind_succ_buttons();
    void of_play_star_flight();
    void of_play_coin_flight();
    void of_show_succ_box_gift();
    void on_succ_box_claim();
    void of_refresh_coin_label();
    bool of_double_wait(bool last);
    void of_count_up(std::int64_t shown, std::int64_t target);
    void of_leave_animated();
    void of_leave();
    void of_drop_activity_panel();
    // Runs the call on the layer after the delay.
    void of_later(float seconds, std::function<void()> call);
    plat::Node* of_find(const std::string& name) const;

    StateWait offer_wait;
    StateWait double_wait;
};
