#pragma once

#include "core/DialogActionListener.h"
#include "menus/DialogMenu.h"
#include "menus/StateWait.h"

#include <cstdint>
#include <string>

// The continue offer after a failure: the board adds it to the level layer, which listens to
// it. A rewarded video or coins continue the level, coins skip it, a video earns free coins, and
// close gives up (with a winning streak, after a page showing what is lost). It reports
// `continue_level`, `skip_level` and `give_up` with itself as sender. While a payment or a video
// is under way (busy) every button, the close and the back key do nothing.
class DialogContinue : public DialogMenu, public DialogActionListener {
public:
    static constexpr const char* kName = "dialog_continue_csb";
    static constexpr int kZOrder = 998;

    static DialogContinue* create() { return plat::create<DialogContinue>(); }
    const char* type_name() const override { return "DialogContinue"; }
    // Prices by the continues so far and the two first-time markers, then the layout.
    void of_init_ui() override;

    void on_continue_video();
    void on_continue_coins();
    void on_jump();
    void on_free_coins();
    // The close button and the back key: gives up, or shows the winning streak's lose page.
    void on_close();
    void on_give_up();
    void on_quit_confirmed();
    // Closes a child dialog that reports (coin shop, award view).
    void doDialogAction(DialogPub* dialog, int action) override;

    bool is_busy() const { return busy != 0; }

    // The failure the offer is for: "fail_moves_out", "fail_time_out" or "fail_bug_escape".
    std::string reason_key;
    std::uint8_t busy = 0;
    std::int64_t continue_price = 0;
    std::int64_t skip_price = 0;
    std::string gift; // "goon_bomb" or empty

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_continue.csb";
    static constexpr const char* kLoseFile =
        "csb_tandrel/qvk_ui_box_treasure/node_quit_will_lose.csb";
    // Written "true" once a continue, or a skip, was bought with coins.
    static constexpr const char* kCoinContinueFile = "_qqq_vvv_kkk_ccc_ddd_0667";
    static constexpr const char* kCoinSkipFile = "_qqq_vvv_kkk_ccc_ddd_0668";
    static constexpr const char* kVideoContinue = "n_video_goon";
    static constexpr const char* kVideoFreeCoins = "n_video_goon_freecoin";
    static constexpr const char* kGoonBomb = "goon_bomb";
    static constexpr std::int64_t kFreeCoins = 30;
    static constexpr int kOpenLastFrame = 80;
    static constexpr int kShopZ = 9;
    static constexpr int kAwardZ = 999;
    static constexpr int kMostVideoReads = 600;
    static constexpr float kContinueWait = 0.5f;

    struct Prices {
        std::int64_t continue_price;
        std::int64_t skip_price;
        const char* gift;
    };
    // The prices after that many continues in this attempt, with or without a coin continue
    // and a coin skip bought before.
    static Prices of_prices(int continues, bool coin_continue_bought, bool coin_skip_bought);

private:
    void of_show_reason();
    // The player's coins cover the price: they are taken and saved at once.
    bool of_pay(std::int64_t price);
    // Too few coins: the sale offer, else the coin shop (only the coin shop for a skip).
    void of_open_shop(bool sale_first);
    // Reports the continue, the gift text left for the level layer.
    void on_wait();
    bool of_continue_video_wait(bool last);
    bool of_free_coins_video_wait(bool last);

    StateWait wait;
};
