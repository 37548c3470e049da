/*
 * Opens the menu dialogs on the harness scene with a recording listener, taps their buttons and
 * checks the pairs of sender and action code that come back. Several dialogs just report a close
 * and leave the closing to the listener, and close themselves when they have none; the rating
 * dialog closes itself in both cases and reports no sender. Other effects are read from the
 * scripted Java calls, the small files behind PF, the stage and the shared manager `g`. Values
 * that a dialog reads while it is built have to be set before it is made.
 */
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "menus/DialogCompetitionResult.h"
#include "menus/DialogExitGame.h"
#include "menus/DialogPrivacyPolicy.h"
#include "menus/DialogRankStart.h"
#include "menus/DialogRate.h"
#include "menus/DialogRoleSelect.h"
#include "menus/DialogSelectMagic.h"
#include "menus/DialogSevendayLogin.h"
#include "menus/DialogSnowmanShow.h"
#include "menus/DialogTreasureStart.h"
#include "menus/PanelPubButtonActivity.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "progress/BoosterItem.h"
#include "progress/PlayerProfile.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"
#include "support/MenuTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using plat::testkit::click;
using testsupport::MenuTest;

class SelectMagicTest : public MenuTest {
protected:
    DialogSelectMagic* open() { return DialogSelectMagic::make(harness.scene(), 900, &listener); }
    // Returns the profile's own booster, so a test that assigns to it changes what the dialog
    // sees. The pointer is not checked, so the name has to be one the profile knows.
    BoosterItem& magic(const std::string& name) { return *g->player_profile->of_get_magic(name); }
    static plat::Node* widget(plat::Node* dialog, const std::string& name) {
        // The booster widgets use the same names for their inner buttons, so a button is looked up
        // inside its widget and not from the dialog.
        return dialog->find("node_magic_" + name);
    }
    // The start-gift video played; the Java side then reports the state.
    DialogSelectMagic* play_gift_video() {
        // Has to be answered before the dialog opens, as the gift button stays hidden when no
        // video can play.
        plat::ScriptedJavaBridge::get().answer_long("of_vedio_can_play", 1);
        DialogSelectMagic* dialog = open();
        EXPECT_TRUE(button(dialog, "button_video_gift")->is_visible());
        EXPECT_TRUE(click(harness, button(dialog, "button_video_gift")));
        // The click leaves the state at playing. A test then writes the outcome into the profile
        // in place of the Java side, and the waiting dialog finds it at its next read.
        EXPECT_EQ(g->player_profile->video_state, VideoState::playing);
        return dialog;
    }
};

TEST_F(SelectMagicTest, TogglesOnlyAnOfferedBoosterThePlayerOwns) {
    // Three cases: offered and owned, offered but none owned, and owned but not offered. Only the
    // first may be selected.
    magic("beforelineline").offered = true;
    magic("beforelineline").count = 1;
    magic("beforesame").offered = true;
    magic("beforesame").count = 0;
    magic("beforebombbomb").offered = false;
    magic("beforebombbomb").count = 5;
    DialogSelectMagic* dialog = open();
    EXPECT_TRUE(widget(dialog, "beforebombbomb")->find("button_magic_lock")->is_visible())
        << "one the level does not offer shows its lock";
    EXPECT_FALSE(widget(dialog, "beforelineline")->find("button_magic_lock")->is_visible());
    ASSERT_TRUE(click(harness, button(widget(dialog, "beforelineline"), "button_magic_for_touch")));
    ASSERT_TRUE(click(harness, button(widget(dialog, "beforesame"), "button_magic_for_touch")));
    // Called directly, so that the refusal is shown to come from the handler, whatever the buttons
    // let through.
    dialog->on_magic("beforebombbomb");
    EXPECT_TRUE(magic("beforelineline").selected);
    EXPECT_TRUE(widget(dialog, "beforelineline")->find("sp_selected")->is_visible());
    EXPECT_FALSE(magic("beforesame").selected) << "none owned";
    EXPECT_FALSE(magic("beforebombbomb").selected) << "not offered";
    ASSERT_TRUE(click(harness, button(widget(dialog, "beforelineline"), "button_magic_for_touch")));
    EXPECT_FALSE(magic("beforelineline").selected) << "a second tap drops it";
    dialog->of_close();
    // The booster outlives the dialog and points to its widget. Once the dialog is gone that
    // pointer has to be null, or later code would reach a destroyed node.
    harness.advance(1);
    EXPECT_EQ(magic("beforelineline").widget, nullptr) << "the widget went with the dialog";
}

TEST_F(SelectMagicTest, EmptiesOnlyTheRetryHandOver) {
    // The dialog clears the hand-over only when it holds its own retry marker. Other text, such as
    // "coin_big,10" below, is meant for another receiver and has to survive.
    g->hand_over = DialogSelectMagic::kFromPauseRetry;
    open();
    EXPECT_EQ(g->hand_over, "");
    g->hand_over = "coin_big,10";
    open();
    EXPECT_EQ(g->hand_over, "coin_big,10");
}

TEST_F(SelectMagicTest, GiftHiddenWhenNoVideoCanPlay) {
    DialogSelectMagic* dialog = open();
    EXPECT_FALSE(button(dialog, "button_video_gift")->is_visible());
}

TEST_F(SelectMagicTest, StartGiftOnlyOnARewardedVideo) {
    struct Case {
        VideoState outcome;
        double wait;
        const char* gift;
    };
    // The state is read every 0.1 seconds, so 0.15 covers one read with some margin. Without an
    // answer the dialog gives up after 600 reads, which is 60 seconds.
    const Case cases[] = {
        {VideoState::rewarded, 0.15, DialogSelectMagic::kStartGift},
        {VideoState::ended_without_reward, 0.15, ""},
        {VideoState::playing, 60.05, ""}, // no answer: 600 reads, then no reward
    };
    for (const Case& c : cases) {
        // The rewarded case runs first and leaves its gift behind; without this the cases that
        // expect no gift would still find it.
        g->start_gift.clear();
        DialogSelectMagic* dialog = play_gift_video();
        g->player_profile->video_state = c.outcome;
        if (c.outcome == VideoState::playing) {
            // After 59.9 seconds 599 reads are done and the dialog must still wait. The further
            // 0.15 brings the total to 60.05 and takes in read 600.
            harness.advance(59.9);
            EXPECT_TRUE(dialog->is_waiting_video());
        }
        harness.advance(c.outcome == VideoState::playing ? 0.15 : c.wait);
        EXPECT_FALSE(dialog->is_waiting_video());
        EXPECT_EQ(g->start_gift, c.gift);
        EXPECT_EQ(g->player_profile->video_state, VideoState::none) << "reset once acted on";
        dialog->of_close();
    }
}

TEST_F(SelectMagicTest, TreasureStartOnlyWhenTheStreakAsks) {
    // The streak does not ask for a start at level 5 but does at level 25. The level is read while
    // the dialog is built, so the second check needs a new dialog.
    g->current_level = 5;
    DialogSelectMagic* early = open();
    EXPECT_EQ(early->find("dialog_treasure_start"), nullptr);
    g->current_level = 25;
    ASSERT_TRUE(g->win_streak->of_need_start(25));
    DialogSelectMagic* dialog = open();
    plat::Node* treasure = dialog->find("dialog_treasure_start");
    ASSERT_NE(treasure, nullptr);
    ASSERT_TRUE(click(harness, button(treasure, "button_ok")));
    EXPECT_TRUE(g->win_streak->is_active());
    ASSERT_EQ(listener.reports.size(), 1u);
    // The report names no sender, so a listener has to go by the code alone.
    EXPECT_EQ(listener.reports[0],
              std::make_pair<DialogPub*>(nullptr, int(DialogAction::treasure_started)));
}

TEST_F(SelectMagicTest, PlayAndCloseReportWithTheDialogAsSender) {
    DialogSelectMagic* dialog = open();
    ASSERT_TRUE(click(harness, button(dialog, "button_play")));
    // This second click still lands because the play button reports without closing the dialog;
    // closing is up to the listener, which here just records.
    ASSERT_TRUE(click(harness, button(dialog, "button_close")));
    ASSERT_EQ(listener.reports.size(), 2u);
    EXPECT_EQ(listener.reports[0],
              std::make_pair<DialogPub*>(dialog, int(DialogAction::start_level)));
    EXPECT_EQ(listener.reports[1],
              std::make_pair<DialogPub*>(dialog, int(DialogAction::close_start_dialog)));
}

TEST_F(MenuTest, RateMarksTheGameRatedAndReportsOnClose) {
    DialogRate* dialog = DialogRate::make(harness.scene(), 999, &listener);
    ASSERT_TRUE(click(harness, button(dialog, "button_rate")));
    EXPECT_EQ(java_calls("of_rate"), 1u);
    EXPECT_EQ(PF::read_string(DialogRate::kRatedFile), "true");
    EXPECT_TRUE(dialog->is_closing());
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0],
              std::make_pair<DialogPub*>(nullptr, int(DialogAction::rate_closed)));

    // The reference keeps the dialog alive after it has closed itself, so that is_closing() can
    // still be read.
    plat::RefPtr<DialogRate> alone(DialogRate::make(harness.scene(), 999, nullptr));
    ASSERT_TRUE(click(harness, button(alone.get(), "button_close")));
    EXPECT_TRUE(alone->is_closing());
    // The count is still 1 from the first dialog: closing without rating must not open the rating
    // page. The listener's single report is likewise from the first one.
    EXPECT_EQ(java_calls("of_rate"), 1u);
    EXPECT_EQ(listener.reports.size(), 1u);
}

TEST_F(MenuTest, PrivacyNoticeMarksItselfShownAndOpensTheTexts) {
    EXPECT_EQ(PF::read_string(DialogPrivacyPolicy::kShownFile), "");
    DialogPrivacyPolicy* dialog = DialogPrivacyPolicy::make(harness.scene(), 999, nullptr);
    // The mark is written when the notice is made, before a button is tapped, so showing it is
    // enough for it to count as shown.
    EXPECT_NE(PF::read_string(DialogPrivacyPolicy::kShownFile), "");
    ASSERT_TRUE(click(harness, button(dialog, "button_policy")));
    ASSERT_TRUE(click(harness, button(dialog, "button_terms")));
    EXPECT_EQ(java_calls("of_policy_show"), 1u);
    EXPECT_EQ(java_calls("of_service_terms_show"), 1u);
    // Opening either text leaves the notice in place; the OK button is what closes it.
    EXPECT_FALSE(dialog->is_closing());
    ASSERT_TRUE(click(harness, button(dialog, "button_ok")));
    EXPECT_TRUE(dialog->is_closing());
}

TEST_F(MenuTest, ExitConfirmRaisesTheEndRequestAndCancelCloses) {
    DialogExitGame* dialog = DialogExitGame::make(harness.scene(), 999, nullptr);
    EXPECT_NE(harness.scene()->find(DialogExitGame::kLayoutName), nullptr);
    harness.back();
    EXPECT_TRUE(dialog->is_closing()) << "the back key cancels";
    EXPECT_FALSE(plat::Stage::get().is_end_requested());
    // The first dialog is already closing, so confirming needs a new one.
    DialogExitGame* again = DialogExitGame::make(harness.scene(), 999, nullptr);
    ASSERT_TRUE(click(harness, button(again, "button_ok")));
    EXPECT_TRUE(plat::Stage::get().is_end_requested());
}

TEST_F(MenuTest, ActivityDialogsReportTheirCodeOnClose) {
    using Make = std::function<DialogPub*(plat::Node*, DialogActionListener*)>;
    struct Case {
        // The dialog classes have make functions with their own return types; the wrapper turns
        // the results into DialogPub pointers so that one loop can run them all.
        Make make;
        int code;
    };
    const Case cases[] = {
        {[](plat::Node* p, DialogActionListener* l) { return DialogSnowmanShow::make(p, 999, l); },
         DialogAction::snowman_closed},
        {[](plat::Node* p, DialogActionListener* l) { return DialogRankStart::make(p, 999, l); },
         DialogAction::rank_start_closed},
        {[](plat::Node* p, DialogActionListener* l) {
             return DialogCompetitionResult::make(p, 999, l);
         },
         DialogAction::level_done},
        {[](plat::Node* p, DialogActionListener* l) {
             return DialogSevendayLogin::make(p, 999, l);
         },
         DialogAction::sevenday_closed},
        {[](plat::Node* p, DialogActionListener* l) { return DialogRoleSelect::make(p, 999, l); },
         DialogAction::role_chosen},
    };
    for (const Case& c : cases) {
        listener.reports.clear();
        DialogPub* dialog = c.make(harness.scene(), &listener);
        ASSERT_TRUE(click(harness, button(dialog, "button_close"))) << c.code;
        ASSERT_EQ(listener.reports.size(), 1u) << c.code;
        // In these five cases the dialog passes itself as sender, so the listener knows which one
        // to close.
        EXPECT_EQ(listener.reports[0], std::make_pair(dialog, c.code));
        // The recording listener does not close the dialog, so the test does it before the back
        // key is sent to the one without a listener.
        dialog->of_close();
        plat::RefPtr<DialogPub> alone(c.make(harness.scene(), nullptr));
        harness.back();
        EXPECT_TRUE(alone->is_closing()) << "without a listener it closes itself: " << c.code;
    }
    // Showing the login dialog twice and closing it must not count as a login day.
    EXPECT_EQ(DialogSevendayLogin::of_get_login_day(), 0);
}

TEST_F(MenuTest, ActivityPanelIsANamedCountedDialog) {
    PanelPubButtonActivity* panel = PanelPubButtonActivity::make(harness.scene(), 901);
    EXPECT_EQ(harness.scene()->find(PanelPubButtonActivity::kName), panel);
    // Opening raises the shared count and of_close() lowers it at once, with no frame in between.
    // The expected 1 relies on the count starting at 0.
    EXPECT_EQ(g->open_dialog_count, 1);
    panel->of_close();
    EXPECT_EQ(g->open_dialog_count, 0);
}

} // namespace
