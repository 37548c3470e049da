/*
 * Shows a random help picture while the next scene is prepared, driven by the ends of two timeline
 * ranges. init plays frames 0 to 18; their end calls of_choose_next_scene, which starts frames 18
 * to 77 and builds the next scene meanwhile. The end of the second range calls of_replace_scene,
 * which hands over the scene held in next.
 */
#include "menus/LoadingScene.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "level/StageLevelList.h"
#include "menus/LayerStageMap.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Stage.h"
#include "scene/LayerGame.h"

namespace {

// Plays the layout's timeline once over the range on the node, under the tag, calling back at
// its end.
void play_range(plat::Node* node, int tag, int first, int last, std::function<void()> at_end) {
    // Without a node or a timeline nothing plays and at_end is not called.
    plat::Timeline* timeline = plat::LayoutLoader::create_timeline(LoadingScene::kLayoutFile);
    if (!node || !timeline) return;
    timeline->set_tag(tag);
    node->run_action(timeline);
    timeline->set_last_frame_callback(std::move(at_end));
    timeline->play(first, last, false);
}

} // namespace

bool LoadingScene::init() {
    if (!plat::Scene::init()) return false;
    next.reset();
    help = plat::Random::next_in(0, kPictures - 1);
    const std::string shown = kHelpPicture + PF::tostring(help);
    plat::Node* layout = plat::LayoutLoader::create_node(kLayoutFile);
    if (layout) {
        layout->set_scale(g->ui_scale);
        layout->set_position(g->visible_width / 2, g->visible_height / 2);
        add_child(layout, kLayoutZ, std::string(kLayoutName));
        // With help at 3 only the picture whose name ends in 3 stays visible; a picture the layout
        // lacks is skipped.
        for (int n = 0; n < kPictures; ++n) {
            const std::string name = kHelpPicture + PF::tostring(n);
            if (plat::Node* picture = layout->find(name)) picture->set_visible(name == shown);
        }
    }
    play_range(layout, kIntroTag, 0, kIntroLast, [this] { of_choose_next_scene(); });
    g->play_sound(kOpenSound);
    return true;
}

void LoadingScene::of_choose_next_scene() {
    play_range(child_by_name(kLayoutName), kOutroTag, kIntroLast, kOutroLast,
               [this] { of_replace_scene(); });
    // The stage model is loaded first because the test below reads the stage list.
    g->of_load_stage_model("001");
    const bool passed = g->stage_list && g->stage_list->of_get_next_level() != 0;
    // The new scene is not on the stage yet, so next holds the reference to it during the outro.
    next = passed ? LayerStageMap::createScene() : of_make_first_level();
}

plat::Scene* LoadingScene::of_make_first_level() {
    // Any answer but -1 opens the level here, whereas the map goes on only at 1.
    if (g->of_start(0) != -1) return LayerGame::createScene();
    if (g->tracker) g->tracker->of_track_error_event("loading: level 1 cannot start");
    return LayerStageMap::createScene();
}

void LoadingScene::of_replace_scene() {
    if (!next) return;
    plat::Stage::get().replace_scene(next.get());
    // Clearing next makes a repeated call return at the check above.
    next.reset();
}
