/*
 * Runs LevelAuthoring::of_test_big_home_map on an empty layer in the harness scene and checks the
 * nodes it puts under that parent. The fixture sets the screen size first, because the scroll
 * view's content size is expected to equal it. The tests differ in the assets they provide: the
 * package's own, none, or a bare layout without a picture.
 */
#include "level/LevelAuthoring.h"

#include "core/BrimoManager.h"
#include "level/LevelTestText.h"
#include "platform/content/ScrollView.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Layer.h"
#include "platform/runtime/Scene.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

class LevelAuthoringHomeMapTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        g->of_set_screen_metrics(1080, 2340);
        parent = plat::Layer::create();
        harness.scene()->add_child(parent);
    }
    std::vector<plat::Node*> gardens() const { return parent->find_all("layer_home_garden"); }

    plat::Node* parent = nullptr;
};

TEST_F(LevelAuthoringHomeMapTest, LaysTheGardenWithItsNineByNineTiles) {
    leveltext::use_package_assets();
    LevelAuthoring::of_test_big_home_map(parent);
    ASSERT_EQ(gardens().size(), 1u);
    plat::Node* garden = gardens()[0];
    EXPECT_EQ(garden->parent(), parent);
    EXPECT_EQ(garden->z_order(), 900);
    EXPECT_EQ(garden->position(), plat::Vec2(0, 0));
    auto* scroll = dynamic_cast<plat::ScrollView*>(garden->find("scrollview_main"));
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->content_size(), plat::Size(1080, 2340));
    const auto& tiles = scroll->inner_container()->children();
    ASSERT_EQ(tiles.size(), 81u);
    for (plat::Node* tile : tiles) {
        EXPECT_TRUE(dynamic_cast<plat::Sprite*>(tile));
        EXPECT_EQ(tile->z_order(), 1);
    }
    // Tiles run left to right with the top row first, so tile i sits at x = 500 + 1000 * (i % 9)
    // and y = 8500 - 1000 * (i / 9). Tile 9 opens the second row at (500, 7500).
    EXPECT_EQ(tiles[0]->position(), plat::Vec2(500, 8500));
    EXPECT_EQ(tiles[8]->position(), plat::Vec2(8500, 8500));
    EXPECT_EQ(tiles[9]->position(), plat::Vec2(500, 7500));
    EXPECT_EQ(tiles[80]->position(), plat::Vec2(8500, 500));
}

TEST_F(LevelAuthoringHomeMapTest, EachCallAddsAnotherCopyAboveTheFirst) {
    leveltext::use_package_assets();
    LevelAuthoring::of_test_big_home_map(parent);
    LevelAuthoring::of_test_big_home_map(parent);
    ASSERT_EQ(gardens().size(), 2u);
    EXPECT_NE(gardens()[0], gardens()[1]);
    EXPECT_EQ(parent->children().back(), gardens()[1]);
}

// No assets are set up here, so the layout cannot be found. The null parent has no result to
// compare; the call only has to return.
TEST_F(LevelAuthoringHomeMapTest, AMissingLayoutAddsNothing) {
    LevelAuthoring::of_test_big_home_map(parent);
    EXPECT_EQ(parent->child_count(), 0u);
    LevelAuthoring::of_test_big_home_map(nullptr);
}

TEST_F(LevelAuthoringHomeMapTest, WithoutItsPictureTheGardenStandsWithoutTiles) {
    // Only the layout is provided, so the garden and its scroll view appear while the tile count
    // stays zero.
    asset("home_test_map_big/layer_home_garden.csb",
          R"({"root": {"type": "Layer", "name": "layer_home_garden", "children": [
                {"type": "ScrollView", "name": "scrollview_main"}]}})");
    LevelAuthoring::of_test_big_home_map(parent);
    ASSERT_EQ(gardens().size(), 1u);
    auto* scroll = dynamic_cast<plat::ScrollView*>(gardens()[0]->find("scrollview_main"));
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->inner_container()->child_count(), 0u);
}

} // namespace
