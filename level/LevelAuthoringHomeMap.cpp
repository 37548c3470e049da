/*
 * Builds the test map in a single call: it attaches the loaded layout to the parent, finds the
 * scroll view inside it and fills that with picture tiles. A step that finds nothing ends the
 * call, and what was attached before it stays.
 */
#include "level/LevelAuthoring.h"

#include "core/BrimoManager.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/ScrollView.h"
#include "platform/content/Sprite.h"

namespace {

constexpr const char* kGardenLayout = "home_test_map_big/layer_home_garden.csb";
constexpr const char* kGardenPicture = "home_test_map_big/home_background__01.png";
constexpr int kLayoutZ = 900;
constexpr int kTileZ = 1;
constexpr int kTilesPerSide = 9;
constexpr float kTileStep = 1000;
constexpr float kFirstTileX = 500;
constexpr float kFirstTileY = 8500; // the top row; later rows go down

} // namespace

void LevelAuthoring::of_test_big_home_map(plat::Node* parent) {
    if (!parent) return;
    plat::Node* garden = plat::LayoutLoader::create_node(kGardenLayout);
    if (!garden) return;
    parent->add_child(garden, kLayoutZ);
    garden->set_position(0, 0);
    // The cast also gives null when a node of this name is not a scroll view.
    auto* scroll = dynamic_cast<plat::ScrollView*>(garden->find("scrollview_main"));
    if (!scroll) return;
    scroll->set_content_size({g->visible_width, g->visible_height});
    // Goes row by row: k = 10 is column 1 of row 1, at x 1500 and y 7500.
    for (int k = 0; k < kTilesPerSide * kTilesPerSide; ++k) {
        plat::Sprite* tile = plat::Sprite::create(kGardenPicture);
        if (!tile) return;
        tile->set_position(kFirstTileX + static_cast<float>(k % kTilesPerSide) * kTileStep,
                           kFirstTileY - static_cast<float>(k / kTilesPerSide) * kTileStep);
        scroll->inner_container()->add_child(tile, kTileZ);
    }
}
