/*
 * Follows the loading scene from its intro to the moment another scene replaces it. The intro ends
 * with the choice of the next scene, which the loading scene holds while an outro timeline plays;
 * at frame 77 it passes to the stage, which switches one step later. Progress and levels therefore
 * have to be set before open(), as they decide between level 1 and the map.
 */
#include "menus/LoadingScene.h"

#include "core/BrimoManager.h"
#include "menus/LayerStageMap.h"
#include "platform/content/Audio.h"
#include "platform/content/Timeline.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "scene/LayerGame.h"
#include "support/BoardViewTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using plat::Stage;

class LoadingSceneTest : public testsupport::BoardViewTest {
protected:
    LoadingScene* open() {
        LoadingScene* scene = LoadingScene::create();
        Stage::get().run_with_scene(scene);
        Stage::get().apply_pending_scene();
        return scene;
    }
    // Runs the intro; the scene then holds where the player goes.
    plat::Scene* chosen(LoadingScene* loading) {
        // The poll ends as soon as next_scene() is not null, or after one second. A fatal
        // assertion cannot be used in a function that returns a value, so a timeout is recorded as
        // a failure and the caller gets null, which it has to check.
        EXPECT_TRUE(harness.advance_until([loading] { return loading->next_scene(); }, 1));
        return loading->next_scene();
    }
};

TEST_F(LoadingSceneTest, ANewPlayerGoesToLevelOne) {
    LoadingScene* loading = open();
    plat::Scene* next = chosen(loading);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(dynamic_cast<LayerGame*>(next->child_by_name("layer_game_current")), nullptr);
    EXPECT_EQ(g->current_level, 1);
    // Choosing and switching are separate steps: the level scene already exists here, but the
    // loading scene keeps running until its outro is over.
    EXPECT_EQ(Stage::get().running_scene(), loading) << "replaced at the outro's end";
    ASSERT_TRUE(harness.advance_until(
        [] { return Stage::get().running_scene()->child_by_name("layer_game_current"); }, 2));
}

TEST_F(LoadingSceneTest, APlayerWithLevelOnePassedGoesToTheMap) {
    // Level 1 has two stars in this record, so it counts as passed and the map is chosen instead
    // of level 1.
    save("_qqq_vvv_kkk_ccc_ddd_0683001", "1,true,2,1500,0,false\n2,true,0,0,0,false\n");
    plat::Scene* next = chosen(open());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->child_by_name(LayerStageMap::kName), nullptr);
}

TEST_F(LoadingSceneTest, TheSceneChangesAtFrame77AndNotBefore) {
    LoadingScene* loading = open();
    ASSERT_NE(chosen(loading), nullptr);
    auto* outro = dynamic_cast<plat::Timeline*>(
        loading->child_by_name(LoadingScene::kLayoutName)->action_by_tag(LoadingScene::kOutroTag));
    ASSERT_NE(outro, nullptr);
    ASSERT_TRUE(harness.advance_until([outro] { return outro->current_frame() >= 76; }, 2));
    // The wait above accepts 76 or more; the exact match shows that no frame was skipped, so the
    // single step below lands on 77.
    EXPECT_EQ(outro->current_frame(), 76);
    EXPECT_FALSE(Stage::get().is_switch_pending());
    harness.step();
    EXPECT_TRUE(Stage::get().is_switch_pending()) << "frame 77";
    EXPECT_EQ(loading->next_scene(), nullptr) << "handed to the stage";
    // The previous step left the switch pending, and this one carries it out.
    harness.step();
    EXPECT_NE(Stage::get().running_scene(), loading);
}

TEST_F(LoadingSceneTest, EachHelpPictureCanBeDrawnAndExactlyOneShows) {
    std::set<int> drawn;
    // Tries seeds until the five pictures have been drawn, and gives up after 40 so that a picture
    // that never comes fails the test instead of hanging it.
    for (unsigned seed = 1; seed <= 40 && drawn.size() < 5; ++seed) {
        // The seed has to be set before open(), because the picture is drawn while the scene is
        // set up.
        plat::Random::seed(seed);
        LoadingScene* loading = open();
        drawn.insert(loading->help_picture());
        int shown = 0;
        for (int n = 0; n < LoadingScene::kPictures; ++n) {
            plat::Node* picture = loading->find("spr_loading_help" + std::to_string(n));
            ASSERT_NE(picture, nullptr);
            shown += picture->is_visible();
            EXPECT_EQ(picture->is_visible(), n == loading->help_picture()) << n;
        }
        EXPECT_EQ(shown, 1) << "seed " << seed;
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(LoadingSceneTest, ALevelOneThatCannotStartLeadsToTheMap) {
    // With no saved progress the scene would start level 1, but the set's single level has an
    // unplayable text. The map takes its place and the failure goes out as a tracking call.
    use_levels({"too short"});
    plat::Scene* next = chosen(open());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->child_by_name(LayerStageMap::kName), nullptr);
    const auto calls = plat::ScriptedJavaBridge::get().calls_of("of_satcic_ostrel_track");
    ASSERT_FALSE(calls.empty());
    EXPECT_THAT(std::get<std::string>(calls.back().args.at(0)),
                ::testing::HasSubstr("error_info=loading: level 1 cannot start"));
}

TEST_F(LoadingSceneTest, ItPlaysItsSoundAndCentresTheHelpLayout) {
    LoadingScene* loading = open();
    plat::Node* layout = loading->child_by_name(LoadingScene::kLayoutName);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->z_order(), LoadingScene::kLayoutZ);
    // The centre of an area 1080 wide and 1920 high.
    EXPECT_EQ(layout->position_x(), 540);
    EXPECT_EQ(layout->position_y(), 960);
    EXPECT_EQ(plat::Audio::get().effects_played().back(), LoadingScene::kOpenSound);
}

} // namespace
