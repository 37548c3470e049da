/*
 * Buys boosters and coins through the two shop dialogs and checks coins, saved data and reports. A
 * booster is paid for with coins at once, and a lack of coins opens the coin shop inside the
 * booster shop. A coin purchase takes longer: the click starts it on the Java side, the dialog
 * switches its buttons off and reads the profile's purchase state at intervals, and success,
 * failure or a limit on the reads ends the wait. The tests play the Java side by calling the
 * profile's result methods.
 */
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyCoin.h"
#include "menus/DialogBuyMagic.h"
#include "platform/content/BitmapText.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Clicks.h"
#include "progress/BoosterItem.h"
#include "progress/PlayerProfile.h"
#include "scene/DialogAction.h"
#include "support/MenuTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using plat::testkit::click;

template <class T> T* child_of(plat::Node* node) {
    // Looks at direct children only, neither at the node itself nor deeper, so the result also
    // shows where a dialog was attached.
    for (plat::Node* child : node->children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

class BuyMagicTest : public testsupport::MenuTest {
protected:
    DialogBuyMagic* open(const std::string& magic) {
        // The booster's name travels in the shared hand-over, as make() has no parameter for it.
        // It must be set first; the shop takes the name and empties the field.
        g->hand_over = magic;
        return DialogBuyMagic::make(harness.scene(), 900, &listener);
    }
    PlayerProfile& profile() { return *g->player_profile; }
};

TEST_F(BuyMagicTest, BuyPaysSavesReportsWithoutSenderAndStaysOpen) {
    profile().money1 = 5000;
    // The starting stock belongs to the profile, so it is read here and the check is on the three
    // hammers that one purchase adds.
    const std::int64_t hammers = profile().of_get_magic("hammer")->count;
    DialogBuyMagic* dialog = open("hammer");
    EXPECT_EQ(dialog->magic_name, "hammer");
    EXPECT_EQ(g->hand_over, "");
    ASSERT_TRUE(click(harness, button(dialog, "button_buy")));
    EXPECT_EQ(profile().money1, 5000 - 1200);
    EXPECT_EQ(profile().of_get_magic("hammer")->count, hammers + 3);
    // Loads what was written to storage; comparing the live profile alone would not show that the
    // purchase was saved.
    PlayerProfile reloaded;
    reloaded.of_load();
    EXPECT_EQ(reloaded.money1, 5000 - 1200) << "saved at once";
    EXPECT_EQ(reloaded.of_get_magic("hammer")->count, hammers + 3);
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0],
              std::make_pair<DialogPub*>(nullptr, int(DialogAction::magic_bought)));
    EXPECT_FALSE(dialog->is_closing());
    ASSERT_TRUE(click(harness, button(dialog, "button_buy"))) << "open for a second buy";
    // The second purchase takes another 1200, so the balance goes from 5000 to 3800 and then to
    // 2600.
    EXPECT_EQ(profile().money1, 5000 - 2400);
    EXPECT_EQ(listener.reports.size(), 2u);
}

TEST_F(BuyMagicTest, ShortOfCoinsOpensTheCoinShopAndTakesNothing) {
    // One coin below the price of 1200, the highest balance that must still be refused.
    profile().money1 = 1199;
    const std::int64_t hammers = profile().of_get_magic("hammer")->count;
    DialogBuyMagic* dialog = open("hammer");
    ASSERT_TRUE(click(harness, button(dialog, "button_buy")));
    EXPECT_EQ(profile().money1, 1199);
    EXPECT_EQ(profile().of_get_magic("hammer")->count, hammers);
    EXPECT_TRUE(listener.reports.empty());
    // The coin shop hangs under the booster shop and not under the scene, which is why the search
    // starts at the dialog.
    EXPECT_NE(child_of<DialogBuyCoin>(dialog), nullptr);
}

TEST_F(BuyMagicTest, CloseReportsWithTheShopAsSender) {
    DialogBuyMagic* dialog = open("bomb");
    ASSERT_TRUE(click(harness, button(dialog, "button_close")));
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0],
              std::make_pair<DialogPub*>(dialog, int(DialogAction::buy_magic_closed)));
}

class BuyCoinTest : public testsupport::MenuTest {
protected:
    DialogBuyCoin* open() { return DialogBuyCoin::make(harness.scene(), 900, &listener); }
    static plat::Button* buy_button(plat::Node* dialog, const std::string& row) {
        // The rows use the same name for their buy buttons, so the row has to be found first.
        return button(dialog->find(row), "button_buy");
    }
    PlayerProfile& profile() { return *g->player_profile; }
};

TEST_F(BuyCoinTest, SuccessShowsTheGrantedAwardWithoutGrantingAgain) {
    DialogBuyCoin* dialog = open();
    ASSERT_TRUE(click(harness, buy_button(dialog, "buy0099")));
    EXPECT_EQ(java_calls("of_money_buy1"), 1u);
    EXPECT_EQ(profile().buy_try_count, 1);
    PlayerProfile reloaded;
    reloaded.of_load();
    EXPECT_EQ(reloaded.buy_try_count, 1) << "saved at once";
    EXPECT_TRUE(dialog->is_waiting());
    EXPECT_FALSE(button(dialog, "button_close")->is_enabled()) << "buttons off while waiting";
    // click() returns false for a button that is switched off, so no second purchase can start
    // during the wait.
    EXPECT_FALSE(click(harness, buy_button(dialog, "buy0499")));

    const std::int64_t before = profile().money1;
    // Stands for the Java side's success report. The profile adds the coins inside this call,
    // before the dialog has noticed anything.
    profile().of_buy_succ("zorvane.c.0099");
    EXPECT_EQ(profile().money1, before + 1000);
    // Time for one read of the purchase state, which comes every 0.1 seconds.
    harness.advance(0.15);
    EXPECT_FALSE(dialog->is_waiting());
    EXPECT_EQ(profile().buy_state, PurchaseState::idle);
    EXPECT_TRUE(button(dialog, "button_close")->is_enabled());
    auto* award = child_of<DialogAwardShow>(dialog);
    ASSERT_NE(award, nullptr);
    // The award is written as a name and a count, and the count 1000 becomes the label X1000.
    EXPECT_EQ(award->award_text, "coin_big,1000");
    auto* label = dynamic_cast<plat::BitmapText*>(
        award->find("panel_item_demo_0")->find("bitmap_font_label_count"));
    EXPECT_EQ(label->text(), "X1000");
    EXPECT_EQ(profile().money1, before + 1000) << "the award view grants nothing again";
}

// A damaged profile can load any count; a buy holds it at the top of the range.
TEST_F(BuyCoinTest, TheBuyCountOfADamagedProfileStaysAtTheTop) {
    // One more than this value would overflow a signed integer, which C++ leaves undefined, so the
    // count may not be raised any further.
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    profile().buy_try_count = kTop;
    ASSERT_TRUE(click(harness, buy_button(open(), "buy0099")));
    EXPECT_EQ(profile().buy_try_count, kTop);
}

TEST_F(BuyCoinTest, FailureAndTheReadCapEndTheWait) {
    struct Case {
        bool fails;
        double wait;
    };
    // The first case reports a failure, which one read picks up. The second gets no answer and
    // ends at the limit of 200 reads, or 20 seconds.
    for (const Case c : {Case{true, 0.15}, Case{false, 20.05}}) {
        DialogBuyCoin* dialog = open();
        ASSERT_TRUE(click(harness, buy_button(dialog, "buy0499")));
        if (c.fails) {
            profile().of_buy_fail();
        } else {
            harness.advance(19.9);
            EXPECT_TRUE(dialog->is_waiting()) << "199 reads";
        }
        // Both cases wait a last 0.15 seconds here: the failure has used no time yet, and the
        // other has 20.05 less 19.9 left.
        harness.advance(c.wait - (c.fails ? 0 : 19.9));
        EXPECT_FALSE(dialog->is_waiting());
        EXPECT_EQ(profile().buy_state, PurchaseState::idle);
        EXPECT_TRUE(button(dialog, "button_close")->is_enabled());
        EXPECT_EQ(child_of<DialogAwardShow>(dialog), nullptr);
        dialog->of_close();
    }
}

TEST_F(BuyCoinTest, StarterPackRowHiddenOnceBought) {
    DialogBuyCoin* before = open();
    EXPECT_TRUE(before->find(PlayerProfile::kStarterPackButton)->is_visible());
    EXPECT_TRUE(before->find("buy9999")->is_visible());
    // Written between the two dialogs, because a shop decides which rows to show while it is
    // built. The starter row stays in the tree and is merely hidden, so find() still returns it.
    PF::write_string(PlayerProfile::kStarterPackFile, "true");
    DialogBuyCoin* after = open();
    EXPECT_FALSE(after->find(PlayerProfile::kStarterPackButton)->is_visible());
    EXPECT_TRUE(after->find("buy9999")->is_visible());
}

TEST_F(BuyCoinTest, SaleOfferOncePerRunAndNeverOnceBought) {
    EXPECT_TRUE(DialogBuyCoin::of_show_sale_dialog(harness.scene()));
    auto* offer = child_of<DialogBuyCoin>(harness.scene());
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->sale_only);
    EXPECT_EQ(offer->find("node_rows")->child_count(), 1u);
    EXPECT_NE(offer->find(PlayerProfile::kStarterPackButton), nullptr);
    EXPECT_FALSE(DialogBuyCoin::of_show_sale_dialog(harness.scene())) << "once per run";
    EXPECT_EQ(g->sale_offers_shown, 1);

    // Resets the once-per-run counter, so the refusal below can come only from the file that marks
    // the pack as bought.
    g->sale_offers_shown = 0;
    PF::write_string(PlayerProfile::kStarterPackFile, "true");
    EXPECT_FALSE(DialogBuyCoin::of_show_sale_dialog(harness.scene()));
}

TEST_F(BuyCoinTest, CloseReportsShopClosedWithItselfAsSender) {
    DialogBuyCoin* dialog = open();
    ASSERT_TRUE(click(harness, button(dialog, "button_close")));
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0],
              std::make_pair<DialogPub*>(dialog, int(DialogAction::shop_closed)));
    // The reference keeps the dialog readable after it has closed itself.
    plat::RefPtr<DialogBuyCoin> alone(DialogBuyCoin::make(harness.scene(), 900, nullptr));
    ASSERT_TRUE(click(harness, button(alone.get(), "button_close")));
    EXPECT_TRUE(alone->is_closing()) << "without a listener it closes itself";
}

} // namespace
