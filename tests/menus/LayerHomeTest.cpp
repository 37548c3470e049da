/*
 * Runs the home page from its preload to its buttons and checks what each stage leaves in the
 * manager, the audio and the scene. Building the page does the first preload step, and each later
 * frame does one more: sounds and pictures, then the skeletons, then the play button. Tests must
 * therefore write the preload list, layouts and saved files before open(). Several save the
 * privacy marker first, because otherwise a first start opens the privacy notice over the page.
 */
#include "menus/LayerHome.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PUI.h"
#include "menus/DialogExitGame.h"
#include "menus/DialogPrivacyPolicy.h"
#include "menus/LoadingScene.h"
#include "platform/content/Audio.h"
#include "platform/content/Button.h"
#include "platform/content/LoadingBar.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "progress/TaskRewardBook.h"
#include "support/MenuTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using plat::testkit::click;

class LayerHomeTest : public testsupport::MenuTest {
protected:
    // The preload list with these two texts; a key whose text is null is left out.
    void use_preload(const char* sounds, const char* pictures) const {
        // Null and "" differ: null leaves the key out of the file, "" writes the key with an empty
        // text. The page must treat both as an empty list.
        std::string dict;
        if (sounds) dict += std::string("<key>sound</key><string>") + sounds + "</string>";
        if (pictures) dict += std::string("<key>pic</key><string>") + pictures + "</string>";
        asset("config/preload.plist", "<plist version=\"1.0\"><dict>" + dict + "</dict></plist>");
    }
    // The home scene run as the first scene.
    LayerHome* open() {
        // run_with_scene leaves the scene pending, and apply_pending_scene makes it the running
        // one. On return the first preload step is done, so the tests count their frames from
        // there. The page must be the scene's first child for the cast to find it.
        plat::Stage::get().run_with_scene(LayerHome::createScene());
        plat::Stage::get().apply_pending_scene();
        return dynamic_cast<LayerHome*>(harness.scene()->children().front());
    }
    float bar() const {
        auto* node = dynamic_cast<plat::LoadingBar*>(harness.find("loadingbar_percent"));
        // -1 lies outside the bar's range, so a missing bar cannot pass for one at 0.
        return node ? node->percent() : -1;
    }
    // Runs frames until the page is ready (its play button shown).
    void until_ready() {
        // A failed ASSERT returns from this helper only, so after a timeout the test itself goes
        // on, with the failure recorded.
        ASSERT_TRUE(harness.advance_until([this] { return harness.shown("button_play"); }, 2));
    }
    std::size_t exit_dialogs() const {
        return harness.find_all(DialogExitGame::kLayoutName).size();
    }
};

TEST_F(LayerHomeTest, AnEmptyListLoadsTheSkeletonsAtOnceAndShowsPlayOneStepLater) {
    use_preload("", nullptr);
    open();
    EXPECT_NE(g->bird_skeleton, nullptr) << "the skeleton step is the first";
    // With nothing to load there is no share to work out, so the bar is left alone.
    EXPECT_EQ(bar(), 0) << "untouched";
    EXPECT_FALSE(harness.shown("button_play"));
    EXPECT_FALSE(harness.shown("button_policy_homepage"));
    harness.step(); // 0.01 s at 1/60 s a frame
    EXPECT_TRUE(harness.shown("button_play"));
    EXPECT_TRUE(harness.shown("button_policy_homepage"));
    EXPECT_FALSE(harness.shown("sprite_loading_frame"));
    EXPECT_EQ(plat::Audio::get().music_path(), LayerHome::kMenuMusic);
    EXPECT_TRUE(plat::Audio::get().is_music_looping());
    ASSERT_NE(g->stage_list, nullptr);
}

TEST_F(LayerHomeTest, TheBarShowsTheShareDoneBeforeEachStep) {
    use_preload("sound_a.mp3\nsound_b.mp3\nsound_c.mp3", "pic/sheet_sample");
    LayerHome* home = open();
    // Four items, three sounds and a picture, are worth 25 each. open() sets 0 and loads the
    // first; the next three frames show 25, 50 and 75, each before loading its item; the fourth
    // shows 100 with all of them loaded. Play needs one frame more.
    std::vector<float> shown = {bar()};
    for (int step = 0; step < 4; ++step) {
        harness.step();
        shown.push_back(bar());
    }
    EXPECT_EQ(shown, (std::vector<float>{0, 25, 50, 75, 100}));
    EXPECT_EQ(home->sound_total, 3);
    EXPECT_EQ(home->picture_total, 1);
    EXPECT_TRUE(plat::Audio::get().is_preloaded("qvk_sound/sound_c.mp3"));
    EXPECT_TRUE(plat::SpriteFrameCache::get().has("sample_white_32.png"));
    EXPECT_FALSE(harness.shown("button_play"));
    harness.step();
    EXPECT_TRUE(harness.shown("button_play"));
}

TEST_F(LayerHomeTest, BlanksAreDroppedAndAMissingKeyIsAnEmptyList) {
    // Blanks go from inside a line as well, so "a b" becomes "ab"; lines left empty are dropped.
    // That leaves two sounds, "ab" and "c.mp3".
    use_preload("a b\n \t \n\nc.mp3\n", nullptr);
    LayerHome* home = open();
    EXPECT_EQ(home->sound_total, 2);
    EXPECT_EQ(home->picture_total, 0);
    // open() has loaded the first sound only; the second needs the next frame.
    EXPECT_TRUE(plat::Audio::get().is_preloaded("qvk_sound/ab"));
    harness.step();
    EXPECT_TRUE(plat::Audio::get().is_preloaded("qvk_sound/c.mp3"));
}

TEST_F(LayerHomeTest, SkeletonRowsLandInTheirSlotsAndAMissingFileLeavesItsSlotEmpty) {
    use_preload("", "");
    // The file is there but cannot be parsed. Its slot must stay null while the other skeletons
    // still load, so users of a slot have to allow for null.
    asset("spine/snowman.skel", "{ not a skeleton");
    open();
    EXPECT_NE(g->symbol_skeletons, nullptr);
    EXPECT_NE(g->bird_skeleton, nullptr);
    EXPECT_NE(g->duck_skeleton, nullptr);
    EXPECT_NE(g->rocket_tool_skeleton, nullptr);
    EXPECT_EQ(g->snowman_skeleton, nullptr) << "a snowman file that does not load";
    std::vector<int> keys;
    for (const auto& entry : g->map_back_skeletons)
        keys.push_back(entry.first);
    // Numbers 2 and 8 have no entry at all, so code that looks up a map background must expect
    // gaps in the keys.
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 9}));
}

TEST_F(LayerHomeTest, TheLogoPlaysItsOpeningThenLoops) {
    open();
    plat::Node* holder = harness.find("node_logo_spine");
    ASSERT_NE(holder, nullptr);
    // The two waits lie on either side of the 0.2 s delay: nothing at 0.1 s, the logo at 0.3 s.
    harness.advance(0.1);
    EXPECT_TRUE(holder->children().empty()) << "0.2 s after the layer is built";
    harness.advance(0.2);
    ASSERT_EQ(holder->children().size(), 1u);
    auto* logo = dynamic_cast<plat::SkeletonNode*>(holder->children().front());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->scale_x(), 0.8f);
    EXPECT_EQ(logo->current_animation(), "act_home");
    EXPECT_FALSE(logo->is_looping());
    // Long enough for the opening, which plays once, to end and hand over to the looping
    // animation.
    harness.advance(2);
    EXPECT_EQ(logo->current_animation(), "act_home_loop");
    EXPECT_TRUE(logo->is_looping());
}

TEST_F(LayerHomeTest, WithoutTheLogoHolderNothingHappens) {
    // This layout has the bar, frame and buttons of the page but no node_logo_spine.
    asset(LayerHome::kLayoutFile, R"({"root": {"type": "Layer", "children": [
        {"type": "LoadingBar", "name": "loadingbar_percent"},
        {"type": "Sprite", "name": "sprite_loading_frame"},
        {"type": "Button", "name": "button_play"},
        {"type": "Button", "name": "button_policy_homepage"},
        {"type": "Button", "name": "button_set_unlock_count_30"}]}})");
    LayerHome* home = open();
    // Passes the logo's delay, so its timed start has already run without a holder; the direct
    // call below tries the same again.
    harness.advance(1);
    home->init_logo();
    EXPECT_TRUE(harness.shown("button_play"));
    EXPECT_EQ(harness.dump().find("SkeletonNode"), std::string::npos) << harness.dump();
}

#ifdef M3_DEVELOPER_SWITCHES
TEST_F(LayerHomeTest, TheThirtiethTapSetsBothSwitchesOnce) {
    LayerHome* home = open();
    until_ready();
    for (int tap = 1; tap <= 29; ++tap)
        ASSERT_TRUE(click(harness, "button_set_unlock_count_30"));
    EXPECT_FALSE(g->unlock_all_debug || g->test_win_button) << "29 taps";
    ASSERT_TRUE(click(harness, "button_set_unlock_count_30"));
    EXPECT_TRUE(g->unlock_all_debug && g->test_win_button) << "the 30th tap";
    // Clears the switches so that a second setting would show. They are set at exactly the 30th
    // tap, not from it onward: taps 31 to 60 still raise the counter but leave both switches off.
    g->unlock_all_debug = g->test_win_button = false;
    for (int tap = 31; tap <= 60; ++tap)
        ASSERT_TRUE(click(harness, "button_set_unlock_count_30"));
    EXPECT_FALSE(g->unlock_all_debug || g->test_win_button) << "taps after the 30th";
    EXPECT_EQ(home->tap_count, 60);
}
#endif

TEST_F(LayerHomeTest, TheBackKeyOpensOneExitDialogOnceThePageIsReady) {
    save(DialogPrivacyPolicy::kShownFile, "true");
    open();
    // While the preload runs the page ignores the key; the same key opens the dialog once play is
    // shown.
    harness.back();
    EXPECT_EQ(exit_dialogs(), 0u) << "still loading";
    until_ready();
    harness.back();
    EXPECT_EQ(exit_dialogs(), 1u);
    EXPECT_EQ(plat::Audio::get().effects_played().back(), PUI::kButtonClickSound);
}

TEST_F(LayerHomeTest, TheHomePageIgnoresTheBackKeyWhileTheExitDialogIsOpen) {
    save(DialogPrivacyPolicy::kShownFile, "true");
    LayerHome* home = open();
    until_ready();
    DialogExitGame::make(home, 999, nullptr);
    plat::KeyEvent event(plat::key::kBack);
    // Calls the page's own handler, so the page itself must notice the open dialog and not add a
    // second one.
    home->onKey(plat::key::kBack, event);
    EXPECT_EQ(exit_dialogs(), 1u);
}

TEST_F(LayerHomeTest, ThePrivacyNoticeOpensOnAFirstStartAndAfterOneWonLevel) {
    const struct {
        const char* what;
        const char* wins; // the task book's win counter, null for none
        bool marker;
        bool opens;
    } cases[] = {
        {"first start", nullptr, false, true},
        {"one level won", "1", false, true},
        {"two levels won", "2", false, false},
        {"shown before", nullptr, true, false},
    };
    for (const auto& c : cases) {
        // Both files and the global manager are reset for each case, or the marker written by an
        // earlier notice would keep the later ones shut. The case's own files are written after
        // the rebuild and still decide the result, so they must be read later than that.
        std::filesystem::remove(dir_path() + TaskRewardBook::kWinCountFile);
        std::filesystem::remove(dir_path() + DialogPrivacyPolicy::kShownFile);
        BrimoManager::of_rebuild_global();
        if (c.wins) save(TaskRewardBook::kWinCountFile, c.wins);
        if (c.marker) save(DialogPrivacyPolicy::kShownFile, "true");
        open();
        EXPECT_EQ(harness.find("dialog_privacy_policy") != nullptr, c.opens) << c.what;
        // Opening the notice writes the marker. The file may be empty only if the notice stayed
        // shut and the case saved no marker, as with two levels won.
        EXPECT_EQ(saved(DialogPrivacyPolicy::kShownFile).empty(), !c.opens && !c.marker) << c.what;
    }
}

TEST_F(LayerHomeTest, PlayTappedTwiceOpensOneLoadingScene) {
    save(DialogPrivacyPolicy::kShownFile, "true");
    LayerHome* home = open();
    until_ready();
    auto* play = dynamic_cast<plat::Button*>(harness.find("button_play"));
    ASSERT_TRUE(click(harness, play));
    EXPECT_FALSE(play->is_enabled());
    // A disabled button takes no clicks, so these direct calls check that the page itself ignores
    // a repeated play, with the button or with null.
    home->on_play(play);
    home->on_play(nullptr);
    harness.step();
    auto* loading = dynamic_cast<LoadingScene*>(plat::Stage::get().running_scene());
    ASSERT_NE(loading, nullptr);
    // A second loading scene, had one been queued, would take over in this frame; the running
    // scene must still be the same object.
    harness.step();
    EXPECT_EQ(plat::Stage::get().running_scene(), loading);
}

TEST_F(LayerHomeTest, PolicyShowsThePolicyOnTheJavaSide) {
    save(DialogPrivacyPolicy::kShownFile, "true");
    open();
    until_ready();
    ASSERT_TRUE(click(harness, "button_policy_homepage"));
    // One tap must give exactly one call by this name.
    EXPECT_EQ(java_calls("of_policy_show"), 1u);
    EXPECT_EQ(g->tracker->page, "home");
}

} // namespace
