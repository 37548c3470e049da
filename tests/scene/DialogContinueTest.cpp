/*
 * Drives the dialog offered after a failed level by clicking its buttons and reading the results:
 * coins, marker files, video state and the reports sent to a listener. Tests set globals, coins
 * and markers before open(), because the dialog takes its reason and prices from them. Coin
 * payments act within the click, while video outcomes are picked up as time passes. Time is moved
 * on through harness.advance(), which lets the tests check just before and just after a delay.
 * While a continue or a video is pending, the dialog is busy and ignores further presses.
 */
#include "scene/DialogContinue.h"
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyCoin.h"
#include "platform/content/BitmapText.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Clicks.h"
#include "progress/PlayerProfile.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"
#include "support/MenuTest.h"

#include <gtest/gtest.h>

namespace {

using plat::testkit::click;
using testsupport::MenuTest;

constexpr const char* kProfileFile = "_qqq_vvv_kkk_ccc_ddd_0689";

class DialogContinueTest : public MenuTest {
protected:
    // The reason travels through g->hand_over, so it has to be set before create(). Listener and
    // parent are set before the dialog enters the scene.
    DialogContinue* open(const std::string& reason = "fail_moves_out") {
        g->hand_over = reason;
        DialogContinue* dialog = DialogContinue::create();
        dialog->listener = &listener;
        dialog->dialog_parent = harness.scene();
        harness.scene()->add_child(dialog, DialogContinue::kZOrder);
        return dialog;
    }
    // A missing node or one of another type gives "(none)", so a wrong name shows up as a failed
    // comparison instead of a null access.
    static std::string text(plat::Node* dialog, const std::string& name) {
        auto* label = dynamic_cast<plat::BitmapText*>(dialog->find(name));
        return label ? label->text() : "(none)";
    }
    // Counts by action code alone, whoever the sender was.
    std::size_t reports_of(int action) const {
        std::size_t n = 0;
        for (const auto& [sender, code] : listener.reports)
            n += code == action;
        return n;
    }
    // Searching with the key on both sides matches the whole number: 100 is not found in a saved
    // 1100 or 1000.
    bool saved_coins(std::int64_t coins) const {
        const std::string key = "[_qqq_vvv_kkk_item_0707]";
        return saved(kProfileFile).find(key + PF::tostring(coins) + key) != std::string::npos;
    }
    // Makes the bridge answer 1, without which the free-coins button is hidden. Call it before
    // open().
    void can_play_videos() { plat::ScriptedJavaBridge::get().answer_long("of_vedio_can_play", 1); }
    PlayerProfile& profile() { return *g->player_profile; }
};

TEST_F(DialogContinueTest, PricesByContinuesAndFirstTimeMarkers) {
    struct Case {
        int continues;
        bool continue_bought, skip_bought;
        std::int64_t price, skip;
        std::string gift;
    };
    // At the first continue each marker raises only its own price, 600 to 900 or 1500 to 1800. The
    // gift begins at the second continue. Rows 3 and 7 have the same prices despite different
    // markers, so by then the markers no longer count and the prices have stopped rising.
    const std::vector<Case> cases = {
        {1, false, false, 600, 1500, ""},
        {1, true, false, 900, 1500, ""},
        {1, false, true, 600, 1800, ""},
        {1, true, true, 900, 1800, ""},
        {2, false, false, 1200, 2400, "goon_bomb"},
        {3, true, true, 1500, 3000, "goon_bomb"},
        {7, false, false, 1500, 3000, "goon_bomb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.continues);
        const auto p = DialogContinue::of_prices(c.continues, c.continue_bought, c.skip_bought);
        EXPECT_EQ(p.continue_price, c.price);
        EXPECT_EQ(p.skip_price, c.skip);
        EXPECT_EQ(p.gift, c.gift);
    }
}

TEST_F(DialogContinueTest, ShowsThePricesAndThePicturesOfTheFailure) {
    g->continues_this_level = 1;
    // The time-out reason has to show its own title and picture and hide those of the moves-out
    // reason.
    DialogContinue* dialog = open("fail_time_out");
    EXPECT_EQ(text(dialog, "label_continue_price"), "600");
    EXPECT_EQ(text(dialog, "label_jump_price"), "1500");
    EXPECT_TRUE(dialog->find("sp_title_outtime")->is_visible());
    EXPECT_TRUE(dialog->find("sp_coin_20s")->is_visible());
    EXPECT_FALSE(dialog->find("sp_title_outmove")->is_visible());
    EXPECT_FALSE(dialog->find("sp_coin_killbug")->is_visible());
    EXPECT_FALSE(dialog->find("button_freecoins")->is_visible()) << "no video can play";
    // Once bought with coins, the markers raise the first-time prices.
    save(DialogContinue::kCoinContinueFile, "true");
    // The markers are on file before the second dialog opens. The continue count is still 1, the
    // only count at which they matter in the price table.
    save(DialogContinue::kCoinSkipFile, "true");
    DialogContinue* later = open();
    EXPECT_EQ(later->continue_price, 900);
    EXPECT_EQ(later->skip_price, 1800);
}

TEST_F(DialogContinueTest, CoinContinueSavesTheCoinsAndReportsHalfASecondLater) {
    // The second continue costs 1200, so 1300 coins leave 100.
    g->continues_this_level = 2;
    profile().money1 = 1300;
    DialogContinue* dialog = open();
    ASSERT_TRUE(click(harness, button(dialog, "button_goon_coin")));
    EXPECT_EQ(profile().money1, 100);
    EXPECT_TRUE(saved_coins(100)) << "taken coins are saved at once";
    EXPECT_EQ(saved(DialogContinue::kCoinContinueFile), "true");
    EXPECT_TRUE(dialog->is_busy());
    // Busy: nothing else works, neither the pay buttons, close, nor the back key.
    EXPECT_TRUE(click(harness, button(dialog, "button_goon_coin")));
    EXPECT_TRUE(click(harness, button(dialog, "button_jump")));
    EXPECT_TRUE(click(harness, button(dialog, "button_goon_video")));
    EXPECT_TRUE(click(harness, button(dialog, "button_close")));
    harness.back();
    EXPECT_EQ(profile().money1, 100);
    EXPECT_TRUE(listener.reports.empty());
    // The two steps enclose the half second: nothing at 0.45, the report by 0.55.
    harness.advance(0.45);
    EXPECT_TRUE(listener.reports.empty());
    harness.advance(0.1);
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0].first, dialog) << "sent with itself as sender";
    EXPECT_EQ(listener.reports[0].second, DialogAction::continue_level);
    // The field that brought in the reason now carries the gift out to the level.
    EXPECT_EQ(g->hand_over, "goon_bomb");
}

TEST_F(DialogContinueTest, TooFewCoinsOpenTheSaleOfferThenTheShop) {
    g->continues_this_level = 1;
    // One coin short of the first price of 600.
    profile().money1 = 599;
    DialogContinue* dialog = open();
    ASSERT_TRUE(click(harness, button(dialog, "button_goon_coin")));
    EXPECT_EQ(g->sale_offers_shown, 1);
    EXPECT_EQ(profile().money1, 599);
    EXPECT_FALSE(dialog->is_busy());
    // The dialog did not become busy, so a second pay button can be tried. The skip costs 1500,
    // also too much, and this time the shop comes instead of the offer.
    ASSERT_TRUE(click(harness, button(dialog, "button_jump")));
    std::size_t shops = 0;
    // Offer and shop are both of this type and both hang directly under the dialog, so their
    // number tells that two windows opened.
    for (plat::Node* child : dialog->children())
        shops += dynamic_cast<DialogBuyCoin*>(child) != 0;
    EXPECT_EQ(shops, 2u) << "the sale offer, then the coin shop";
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(DialogContinueTest, CoinSkipMarksAndReportsAtOnce) {
    g->continues_this_level = 1;
    // Exactly the skip price, which has to be enough and leaves 0.
    profile().money1 = 1500;
    DialogContinue* dialog = open();
    ASSERT_TRUE(click(harness, button(dialog, "button_jump")));
    EXPECT_EQ(profile().money1, 0);
    EXPECT_TRUE(saved_coins(0));
    EXPECT_EQ(saved(DialogContinue::kCoinSkipFile), "true");
    // No time has passed since the click: unlike the coin continue, the skip reports without a
    // delay.
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0].second, DialogAction::skip_level);
    EXPECT_EQ(listener.reports[0].first, dialog);
}

TEST_F(DialogContinueTest, VideoContinueByOutcome) {
    struct Case {
        VideoState outcome;
        double wait;
        bool continued;
    };
    // An answer is found within 0.15 seconds. Without one the dialog gives up after 60 seconds,
    // which at 600 reads makes one read every 0.1 seconds.
    const std::vector<Case> cases = {
        {VideoState::rewarded, 0.15, true},
        {VideoState::ended_without_reward, 0.15, false},
        {VideoState::playing, 60.05, false}, // no answer: 600 reads, then no reward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        // The cases share one listener, so reports of the case before must go first.
        listener.reports.clear();
        g->continues_this_level = 1;
        profile().continue_by_video = 1;
        DialogContinue* dialog = open();
        ASSERT_TRUE(click(harness, button(dialog, "button_goon_video")));
        EXPECT_EQ(profile().video_state, VideoState::playing);
        EXPECT_TRUE(dialog->is_busy());
        EXPECT_TRUE(click(harness, button(dialog, "button_close")));
        EXPECT_TRUE(listener.reports.empty()) << "no give-up while the video plays";
        // Plays the part of the video player. The click has set the state to playing, and the
        // dialog notices the new value at a later read.
        profile().video_state = c.outcome;
        if (c.outcome == VideoState::playing) {
            harness.advance(59.9);
            EXPECT_TRUE(dialog->is_busy()) << "still waiting";
        }
        // In the unanswered case 59.9 seconds are already behind, so 0.15 more gives the 60.05 of
        // the table.
        harness.advance(c.outcome == VideoState::playing ? 0.15 : c.wait);
        EXPECT_EQ(profile().video_state, VideoState::none) << "reset once acted on";
        EXPECT_EQ(reports_of(DialogAction::continue_level), c.continued ? 1u : 0u);
        // Only a rewarded video raises the count of continues, from 1 to 2.
        EXPECT_EQ(g->continues_this_level, c.continued ? 2 : 1);
        if (c.continued) {
            EXPECT_EQ(profile().continue_by_video, 0);
            EXPECT_EQ(listener.reports[0].first, dialog);
        } else {
            // Without a reward the dialog stays open and usable, so the player can still pay or
            // give up.
            EXPECT_FALSE(dialog->is_busy());
            EXPECT_TRUE(button(dialog, "button_goon_video")->is_enabled()) << "works again";
        }
        dialog->remove_from_parent(true);
    }
}

TEST_F(DialogContinueTest, FreeCoinsAddThirtyAndShowThemOnly) {
    can_play_videos();
    profile().money1 = 10;
    DialogContinue* dialog = open();
    ASSERT_TRUE(click(harness, button(dialog, "button_freecoins")));
    EXPECT_TRUE(dialog->is_busy());
    profile().video_state = VideoState::rewarded;
    // The reward of 30 is added to the 10 coins and saved by the dialog itself, before the award
    // view is looked at.
    harness.advance(0.15);
    EXPECT_EQ(profile().money1, 40);
    EXPECT_TRUE(saved_coins(40));
    EXPECT_EQ(profile().video_state, VideoState::none);
    EXPECT_FALSE(dialog->is_busy());
    DialogAwardShow* view = nullptr;
    for (plat::Node* child : dialog->children())
        if (auto* shown = dynamic_cast<DialogAwardShow*>(child)) view = shown;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->award_text, "coin_big,30");
    EXPECT_EQ(profile().money1, 40) << "the view grants nothing more";
    EXPECT_TRUE(listener.reports.empty());
    // A video without a reward hides the button.
    view->remove_from_parent(true);
    ASSERT_TRUE(click(harness, button(dialog, "button_freecoins")));
    profile().video_state = VideoState::ended_without_reward;
    harness.advance(0.15);
    // Unlike the video continue, which works again after an unrewarded video, this button
    // disappears.
    EXPECT_FALSE(dialog->find("button_freecoins")->is_visible());
    EXPECT_EQ(profile().money1, 40);
}

TEST_F(DialogContinueTest, CloseGivesUpAtOnceWithoutAStreak) {
    DialogContinue* dialog = open();
    ASSERT_TRUE(click(harness, button(dialog, "button_close")));
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0].second, DialogAction::give_up);
    EXPECT_EQ(listener.reports[0].first, dialog);
    listener.reports.clear();
    // The first dialog was not removed by this test, so the sender check also shows that the back
    // key reaches the newer one alone.
    DialogContinue* again = open();
    harness.back();
    ASSERT_EQ(listener.reports.size(), 1u) << "the back key acts as close";
    EXPECT_EQ(listener.reports[0].first, again);
}

TEST_F(DialogContinueTest, WithAStreakTheLosePageComesBeforeGivingUp) {
    WinStreakEvent& streak = *g->win_streak;
    // The window has to be open, since outside it the tier is 0 whatever the streak holds.
    streak.of_start();
    streak.streak = 3; // tier 2
    DialogContinue* dialog = open();
    ASSERT_TRUE(click(harness, button(dialog, "button_close")));
    // Closing only turns to the lose page here; the report waits for that page's own quit button.
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_FALSE(dialog->find("node_content_container_goon")->is_visible());
    EXPECT_FALSE(dialog->find("button_close")->is_visible());
    // The box shown carries the number of the tier: 3 wins give tier 2 and so box2.
    EXPECT_TRUE(dialog->find("box2")->is_visible());
    EXPECT_FALSE(dialog->find("box1")->is_visible());
    ASSERT_TRUE(click(harness, button(dialog, "button_quit")));
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0].second, DialogAction::give_up);
}

} // namespace
