/*
 * Checks the manager's content steps: preloading skeletons and sprite sheets, choosing a skeleton
 * by level and playing sounds. The package's own assets are the base, and single files are
 * replaced to force a failure. The frame cache and the audio player are shared singletons, so the
 * results are read from them and not from the manager.
 */
#include "core/BrimoManager.h"
#include "level/LevelTestText.h"
#include "platform/content/Audio.h"
#include "platform/content/SkeletonData.h"
#include "platform/content/SpriteFrameCache.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GameTest;

class BrimoManagerContentTest : public GameTest {
protected:
    void SetUp() override { leveltext::use_package_assets(); }
};

TEST_F(BrimoManagerContentTest, RoleUnderIceByLevelParityAndNullWhileEmpty) {
    EXPECT_EQ(g->getRoleUnderIce(1), nullptr);
    g->of_preload_skeletons();
    ASSERT_NE(g->role_under_ice_1, nullptr);
    ASSERT_NE(g->role_under_ice_2, nullptr);
    EXPECT_NE(g->role_under_ice_1, g->role_under_ice_2);
    for (std::int64_t level : {1, 3, 99})
        EXPECT_EQ(g->getRoleUnderIce(level), g->role_under_ice_1) << level;
    for (std::int64_t level : {2, 4, 100})
        EXPECT_EQ(g->getRoleUnderIce(level), g->role_under_ice_2) << level;
    // Emptying one slot shows that even levels get null and do not fall back to the skeleton for
    // odd levels.
    g->role_under_ice_2 = nullptr;
    EXPECT_EQ(g->getRoleUnderIce(2), nullptr);
}

TEST_F(BrimoManagerContentTest, SkeletonStepFillsTheSlotsWhoseFilesLoad) {
    // One broken file must cost just its own slot: the bird stays null while the other skeletons
    // still load.
    asset("spine/bird.skel", "{ not a skeleton");
    g->of_preload_skeletons();
    EXPECT_EQ(g->symbol_skeletons->of_path(), "spine/spine_symbol.json");
    EXPECT_EQ(g->symbol_skeletons->of_atlas(), "spine/spine_symbol.atlas");
    for (const auto* slot : {&g->butterfly_tool_skeleton, &g->rocket_tool_skeleton,
                             &g->same_tool_skeleton, &g->duck_skeleton})
        EXPECT_NE(*slot, nullptr);
    EXPECT_EQ(g->rocket_tool_skeleton->of_path(), "spine/tool/line/spine_tool_rocket.skel");
    EXPECT_TRUE(g->same_tool_skeleton->has_animation("act_trigger"));
    EXPECT_EQ(g->bird_skeleton, nullptr);
    EXPECT_NE(g->snowman_skeleton, nullptr);
    EXPECT_EQ(g->map_back_skeletons.size(), 8u);
    // Key 2 is absent from the map, not present with a null value.
    EXPECT_EQ(g->map_back_skeletons.count(2), 0u);
}

TEST_F(BrimoManagerContentTest, SheetStepLoadsEveryPreloadedSheet) {
    g->of_preload_sheets();
    auto& frames = plat::SpriteFrameCache::get();
    EXPECT_TRUE(frames.has("sample_white_32.png"));
    EXPECT_TRUE(frames.has("batch_back_128.png"));
    EXPECT_TRUE(frames.has("effect_white_128.png"));

    // Without the reset, the frames of the first pass would still be counted. The new list names a
    // sound and no sheet, so nothing may load.
    frames.reset();
    asset("config/preload.plist",
          R"(<plist version="1.0"><dict><key>sound</key><string>a.mp3</string></dict></plist>)");
    g->of_preload_sheets();
    EXPECT_EQ(frames.count(), 0u);
}

TEST_F(BrimoManagerContentTest, SoundPlaysOnlyWithTheSwitchOn) {
    g->play_sound("qvk_sound/sound_button_clicked.mp3");
    // The switch is read at the time of the call, so the second sound never reaches the player.
    g->sound_on = false;
    g->play_sound("qvk_sound/sound_switch.mp3");
    EXPECT_EQ(plat::Audio::get().effects_played(),
              std::vector<std::string>{"qvk_sound/sound_button_clicked.mp3"});
}

} // namespace
