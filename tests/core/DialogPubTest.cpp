/*
 * Exercises dialogs from opening to removal: the shared count of open dialogs, the closing
 * timeline and the handling of the back key. Each test opens TestDialog instances built from one
 * small JSON layout and puts them above a plain node that records the keys reaching it. Nothing
 * moves on by itself, so a test steps or advances the harness to run actions, play timelines and
 * empty the release pool. Checks made right after a call, with no step between, therefore prove
 * that the effect was immediate.
 */
#include "core/DialogPub.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "platform/content/Audio.h"
#include "platform/content/Button.h"
#include "platform/content/Menu.h"
#include "platform/content/MenuItem.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::GameTest;

// SetUp registers the layout under this name and of_init_ui loads it by the same name, so both
// must go on using this constant.
constexpr const char* kLayout = "csb_tandrel/test_dialog.csb";

// A dialog of the fixture layout whose whole layout is its out root.
class TestDialog : public DialogPub {
public:
    void of_init_ui() override {
        out_root = PUI::of_create_dialog(this, kLayout, 1, -1, 1);
        out_layout = kLayout;
    }
    // The cast gives null when the node is missing or is not a button, so a changed layout shows
    // up as null and not as a pointer of the wrong type.
    plat::Button* close_button() const { return dynamic_cast<plat::Button*>(find("button_close")); }
};

class DialogPubTest : public GameTest {
protected:
    void SetUp() override {
        // The layout has to be registered before a dialog is opened, because the dialog loads it
        // by name. The timeline numbers matter too: the closing test counts on 90 frames at 60 a
        // second.
        asset(kLayout, R"({"root": {"type": "Layer", "name": "dialog_root", "size": [1080, 1920],
                             "children": [
                               {"type": "Sprite", "name": "sprite_dialog_back"},
                               {"type": "Button", "name": "button_close"}]},
                           "timeline": {"fps": 60, "frames": 90}})");
        g->of_set_screen_metrics(1080, 1920);
        // This node sits at z 0 and dialogs open at z 10, so its key handler notes just the keys
        // that a dialog above let through.
        below = plat::Node::create();
        harness.scene()->add_child(below, 0);
        plat::KeyHandler* keys = plat::KeyHandler::create();
        keys->on_released = [this](int code, plat::KeyEvent&) { below_keys.push_back(code); };
        below->add_key_handler(keys);
    }
    TestDialog* open(int z = 10) {
        auto* dialog = plat::create<TestDialog>();
        harness.scene()->add_child(dialog, z);
        return dialog;
    }
    plat::Node* below = nullptr;
    std::vector<int> below_keys;
};

TEST_F(DialogPubTest, OpensAndClosesCountOnce) {
    TestDialog* first = open();
    open();
    EXPECT_EQ(g->open_dialog_count, 2);
    first->of_close();
    EXPECT_EQ(g->open_dialog_count, 1);
    // A negative count is treated as 0 before the new dialog is added, so -3 becomes 1 and not -2.
    g->open_dialog_count = -3;
    open();
    EXPECT_EQ(g->open_dialog_count, 1) << "a count below 0 restarts";
    // No time passes between the three opens, so they all fall within one sound gap.
    const auto sounds = plat::Audio::get().effects_played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), DialogPub::kOpenSound), 1)
        << "three opens within the sound gap play it once";
}

TEST_F(DialogPubTest, DoubleCloseInOneFrameCountsOnce) {
    TestDialog* dialog = open();
    // A button and a countdown that both close the dialog in the same frame.
    dialog->run_action(plat::act::call([dialog] { dialog->of_close(); }));
    // Both actions run in the one step below. The first close lowers the count from 1 to 0; the
    // second must find the dialog already closing, or the count would end at -1.
    dialog->run_action(plat::act::call([dialog] { dialog->of_close(); }));
    harness.step();
    EXPECT_EQ(g->open_dialog_count, 0);
    EXPECT_TRUE(dialog->is_closing());
    dialog->of_close();
    harness.advance(2);
    EXPECT_FALSE(plat::is_live(dialog));
    EXPECT_EQ(g->open_dialog_count, 0);
}

// Leaving the scene without of_close must also lower the count, once for each dialog. Here it goes
// from 2 to 3 and 4 on opening, back to 3 when the inner node is removed, and to 2 when the scene
// is replaced.
TEST_F(DialogPubTest, ADialogThatLeavesWithItsSceneIsUncountedOnce) {
    g->open_dialog_count = 2; // two dialogs of an earlier screen still count
    TestDialog* dialog = open();
    auto* inner = plat::Node::create();
    harness.scene()->add_child(inner);
    inner->add_child(plat::create<TestDialog>());
    EXPECT_EQ(g->open_dialog_count, 4);
    inner->remove_from_parent(true); // a level layer torn down with its dialog
    EXPECT_EQ(g->open_dialog_count, 3);
    plat::Stage::get().replace_scene(plat::Scene::create());
    harness.step();
    EXPECT_FALSE(plat::is_live(dialog));
    EXPECT_EQ(g->open_dialog_count, 2);
}

// The count rises on creation, before the dialog has a parent, so destroying one that was never
// added has to take it back.
TEST_F(DialogPubTest, ADialogDroppedBeforeItRanIsUncounted) {
    plat::create<TestDialog>();
    EXPECT_EQ(g->open_dialog_count, 1);
    harness.step(); // the release pool drops it
    EXPECT_EQ(g->open_dialog_count, 0);
}

TEST_F(DialogPubTest, TinyScreenDropsTheBackSpriteAndClosesAtOnce) {
    g->of_set_screen_metrics(240, 320);
    TestDialog* dialog = open();
    EXPECT_EQ(dialog->find("sprite_dialog_back"), nullptr);
    // No step follows this call: on a tiny screen the dialog must leave its parent within of_close
    // itself.
    dialog->of_close();
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(g->open_dialog_count, 0);
}

TEST_F(DialogPubTest, ClosingTimelineRunsFromFrame45WithButtonsDisabled) {
    TestDialog* dialog = open();
    ASSERT_NE(dialog->find("sprite_dialog_back"), nullptr);
    plat::Menu* menu = plat::Menu::create();
    // The menu is added by hand because the layout has none; closing has to disable menus as well
    // as buttons, so that nothing can be pressed while the dialog leaves.
    dialog->out_root->add_child(menu);
    harness.advance(2); // the opening timeline has ended
    dialog->of_close();
    EXPECT_FALSE(dialog->close_button()->is_enabled());
    EXPECT_FALSE(menu->is_enabled());
    EXPECT_EQ(dialog->out_root->running_action_count(), 2u);
    // From frame 45 to 90 at 60 frames a second: 0.75 s (the whole timeline would take 1.5 s).
    harness.advance(0.7);
    EXPECT_EQ(dialog->parent(), harness.scene());
    // Together with the 0.7 s before, 0.8 s have now passed, just beyond the 0.75 s of the closing
    // part.
    harness.advance(0.1);
    EXPECT_FALSE(plat::is_live(dialog));
    EXPECT_EQ(g->open_dialog_count, 0);
}

TEST_F(DialogPubTest, WithoutAnOutRootTheDialogGoesAtOnce) {
    TestDialog* dialog = open();
    // With no root there is no timeline to wait for, so closing must not leave the dialog hanging
    // in the scene.
    dialog->out_root = nullptr;
    dialog->of_close();
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(DialogPubTest, BackKeyPressesOnlyAnEnabledShownNamedButton) {
    struct Case {
        const char* what;
        const char* button;
        bool enabled, visible, handler, pressed;
    };
    const Case cases[] = {
        {"enabled and shown", "button_close", true, true, true, true},
        {"disabled", "button_close", false, true, true, false},
        {"hidden", "button_close", true, false, true, false},
        {"unnamed", "", true, true, true, false},
        {"not a button", "sprite_dialog_back", true, true, true, false},
        {"no handler", "button_close", true, true, false, false},
    };
    for (const Case& c : cases) {
        TestDialog* dialog = open();
        dialog->close_button()->set_enabled(c.enabled);
        dialog->close_button()->set_visible(c.visible);
        int presses = 0;
        DialogPub::BackHandler handler;
        // Without this assignment the handler stays an empty std::function, which the dialog must
        // not call. The comparison adds 1 only if the button handed over is the dialog's own close
        // button.
        if (c.handler) handler = [&](plat::Button* b) { presses += b == dialog->close_button(); };
        dialog->of_add_key_listener(c.button, handler);
        harness.back();
        harness.press_key(plat::key::kBackspace);
        // Back and Backspace count alike, hence 2 presses. The keys stay with the dialog even when
        // no button is pressed, so the node below sees nothing in all six cases.
        EXPECT_EQ(presses, c.pressed ? 2 : 0) << c.what;
        EXPECT_TRUE(below_keys.empty()) << c.what;
        // The handler refers to locals of this loop pass, so the dialog has to go before they do;
        // it would also take the keys meant for the next case.
        dialog->remove_from_parent(true);
    }
}

TEST_F(DialogPubTest, BackHandlerMayCloseTheDialog) {
    TestDialog* dialog = open();
    dialog->of_add_key_listener("button_close", [dialog](plat::Button*) { dialog->of_close(); });
    harness.back();
    // The second press arrives while the dialog is already closing, and the count must stay at 0.
    harness.back();
    EXPECT_EQ(g->open_dialog_count, 0);
    harness.advance(2);
    EXPECT_FALSE(plat::is_live(dialog));
}

TEST_F(DialogPubTest, OtherKeysPassThrough) {
    TestDialog* dialog = open();
    int presses = 0;
    dialog->of_add_key_listener("button_close", [&](plat::Button*) { ++presses; });
    harness.press_key(5);
    harness.press_key(8);
    EXPECT_EQ(presses, 0);
    // Codes that are not a back key reach the node below in the order they were pressed.
    EXPECT_EQ(below_keys, (std::vector<int>{5, 8}));
}

} // namespace
