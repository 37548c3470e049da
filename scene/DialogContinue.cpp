/*
 * Offers a way on after a failed level and turns the player's choice into one report to the
 * listener. `of_init_ui` fixes the prices, the gift and the reason once, from the manager's state
 * and two marker files. The handlers share the `busy` flag: a payment or a video sets it, and a
 * video that ends without a continue clears it. Videos are polled through `wait`, whose callbacks
 * return false to be read again. `hand_over` carries the reason in and the gift out, so the gift
 * is written just before the report.
 */
#include "scene/DialogContinue.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyCoin.h"
#include "platform/content/BitmapText.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/runtime/Actions.h"
#include "progress/PlayerProfile.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"

#include <array>

namespace act = plat::act;

namespace {

constexpr const char* kWaitKey = "continue_video_wait";
constexpr const char* kVideoButton = "button_goon_video";
constexpr const char* kFreeCoinsButton = "button_freecoins";
constexpr const char* kContent = "node_content_container_goon";

// One failure reason with the two layout nodes that belong to it; the key is compared with the
// text `of_init_ui` took from `hand_over`.
struct ReasonPictures {
    const char* key;
    const char* title;
    const char* coin;
};
constexpr std::array<ReasonPictures, 3> kReasons = {{
    {"fail_moves_out", "sp_title_outmove", "sp_coin_5m"},
    {"fail_time_out", "sp_title_outtime", "sp_coin_20s"},
    {"fail_bug_escape", "sp_title_bug_escape", "sp_coin_killbug"},
}};

// Any text in the file counts as marked; the content is not compared with "true". An empty result
// means nothing was bought yet.
bool is_marked(const char* file) {
    return !PF::read_string(file).empty();
}

void set_label(plat::Node* node, const std::string& name, std::int64_t value) {
    PUI::of_find_by_name_textbmfont_set_text(node, name, PF::tostring(value));
}

} // namespace

// The two markers matter only below two continues. With no continue so far, a coin continue bought
// earlier and no coin skip, the result is 900, 1500 and no gift. At two continues it is 1200 and
// 2400 with the bomb, and from three on 1500 and 3000 with the bomb, whatever the markers say.
DialogContinue::Prices DialogContinue::of_prices(int continues, bool coin_continue_bought,
                                                 bool coin_skip_bought) {
    if (continues >= 3) return {1500, 3000, kGoonBomb};
    if (continues == 2) return {1200, 2400, kGoonBomb};
    return {coin_continue_bought ? 900 : 600, coin_skip_bought ? 1800 : 1500, ""};
}

void DialogContinue::of_init_ui() {
    set_name(kName);
    // Copied at once, because `hand_over` is written again later by the award view and by the
    // gift.
    reason_key = g->hand_over;
    const Prices prices =
        of_prices(g->continues_this_level, is_marked(kCoinContinueFile), is_marked(kCoinSkipFile));
    continue_price = prices.continue_price;
    skip_price = prices.skip_price;
    gift = prices.gift;
    plat::Node* layout = PUI::of_create_dialog(this, kLayoutFile, 0, kOpenLastFrame, g->ui_scale);
    if (!layout) return;
    out_root = layout;
    out_layout = kLayoutFile;
    out_start_frame = kOpenLastFrame;
    g->of_set_ui_by_country(layout);
    of_on_click("button_close", [this] { on_close(); });
    of_add_key_listener("button_close", [this](plat::Button*) { on_close(); });
    if (plat::Button* free = of_on_click(kFreeCoinsButton, [this] { on_free_coins(); }))
        free->set_visible(g->of_video_can_play(kVideoFreeCoins));
    of_on_click(kVideoButton, [this] { on_continue_video(); });
    of_on_click("button_goon_coin", [this] { on_continue_coins(); });
    of_on_click("button_jump", [this] { on_jump(); });
    set_label(layout, "label_continue_price", continue_price);
    set_label(layout, "label_jump_price", skip_price);
    of_show_reason();
}

// Goes through all the reasons, so the pictures of the other two are hidden as well. A key that
// matches none of them leaves every title and coin picture hidden.
void DialogContinue::of_show_reason() {
    for (const ReasonPictures& reason : kReasons) {
        const bool shown = reason_key == reason.key;
        PUI::of_find_by_name_set_visible(this, reason.title, shown);
        PUI::of_find_by_name_set_visible(this, reason.coin, shown);
    }
}

// A balance equal to the price is enough: 600 coins pay 600 and leave 0. A missing profile counts
// as too few coins, so the caller opens the shop. Nothing is changed when this returns false.
bool DialogContinue::of_pay(std::int64_t price) {
    PlayerProfile* profile = g->player_profile;
    if (!profile || profile->money1 < price) return false;
    profile->money1 -= price;
    profile->of_save();
    return true;
}

void DialogContinue::of_open_shop(bool sale_first) {
    if (sale_first && DialogBuyCoin::of_show_sale_dialog(this)) return;
    DialogBuyCoin::make(this, kShopZ, nullptr);
}

void DialogContinue::on_continue_coins() {
    if (busy || is_closing()) return;
    // Paying comes before `busy` is set, so a player with too few coins can use the shop and then
    // press the button again.
    if (!of_pay(continue_price)) return of_open_shop(true);
    if (g->tracker) {
        g->tracker->of_track_money1_use("goon_coin", 1, continue_price);
        g->tracker->of_add_magic_used("goon_coin");
        g->tracker->of_track_continue_count();
    }
    // The marker acts on later offers only, since this dialog's prices are already set: a first
    // coin continue costs 600, and the next offer below two continues asks 900.
    PF::write_string(kCoinContinueFile, "true");
    busy = 1;
    g->play_sound(PUI::kButtonClickSound);
    run_action(act::call_after(kContinueWait, [this] { on_wait(); }));
}

// Runs half a second after the payment, with `busy` still set. `hand_over` may hold the text of
// the free coins award by now; `LayerGame::of_continue_level` compares it with "goon_bomb", so the
// gift is put there right before the report.
void DialogContinue::on_wait() {
    g->hand_over = gift;
    of_report(DialogAction::continue_level, this);
}

void DialogContinue::on_jump() {
    if (busy || is_closing()) return;
    if (!of_pay(skip_price)) return of_open_shop(false);
    PF::write_string(kCoinSkipFile, "true");
    if (g->tracker) {
        g->tracker->of_track_money1_use("goon_jump", 1, skip_price);
        g->tracker->of_add_magic_used("goon_jump");
    }
    busy = 1;
    of_report(DialogAction::skip_level, this);
}

// `busy` is set before the video starts, so no second video or payment can begin while it plays.
// The wait gets at most 600 reads and tells the callback which one is the last.
void DialogContinue::on_continue_video() {
    if (busy || is_closing()) return;
    busy = 1;
    PUI::of_find_by_name_set_enable(this, kVideoButton, false);
    g->of_video_play(kVideoContinue);
    wait.start(this, kWaitKey, kMostVideoReads,
               [this](bool last) { return of_continue_video_wait(last); });
}

bool DialogContinue::of_continue_video_wait(bool last) {
    PlayerProfile* profile = g->player_profile;
    const VideoState state = PlayerProfile::of_take_video_state(profile, last);
    if (state == VideoState::playing) return false;
    if (state != VideoState::rewarded) {
        // No reward: the dialog stays open, so both the flag and the button must be given back or
        // the player could not choose again.
        busy = 0;
        PUI::of_find_by_name_set_enable(this, kVideoButton, true);
        return true;
    }
    profile->continue_by_video = 0;
    profile->of_save();
    g->hand_over = gift;
    // Counted before the report, so the next offer in this attempt sees it; once the count reaches
    // 2, `of_prices` moves to the dearer prices with the bomb.
    ++g->continues_this_level;
    if (g->tracker) g->tracker->of_add_magic_used("goon_video");
    of_report(DialogAction::continue_level, this);
    return true;
}

void DialogContinue::on_free_coins() {
    if (busy || is_closing() || !g->of_video_can_play(kVideoFreeCoins)) return;
    busy = 1;
    g->of_video_play(kVideoFreeCoins);
    wait.start(this, kWaitKey, kMostVideoReads,
               [this](bool last) { return of_free_coins_video_wait(last); });
}

bool DialogContinue::of_free_coins_video_wait(bool last) {
    PlayerProfile* profile = g->player_profile;
    const VideoState state = PlayerProfile::of_take_video_state(profile, last);
    if (state == VideoState::playing) return false;
    // Cleared for either outcome, because free coins do not end the offer: the player can go on to
    // spend them here.
    busy = 0;
    if (state != VideoState::rewarded) {
        PUI::of_find_by_name_set_visible(this, kFreeCoinsButton, false);
        return true;
    }
    profile->money1 += kFreeCoins;
    profile->of_save();
    // The 30 coins are already added and saved at this point; the text handed over,
    // "ONLY_SHOW:coin_big,30", is for the award view.
    g->hand_over = "ONLY_SHOW:coin_big," + PF::tostring(kFreeCoins);
    DialogAwardShow::make(this, kAwardZ, nullptr);
    return true;
}

void DialogContinue::on_close() {
    if (busy || is_closing()) return;
    // The tier is 0 outside the streak's window, so an expired streak gives up directly, without
    // the lose page.
    if (!g->win_streak || g->win_streak->of_get_tier() < 1) return on_give_up();
    plat::Node* content = find(kContent);
    plat::Node* lose = plat::LayoutLoader::create_node(kLoseFile);
    if (!content || !lose || !content->parent()) return;
    content->set_visible(false);
    const plat::Size area = content->parent()->content_size();
    lose->set_position(area.width / 2, area.height / 2);
    content->parent()->add_child(lose);
    // All boxes are hidden first and then the one for the tier is shown; tier 3 shows "box3".
    PUI::of_hide_allchildren(lose, "node_treasure_box_ani");
    PUI::of_find_by_name_set_visible(lose, "box" + PF::tostring(g->win_streak->of_get_tier()),
                                     true);
    if (auto* quit = dynamic_cast<plat::Button*>(lose->find("button_quit")))
        quit->add_click_listener([this](plat::Widget*) { on_quit_confirmed(); });
    PUI::of_find_by_name_set_visible(this, "button_close", false);
}

void DialogContinue::on_quit_confirmed() {
    if (busy || is_closing()) return;
    PUI::of_find_by_name_set_visible(this, kName, false);
    on_give_up();
}

void DialogContinue::on_give_up() {
    if (busy || is_closing()) return;
    g->play_sound(PUI::kButtonClickSound);
    of_report(DialogAction::give_up, this);
}

void DialogContinue::doDialogAction(DialogPub* dialog, int) {
    if (dialog) dialog->of_close();
}
