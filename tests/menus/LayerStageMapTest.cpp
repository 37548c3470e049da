/*
 * Runs the level map as a real scene and checks it through its node tree, the shared manager `g`
 * and saved data. Tests that show the map put a level set and a progress record in place first,
 * because the buttons take their pictures from them while the map is built. From there clicks, the
 * back key and clock steps go through the harness, and the outcome is a dialog, a changed profile
 * or a new scene. The closing test needs no map: it builds the info panel alone and feeds it
 * dialog reports.
 */
#include "menus/LayerStageMap.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "level/StageLevelList.h"
#include "menus/DialogBuyCoin.h"
#include "menus/DialogExitGame.h"
#include "menus/DialogSelectMagic.h"
#include "menus/PanelPubInfo.h"
#include "platform/content/Audio.h"
#include "platform/content/Sprite.h"
#include "platform/content/Text.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "progress/PlayerProfile.h"
#include "progress/TaskRewardBook.h"
#include "scene/DialogAction.h"
#include "support/BoardViewTest.h"
#include "support/MenuTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::Stage;
using plat::testkit::click;

// The first node of that class under the root, depth first.
template <class T> T* find_kind(plat::Node* root) {
    // The root is tested before its children, so a root of the wanted class is returned itself. It
    // must not be null: the cast would accept null, but the loop after it reads the root's
    // children.
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (plat::Node* child : root->children())
        if (T* found = find_kind<T>(child)) return found;
    return nullptr;
}

class LayerStageMapTest : public testsupport::BoardViewTest {
protected:
    // A level set of `count` playable levels; level 1 passed with three stars, level 2 opened.
    void use_level_set(int count, const std::string& second = board_level()) {
        // Levels count from 1 and the vector from 0, so index 1 is level 2, the one a test may
        // swap for an unplayable text. The size check keeps a set of one level from being written
        // past its end.
        std::vector<std::string> texts(static_cast<std::size_t>(count), board_level());
        if (count > 1) texts[1] = second;
        // Rows exist for levels 1 and 2 alone. The third field is the star count: 3 gives
        // level_star3.png and 0 gives level_star0.png, while a level without a row, such as 3,
        // shows level_locked.png.
        save("_qqq_vvv_kkk_ccc_ddd_0683001", "1,true,3,1500,0,false\n2,true,0,0,0,false\n");
        use_levels(texts);
    }
    LayerStageMap* open() {
        Stage::get().run_with_scene(LayerStageMap::createScene());
        // Applies the switch at once instead of waiting for a frame, so the layer can be looked up
        // before any time has passed.
        Stage::get().apply_pending_scene();
        return dynamic_cast<LayerStageMap*>(harness.find(LayerStageMap::kName));
    }
    std::string picture(int number) const {
        plat::Node* button = harness.find(LayerStageMap::of_button_name(number));
        // A missing button, a missing star or a node of another class ends as "(none)", so a wrong
        // tree shows up as a failed comparison and not as a crash.
        auto* star = button ? dynamic_cast<plat::Sprite*>(button->find(LayerStageMap::kStarPicture))
                            : nullptr;
        return star ? star->picture_name() : "(none)";
    }
    std::string text(const std::string& name) const {
        auto* label = dynamic_cast<plat::Text*>(harness.find(name));
        return label ? label->text() : "(none)";
    }
    DialogSelectMagic* start_dialog() const {
        // Null means that no start dialog is open, which the tests use as proof that a click had
        // no effect.
        return find_kind<DialogSelectMagic>(Stage::get().running_scene());
    }
};

TEST_F(LayerStageMapTest, OneButtonPerLevelWithItsNumberAndItsPicture) {
    use_level_set(120);
    open();
    int buttons = 0;
    // Asks for one number beyond the set, so a surplus button 121 beside the other 120 would bring
    // the sum to 121.
    for (int number = 1; number <= 121; ++number)
        buttons += harness.find(LayerStageMap::of_button_name(number)) != nullptr;
    EXPECT_EQ(buttons, 120);
    EXPECT_EQ(picture(1), "level_star3.png");
    EXPECT_EQ(picture(2), "level_star0.png");
    EXPECT_EQ(picture(3), "level_locked.png");
    EXPECT_EQ(picture(120), "level_locked.png");
    plat::Node* button = harness.find("button_level_57");
    ASSERT_NE(button, nullptr);
    auto* number = dynamic_cast<plat::Text*>(button->find(LayerStageMap::kNumberLabel));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "57");
}

TEST_F(LayerStageMapTest, LevelsWithASuccessBoxCarryAMark) {
    use_level_set(5);
    g->task_book->of_load();
    // The expected marks come from the book and not from a list written here, so the loop follows
    // the table. The check on level 3 makes sure that at least one mark has to be visible.
    const RewardTaskMap boxes = g->task_book->of_get_succ_box_data();
    ASSERT_TRUE(boxes.count(3)) << "the package's table has a box at level 3";
    open();
    for (int number = 1; number <= 5; ++number) {
        plat::Node* mark =
            harness.find(LayerStageMap::of_button_name(number))->find(LayerStageMap::kBoxMark);
        // A level without a box still has the mark node; what differs is its visibility.
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->is_visible(), boxes.count(number) != 0) << number;
    }
}

TEST_F(LayerStageMapTest, BuildingItAppliesThePackageSettingsPlaysTheMenuMusicAndSetsThePage) {
    use_level_set(3);
#ifdef M3_DEVELOPER_SWITCHES
    // Has to be set before open(), since the map applies it while it is built. Level 3 has no
    // saved row, so it would otherwise show the locked picture.
    g->unlock_all_debug = true;
#endif
    g->music_on = true;
    open();
    EXPECT_EQ(g->tracker->page, "longmap");
    EXPECT_EQ(plat::Audio::get().music_path(), LayerStageMap::kMenuMusic);
#ifdef M3_DEVELOPER_SWITCHES
    EXPECT_EQ(picture(3), "level_star0.png") << "every level opened";
#endif
}

TEST_F(LayerStageMapTest, ALockedLevelDoesNothing) {
    use_level_set(3);
    LayerStageMap* map = open();
    // Kept for comparison, because choosing a level that can be played changes current_level.
    const int level = g->current_level;
    ASSERT_TRUE(click(harness, "button_level_3"));
    // Neither -1 nor 99 has a button in a set of three levels, so the handler is called directly
    // to cover numbers outside the range.
    map->on_level(-1);
    map->on_level(99);
    EXPECT_EQ(start_dialog(), nullptr);
    EXPECT_EQ(g->current_level, level);
}

TEST_F(LayerStageMapTest, ALevelThatCannotStartOpensNothing) {
    // Level 2 is opened in the saved progress, so the click gets past the lock and is stopped by
    // the level text instead.
    use_level_set(3, "too short");
    open();
    ASSERT_TRUE(click(harness, "button_level_2"));
    EXPECT_EQ(start_dialog(), nullptr);
}

TEST_F(LayerStageMapTest, AnOpenedLevelStartsThroughTheLevelStartDialog) {
    use_level_set(3);
    LayerStageMap* map = open();
    ASSERT_TRUE(click(harness, "button_level_2"));
    EXPECT_EQ(g->current_level, 2);
    DialogSelectMagic* dialog = start_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->listener, map);
    map->doDialogAction(dialog, DialogAction::close_start_dialog);
    EXPECT_TRUE(dialog->is_closing());
    // A closing dialog stays in the tree for a while. Time has to pass before the search comes
    // back empty, and before level 1 is clicked, or start_dialog() could return the old dialog.
    harness.advance(2);
    EXPECT_EQ(start_dialog(), nullptr);

    ASSERT_TRUE(click(harness, "button_level_1"));
    dialog = start_dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(click(harness, dynamic_cast<plat::Widget*>(dialog->find("button_play"))));
    // Checked before the step: the level layer is built, and takes the hand-over, during the
    // click, while the running scene is replaced in the next frame.
    EXPECT_EQ(g->hand_over, "") << "the level layer took the map's hand-over";
    harness.step();
    ASSERT_NE(harness.find("layer_game_current"), nullptr);
    EXPECT_EQ(harness.find(LayerStageMap::kName), nullptr);
}

TEST_F(LayerStageMapTest, TheBackKeyAsksWhetherToLeave) {
    use_level_set(2);
    open();
    harness.back();
    EXPECT_NE(harness.find(DialogExitGame::kLayoutName), nullptr);
}

TEST_F(LayerStageMapTest, TheInfoPanelFollowsCoinsAndLivesWithinAFifthOfASecond) {
    use_level_set(2);
    LayerStageMap* map = open();
    ASSERT_NE(map->info_panel, nullptr);
    PlayerProfile& profile = *g->player_profile;
    EXPECT_EQ(text("label_info_coin"), std::to_string(profile.money1));
    profile.money1 = 777;
    profile.lives = 3;
    // Starting the life countdown at the present second leaves its full length to run, which is
    // the 15:00 expected below.
    profile.life_base_time = Stage::get().clock().whole_seconds();
    // The fields are written without telling the panel, so the labels can change only through the
    // panel's own regular refresh.
    harness.advance(0.2);
    EXPECT_EQ(text("label_info_coin"), "777");
    EXPECT_EQ(text("label_info_life"), "3");
    EXPECT_EQ(text("label_info_life_time"), profile.of_get_life_second_string(g->language));
    EXPECT_EQ(text("label_info_life_time"), "15:00");
}

TEST_F(LayerStageMapTest, TheShopButtonCountsSavesAndOpensTheCoinShop) {
    use_level_set(2);
    open();
    ASSERT_TRUE(click(harness, "button_info_shop"));
    EXPECT_EQ(g->player_profile->shop_open_count, 1);
    // A second profile filled from storage shows that the count was saved and not just raised in
    // memory.
    PlayerProfile reloaded;
    reloaded.of_load();
    EXPECT_EQ(reloaded.shop_open_count, 1);
    EXPECT_NE(find_kind<DialogBuyCoin>(Stage::get().running_scene()), nullptr);
}

TEST_F(LayerStageMapTest, TheInfoPanelPassesTheAwardsEndOn) {
    testsupport::RecordingListener listener;
    PanelPubInfo* panel = PanelPubInfo::make(harness.scene(), 10, &listener);
    ASSERT_NE(panel, nullptr);
    // Two reports go in and one comes out. As the recorded one is award_closed, shop_closed must
    // have stopped at the panel.
    panel->doDialogAction(nullptr, DialogAction::shop_closed);
    panel->doDialogAction(nullptr, DialogAction::award_closed);
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0].second, DialogAction::award_closed);
}

} // namespace
