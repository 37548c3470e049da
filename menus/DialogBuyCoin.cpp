/*
 * Sells the products of the player profile's buy_points table and follows each purchase to its
 * outcome. of_add_rows builds the rows, and each buy button passes its table index to on_buy,
 * which starts the purchase and a repeated read of the profile's buy_state. of_read_purchase ends
 * that wait on success, on failure or at the last read, and a success opens the award dialog. The
 * sale offer uses the same rows and purchase path, with sale_only filtering the table.
 */
#include "menus/DialogBuyCoin.h"

#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "core/Saturating.h"
#include "menus/DialogAwardShow.h"
#include "platform/content/BitmapText.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Text.h"
#include "progress/PlayerProfile.h"
#include "scene/DialogAction.h"

namespace {

constexpr const char* kWaitKey = "buy_coin_wait";
constexpr float kRowPitch = 110;
constexpr float kFirstRowY = 150;

} // namespace

DialogBuyCoin* DialogBuyCoin::make(plat::Node* parent, int z, DialogActionListener* listener) {
    return make_on<DialogBuyCoin>(parent, z, listener);
}

bool DialogBuyCoin::of_show_sale_dialog(plat::Node* parent) {
    if (!parent || g->sale_offers_shown > 0 || PlayerProfile::is_starter_pack_bought())
        return false;
    auto* offer = plat::create<DialogBuyCoin>();
    if (!offer) return false;
    // Counted only once the dialog exists, so a failed creation does not use up the offer of this
    // run.
    ++g->sale_offers_shown;
    // Must be set before of_add_rows, which reads it to leave out the other products.
    offer->sale_only = true;
    offer->of_add_rows();
    PUI::of_find_by_name_set_visible(offer, "text_title_shop", false);
    PUI::of_find_by_name_set_visible(offer, "text_title_sale", true);
    offer->dialog_parent = parent;
    parent->add_child(offer, kSaleZ);
    return true;
}

void DialogBuyCoin::of_init_ui() {
    of_load_layout(kLayoutFile);
    of_on_click("button_close", [this] { on_close(); });
    of_add_key_listener("button_close", [this](plat::Button*) { on_close(); });
    of_add_rows();
}

void DialogBuyCoin::of_add_rows() {
    plat::Node* rows = find("node_rows");
    PlayerProfile* profile = g->player_profile;
    if (!rows || !profile) return;
    // Drops rows from an earlier call, so the method can run again without doubling them.
    rows->remove_all_children();
    const bool starter_bought = PlayerProfile::is_starter_pack_bought();
    int shown = 0;
    for (std::size_t index = 0; index < profile->buy_points.size(); ++index) {
        const BuyPoint& point = profile->buy_points[index];
        const bool starter = point.button_id == PlayerProfile::kStarterPackButton;
        if (sale_only && !starter) continue;
        plat::Node* row = plat::LayoutLoader::create_node(kRowFile);
        if (!row) return;
        row->set_name(point.button_id);
        // Rows are placed at y 150, 260, 370 and so on. Products skipped by the sale filter do not
        // advance the counter, so the lone starter pack lands at 150.
        row->set_position(0, kFirstRowY + kRowPitch * float(shown++));
        row->set_visible(!(starter && starter_bought));
        rows->add_child(row);
        PUI::of_find_by_name_textbmfont_set_text(row, "bitmap_font_coins",
                                                 PF::tostring(point.coins));
        if (auto* price = dynamic_cast<plat::Text*>(row->find("text_price")))
            price->set_text(profile->of_get_price_string_with_currency_symbol(point.button_id));
        if (auto* buy = dynamic_cast<plat::Button*>(row->find("button_buy")))
            buy->add_click_listener([this, index](plat::Widget*) { on_buy(int(index)); });
    }
}

void DialogBuyCoin::on_buy(int index) {
    PlayerProfile* profile = g->player_profile;
    // Prevents a second purchase from starting while one is waiting, as both would share the same
    // buy_state.
    if (!profile || is_waiting() || is_closing()) return;
    profile->of_buy(index);
    profile->buy_try_count = PSat::add(profile->buy_try_count, 1);
    profile->of_save();
    PUI::of_set_buttons_disabled(this);
    // A read that returns false leaves the purchase waiting; kMostReads limits the reads to 200.
    wait.start(this, kWaitKey, kMostReads, [this](bool last) { return of_read_purchase(last); });
}

bool DialogBuyCoin::of_read_purchase(bool last) {
    PlayerProfile* profile = g->player_profile;
    // A missing profile counts as a failure, so the wait ends and the buttons come back.
    const PurchaseState state = profile ? profile->buy_state : PurchaseState::failed;
    if (state == PurchaseState::succeeded) {
        // Ends the wait before the award dialog is added, so the shop is idle and usable again
        // beneath it.
        of_end_wait();
        // Granted already by the purchase: the award view only shows it.
        g->hand_over = std::string("ONLY_SHOW:") + profile->buy_award;
        DialogAwardShow::make(this, kAwardZ, nullptr);
        return true;
    }
    // An undecided state keeps the wait going until the last read, which then ends it like a
    // failure, without an award.
    if (state != PurchaseState::failed && !last) return false;
    of_end_wait();
    return true;
}

void DialogBuyCoin::of_end_wait() {
    wait.stop();
    // Back to idle, so this outcome does not stay in the profile once it has been handled.
    if (g->player_profile) g->player_profile->buy_state = PurchaseState::idle;
    PUI::of_set_buttons_enabled(this);
}

void DialogBuyCoin::on_close() {
    // When of_report returns true the dialog leaves itself open; otherwise it closes itself.
    if (is_closing() || of_report(DialogAction::shop_closed, this)) return;
    of_close();
}
