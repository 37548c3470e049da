/*
 * Exercises the services the game manager offers to its screens: sound effects with minimum gaps,
 * language-dependent nodes, role skeletons, the loading overlay, texture clean-up and the
 * first-use record. Each test builds a small node tree or a set of files, calls the manager and
 * reads the result from the platform side, such as the audio log, node visibility or the texture
 * cache. Time is simulated: the sound and first-use tests move the stage clock directly, while the
 * overlay test advances the harness. Several tests end with a null node, which the service has to
 * accept without effect.
 */
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "level/LevelTestText.h"
#include "platform/content/Audio.h"
#include "platform/content/SkeletonData.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/TextureCache.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Png.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GameTest;

class ScreenServicesTest : public GameTest {
protected:
    // A running total, so a test that plays more than one sound compares it before and after.
    static std::size_t effects() { return plat::Audio::get().effects_played().size(); }
    static void pass(double seconds) { plat::Stage::get().clock().advance(seconds); }
    plat::Node* named(plat::Node* parent, const std::string& name, bool visible) {
        plat::Node* node = plat::Node::create();
        node->set_visible(visible);
        parent->add_child(node, 0, name);
        return node;
    }
};

// The gap depends on the kind of sound. A plain path is held back at 0.04 s but not at 0.06 s, and
// the firefly sound needs about 0.2 s. Files under word/ share one gap of about 3 s, even when the
// two paths differ.
TEST_F(ScreenServicesTest, SoundGaps) {
    const std::string click = "qvk_sound/sound_button_clicked.mp3";
    const std::string other = "qvk_sound/sound_switch.mp3";
    const std::string firefly = "qvk_sound/sound_collect_firefly_brimo.mp3";
    const std::string word1 = "qvk_sound/word/good.mp3";
    const std::string word2 = "qvk_sound/word/great.mp3";
    struct Case {
        const char* what;
        std::string first;
        double gap;
        std::string second;
        bool played;
    };
    const Case cases[] = {
        {"same path at 0.04 s", click, 0.04, click, false},
        {"same path at 0.06 s", click, 0.06, click, true},
        {"another path at once", click, 0, other, true},
        {"firefly at 0.15 s", firefly, 0.15, firefly, false},
        {"firefly at 0.21 s", firefly, 0.21, firefly, true},
        {"words 2.9 s apart", word1, 2.9, word2, false},
        {"words 3.1 s apart", word1, 3.1, word2, true},
        {"a plain sound after a word", word1, 0, click, true},
    };
    for (const Case& c : cases) {
        pass(10); // clear of every earlier case
        g->play_sound(c.first);
        // Counted after the first sound, so the difference is 1 or 0 for the second sound alone.
        const std::size_t before = effects();
        pass(c.gap);
        g->play_sound(c.second);
        EXPECT_EQ(effects() - before, c.played ? 1u : 0u) << c.what;
    }
}

// A play time noted while the sound is off would suppress the same path right after switching on,
// since no time passes between the two calls here.
TEST_F(ScreenServicesTest, SoundOffPlaysAndRecordsNothing) {
    g->sound_on = false;
    g->play_sound("qvk_sound/sound_button_clicked.mp3");
    EXPECT_EQ(effects(), 0u);
    EXPECT_TRUE(g->last_play_times.empty());
    g->sound_on = true;
    g->play_sound("qvk_sound/sound_button_clicked.mp3");
    EXPECT_EQ(effects(), 1u) << "a sound skipped while off does not hold the next one back";
}

// The ending of the name decides: _zh and _en nodes are shown or hidden to suit the language, at
// whatever depth they sit. The starting states are mixed, so the pass has to both show and hide,
// and the second pass has to undo the first.
TEST_F(ScreenServicesTest, LanguagePassOverANestedTree) {
    plat::Node* root = plat::Node::create();
    plat::Node* title_zh = named(root, "title_zh", false);
    plat::Node* title_en = named(root, "title_en", true);
    plat::Node* panel = named(root, "panel", true);
    plat::Node* deep_zh = named(panel, "tip_zh", true);
    plat::Node* deep_en = named(named(panel, "box", true), "tip_en", false);
    // The bare name zh lacks the underscore, so it does not count as a language node and stays
    // hidden in both passes.
    plat::Node* plain = named(panel, "zh", false);
    g->language = "zh";
    g->of_set_ui_by_country(root);
    EXPECT_TRUE(title_zh->is_visible() && deep_zh->is_visible());
    EXPECT_FALSE(title_en->is_visible() || deep_en->is_visible());
    g->language = "en";
    g->of_set_ui_by_country(root);
    EXPECT_FALSE(title_zh->is_visible() || deep_zh->is_visible());
    EXPECT_TRUE(title_en->is_visible() && deep_en->is_visible());
    EXPECT_TRUE(panel->is_visible());
    EXPECT_FALSE(plain->is_visible()) << "other names are left alone";
    g->of_set_ui_by_country(nullptr);
}

TEST_F(ScreenServicesTest, RoleSkeletonFilesAndSkins) {
    // The skeletons are loaded for real below, which needs the game's own asset files.
    leveltext::use_package_assets();
    const char* names[] = {"cat", "dog", "hamster"};
    for (int role = 0; role < 3; ++role) {
        const std::string skel = BrimoManager::get_role_spine_binary_file(role);
        EXPECT_EQ(skel, std::string("spine/role/role_") + names[role] + ".skel");
        EXPECT_EQ(BrimoManager::get_role_spine_atlas_file(role),
                  std::string("spine/role/role_") + names[role] + ".atlas");
        EXPECT_NE(plat::SkeletonData::load(skel, BrimoManager::get_role_spine_atlas_file(role)),
                  nullptr)
            << skel;
    }
    // Roles outside 0 to 2 give no file. The two names are joined, and the sum is empty only if
    // both are.
    for (int role : {-1, 3})
        EXPECT_EQ(BrimoManager::get_role_spine_binary_file(role) +
                      BrimoManager::get_role_spine_atlas_file(role),
                  "");
    plat::SkeletonNode* cat = plat::SkeletonNode::create(
        BrimoManager::get_role_spine_binary_file(0), BrimoManager::get_role_spine_atlas_file(0));
    ASSERT_NE(cat, nullptr);
    // Outfit 2 goes on first, so that "default" after outfit 9 shows a real change back and not a
    // skin that was never set.
    BrimoManager::change_role_spine_skin(cat, 0, 2);
    EXPECT_EQ(cat->skin(), "clothes_2");
    BrimoManager::change_role_spine_skin(cat, 0, 9);
    EXPECT_EQ(cat->skin(), "default") << "an outfit the skeleton lacks";
    BrimoManager::change_role_spine_skin(nullptr, 0, 1);
    EXPECT_FALSE(BrimoManager::of_get_game_music().empty());
}

TEST_F(ScreenServicesTest, LoadingOverlayShowsOnePictureAndGoesAfterFiveSeconds) {
    leveltext::use_package_assets();
    g->of_set_screen_metrics(1080, 1920);
    plat::Node* layer = plat::Node::create();
    harness.scene()->add_child(layer);
    // Fixes the next draw, so the picture is known: 7 % 5 = 2. It must be scripted before the
    // overlay is made, as the picture is chosen then.
    RandomSource::script({7});
    plat::Node* overlay = g->of_play_loading_layer(layer, 1);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), layer);
    EXPECT_EQ(overlay->z_order(), BrimoManager::kLoadingZ);
    int shown = 0;
    // Adds up the visible pictures; the sum of 1 rules out a second picture left showing beside
    // the chosen one.
    for (int n = 0; n < BrimoManager::kLoadingPictures; ++n)
        shown += overlay->find("sp_loading_help" + std::to_string(n))->is_visible();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(overlay->find("sp_loading_help2")->is_visible()) << "7 drawn, 5 pictures";
    // The two steps straddle the five seconds: still there at 4.9 s, gone at 5.1 s. The pointer
    // may dangle by then, so is_live is asked and the node itself is not touched.
    harness.advance(4.9);
    EXPECT_TRUE(plat::is_live(overlay));
    harness.advance(0.2);
    EXPECT_FALSE(plat::is_live(overlay));
    EXPECT_EQ(layer->child_count(), 0u);
}

// No package assets are set up here, so the layout cannot be found. Both that and a missing parent
// must give null and leave the layer without a half-built child.
TEST_F(ScreenServicesTest, LoadingOverlayWithoutItsLayoutAddsNothing) {
    plat::Node* layer = plat::Node::create();
    EXPECT_EQ(g->of_play_loading_layer(layer, 1), nullptr);
    EXPECT_EQ(g->of_play_loading_layer(nullptr, 1), nullptr);
    EXPECT_EQ(layer->child_count(), 0u);
}

TEST_F(ScreenServicesTest, RemovingChildrenDropsTheirUnusedTextures) {
    asset("pic/gone.png", plat::testkit::png_bytes(10, 10));
    asset("pic/kept.png", plat::testkit::png_bytes(10, 10));
    plat::Node* screen = plat::Node::create();
    plat::Node* other = plat::Node::create();
    harness.scene()->add_child(screen);
    harness.scene()->add_child(other);
    screen->add_child(plat::Sprite::create("pic/gone.png"));
    screen->add_child(plat::Sprite::create("pic/kept.png"));
    other->add_child(plat::Sprite::create("pic/kept.png"));
    // Until this step the pool also holds the sprites, so removing them from the screen would not
    // free them and gone.png would still count as used.
    harness.step(); // the new sprites leave the release pool
    BrimoManager::of_remove_all_unsed_texture2d(screen);
    EXPECT_EQ(screen->child_count(), 0u);
    EXPECT_EQ(plat::TextureCache::get().find("pic/gone.png"), nullptr);
    EXPECT_NE(plat::TextureCache::get().find("pic/kept.png"), nullptr) << "still in use";
    BrimoManager::of_remove_all_unsed_texture2d(nullptr);
}

// The record must survive later calls, and a file shorter than 11 characters counts as none.
// "2024-01-01" has 10, so it is replaced.
TEST_F(ScreenServicesTest, FirstUseIsWrittenOnce) {
    BrimoManager::of_pub_cal_date_used(0);
    const std::string first = saved(BrimoManager::kFirstUseFile);
    EXPECT_GE(first.size(), 11u);
    // An hour later a rewritten time would differ from the first, so equal text proves that the
    // file was left alone.
    pass(3600);
    BrimoManager::of_pub_cal_date_used(0);
    EXPECT_EQ(saved(BrimoManager::kFirstUseFile), first);
    save(BrimoManager::kFirstUseFile, "2024-01-01"); // 10 characters: no record
    BrimoManager::of_pub_cal_date_used(0);
    EXPECT_NE(saved(BrimoManager::kFirstUseFile), "2024-01-01");
}

} // namespace
