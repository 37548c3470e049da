/*
 * Sells one booster for coins. Whoever opens the shop puts the booster's name in the manager's
 * hand-over text before `make`; init moves it to `magic_name`, by which both the display and each
 * buy look the booster up in the shared player profile.
 */
#include "menus/DialogBuyMagic.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "core/Saturating.h"
#include "menus/DialogBuyCoin.h"
#include "platform/content/Text.h"
#include "progress/BoosterItem.h"
#include "progress/PlayerProfile.h"
#include "scene/DialogAction.h"

void DialogBuyMagic::of_init_ui() {
    // Taken and cleared at once, so that a later reader of the shared text does not find this
    // name.
    magic_name = g->hand_over;
    g->hand_over.clear();
    of_load_layout(kLayoutFile);
    of_on_click("button_buy", [this] { on_buy(); });
    of_on_click("button_close", [this] { on_close(); });
    of_add_key_listener("button_close", [this](plat::Button*) { on_close(); });
    of_show_magic();
}

void DialogBuyMagic::of_show_magic() {
    PlayerProfile* profile = g->player_profile;
    const BoosterItem* magic = profile ? profile->of_get_magic(magic_name) : nullptr;
    if (!magic) return;
    if (auto* name = dynamic_cast<plat::Text*>(find("text_magic_name")))
        name->set_text(magic->name);
    if (auto* text = dynamic_cast<plat::Text*>(find("text_magic_description")))
        text->set_text(magic->description);
    // The quantity of one buy, not the count owned, so a buy leaves nothing here to refresh.
    PUI::of_find_by_name_textbmfont_set_text(this, "bitmap_font_count",
                                             "X" + PF::tostring(magic->per_purchase));
    PUI::of_find_by_name_textbmfont_set_text(this, "bitmap_font_price", PF::tostring(magic->price));
}

void DialogBuyMagic::on_buy() {
    PlayerProfile* profile = g->player_profile;
    BoosterItem* magic = profile ? profile->of_get_magic(magic_name) : nullptr;
    if (!magic || is_closing()) return;
    if (profile->money1 < magic->price) {
        DialogBuyCoin::make(this, kCoinShopZ, nullptr);
        return;
    }
    // With a price of 100, 250 coins become 150, while 80 coins have gone to the coin shop above.
    // The save comes after both changes, so it holds the payment together with the boosters.
    profile->money1 -= magic->price;
    magic->count = PSat::add(magic->count, magic->per_purchase);
    profile->of_save();
    g->tracker->of_track_money1_use(magic->name, magic->per_purchase, magic->price);
    // No sender: the listener closes a sender, and this shop stays open for the next buy.
    of_report(DialogAction::magic_bought, nullptr);
}

void DialogBuyMagic::on_close() {
    if (is_closing() || of_report(DialogAction::buy_magic_closed, this)) return;
    of_close();
}
