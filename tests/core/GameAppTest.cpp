/*
 * Takes the application object through start, launch, background and foreground, and checks what
 * the stage, the audio and the running scene look like afterwards. Most cases launch into the home
 * scene first, and some then put a level or the map in its place. Scene changes are requested on
 * the stage and take effect when the pending scene is applied, so a test can also stop halfway
 * through a switch. The application object, the stage and the audio are reached through static
 * accessors, which is why state set by one step is visible to the next.
 */
#include "core/GameApp.h"

#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "menus/LayerHome.h"
#include "menus/LayerStageMap.h"
#include "platform/content/Audio.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/View.h"
#include "progress/PlayerProfile.h"
#include "scene/LayerGame.h"
#include "support/BoardViewTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using plat::Audio;
using plat::Stage;

class GameAppTest : public testsupport::BoardViewTest {
protected:
    void TearDown() override { GameApp::drop(); }

    // Goes through start_hook, so a call also replaces an application object that an earlier start
    // left behind. The pending scene is applied here so that callers find it running at once.
    GameApp* launch() {
        GameApp* app = GameApp::start_hook();
        EXPECT_TRUE(app->launch());
        Stage::get().apply_pending_scene();
        return app;
    }
    // Level 1 of the pack playing in the running scene, its music on.
    LayerGame* play_level() {
        EXPECT_TRUE(start_pack_level(1));
        Stage::get().replace_scene(LayerGame::createScene());
        Stage::get().apply_pending_scene();
        // The cast gives null when the layer is missing or of another type. The wait below then
        // fails its expectation and null is returned, so callers assert on the result before using
        // it.
        auto* level = dynamic_cast<LayerGame*>(harness.find("layer_game_current"));
        if (level) level->of_start();
        EXPECT_TRUE(harness.advance_until([level] { return level && level->can_pause(); }, 5));
        Audio::get().play_music("qvk_sound/music_game.mp3", true);
        return level;
    }
    // Counts on the level object itself, so a level freshly made by play_level does not inherit
    // the pauses of the one before.
    static std::size_t pauses(const LayerGame& level) {
        return level.calls.calls_of("do_pause").size();
    }
};

TEST_F(GameAppTest, LaunchSetsTheSurfaceTheFrameRateAndRunsTheHomeScene) {
    Stage& stage = Stage::get();
    // These three values differ from the ones expected below, so the checks pass only if launch
    // sets them itself: the interval goes from 1/30 to 1/60 and the time scale from 0.5 to 1.
    stage.set_projection(Stage::Projection::three_d);
    stage.set_frame_interval(1.0 / 30);
    stage.scheduler().set_time_scale(0.5f);
    launch();
    EXPECT_EQ(plat::View::context_attributes(), (plat::ContextAttributes{8, 8, 8, 8, 24, 8}));
    ASSERT_NE(stage.view(), nullptr);
    EXPECT_EQ(stage.view()->title(), "My Game");
    EXPECT_EQ(stage.projection(), Stage::Projection::two_d);
    EXPECT_DOUBLE_EQ(stage.frame_interval(), 1.0 / 60);
    EXPECT_EQ(stage.scheduler().time_scale(), 1.0f);
    ASSERT_NE(stage.running_scene(), nullptr);
    EXPECT_NE(dynamic_cast<LayerHome*>(stage.running_scene()->children().front()), nullptr);
}

TEST_F(GameAppTest, SpineSetIsOneCharacterFromOneToThree) {
    // A value counts only when it is exactly one character from 1 to 3. "12" gives 0, so neither
    // its first digit nor its number is taken, and an empty or absent setting gives 0 as well.
    const struct {
        const char* setting;
        int expected;
    } cases[] = {
        {"[use_which_spine]2[use_which_spine]", 2},  {"[use_which_spine]1[use_which_spine]", 1},
        {"[use_which_spine]3[use_which_spine]", 3},  {"[use_which_spine]4[use_which_spine]", 0},
        {"[use_which_spine]12[use_which_spine]", 0}, {"[use_which_spine]0[use_which_spine]", 0},
        {"[use_which_spine][use_which_spine]", 0},   {"[unlock_all]false[unlock_all]", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameApp::of_read_spine_set(c.setting), c.expected) << c.setting;
    // The setting has to be in place before launch, which is when it is read.
    asset("config/apple_setting", "[use_which_spine]2[use_which_spine]");
    launch();
    EXPECT_EQ(g->use_which_spine, 2);
}

TEST_F(GameAppTest, BackgroundStopsTheLoopAndTheMusicAndTheHomePageOnlyResumes) {
    launch();
    harness.advance(1);
    ASSERT_TRUE(Audio::get().is_music_playing()) << "the home page's menu music";
    harness.to_background();
    EXPECT_FALSE(Stage::get().is_loop_running());
    // Paused, not stopped: the same track can go on when the foreground returns.
    EXPECT_EQ(Audio::get().music_state(), Audio::MusicState::paused);
    harness.to_foreground();
    EXPECT_TRUE(Stage::get().is_loop_running());
    EXPECT_TRUE(Audio::get().is_music_playing());
    EXPECT_EQ(harness.find("csbnode_dialog_pause"), nullptr);
}

TEST_F(GameAppTest, ForegroundDuringALevelPausesItUnlessAVideoOrAGiftDropRuns) {
    const struct {
        const char* what;
        std::function<void(LayerGame&)> set;
        // The expected number of do_pause calls, 0 or 1, which also tells whether the pause dialog
        // is to be open.
        std::size_t pauses;
    } cases[] = {
        {"idle level", [](LayerGame&) {}, 1},
        {"rewarded video under way",
         [](LayerGame&) { g->player_profile->video_state = VideoState::playing; }, 0},
        {"gift drop pending",
         [](LayerGame& l) { l.board->once_per_turn[GameBoard::once_gift] = 1; }, 0},
    };
    launch();
    for (const auto& c : cases) {
        // The profile outlives the level, so without this reset the video of the second case would
        // still be playing in the third and hide whether the gift drop alone prevents the pause.
        // The gift mark needs no reset, as it sits on the board of a level that is replaced.
        g->player_profile->video_state = VideoState::none;
        LayerGame* level = play_level();
        ASSERT_NE(level, nullptr) << c.what;
        c.set(*level);
        harness.to_background();
        harness.to_foreground();
        EXPECT_EQ(pauses(*level), c.pauses) << c.what;
        EXPECT_EQ(harness.find("csbnode_dialog_pause") != nullptr, c.pauses == 1) << c.what;
        // Loop and music come back in all three cases, also under the open pause dialog.
        EXPECT_TRUE(Stage::get().is_loop_running()) << c.what;
        EXPECT_TRUE(Audio::get().is_music_playing()) << c.what;
    }
}

TEST_F(GameAppTest, ForegroundOnTheMapOnlyResumes) {
    launch();
    use_levels({board_level()});
    Stage::get().replace_scene(LayerStageMap::createScene());
    Stage::get().apply_pending_scene();
    ASSERT_NE(harness.find(LayerStageMap::kName), nullptr);
    harness.to_background();
    harness.to_foreground();
    EXPECT_TRUE(Stage::get().is_loop_running());
    EXPECT_EQ(Audio::get().music_path(), LayerStageMap::kMenuMusic);
    EXPECT_TRUE(Audio::get().is_music_playing());
    EXPECT_EQ(harness.find("csbnode_dialog_pause"), nullptr);
}

TEST_F(GameAppTest, WithMusicOffTheMusicStaysPaused) {
    launch();
    LayerGame* level = play_level();
    ASSERT_NE(level, nullptr);
    harness.to_background();
    // Switched off while in the background, after the music was already paused, so the flag must
    // be read on the way back and not remembered from before.
    g->music_on = false;
    harness.to_foreground();
    EXPECT_EQ(Audio::get().music_state(), Audio::MusicState::paused);
    EXPECT_EQ(pauses(*level), 1u) << "the level still pauses";
}

TEST_F(GameAppTest, ForegroundWithoutARunningSceneOrDuringASwitchOnlyResumes) {
    // Started but not launched, so the first round trip happens with no scene for the application
    // to look into.
    GameApp* app = GameApp::start_hook();
    harness.to_background();
    harness.to_foreground();
    EXPECT_TRUE(Stage::get().is_loop_running());
    launch();
    LayerGame* level = play_level();
    ASSERT_NE(level, nullptr);
    // Requested but not applied: the level is still the running scene and its pointer stays valid
    // for the check below.
    Stage::get().replace_scene(plat::Scene::create());
    // launch() ran start_hook again, so the pointer taken at the top no longer refers to the
    // current object.
    app = GameApp::kept();
    app->on_enter_foreground();
    EXPECT_EQ(pauses(*level), 0u) << "the level is on its way out";
}

TEST_F(GameAppTest, ASecondStartHookReplacesTheApplicationObject) {
    GameApp* first = GameApp::start_hook();
    EXPECT_EQ(plat::Application::instance(), first);
    GameApp* second = GameApp::start_hook();
    EXPECT_EQ(GameApp::kept(), second);
    EXPECT_EQ(plat::Application::instance(), second);
    harness.to_background(); // reaches the new object; the old one is gone
    EXPECT_FALSE(Stage::get().is_loop_running());
    // TearDown drops once more after this, so drop must also work when nothing is kept.
    GameApp::drop();
    EXPECT_EQ(plat::Application::instance(), nullptr);
    EXPECT_EQ(GameApp::kept(), nullptr);
}

} // namespace
