/*
 * Checks that content which cannot be found is noted in MissRecord while the calling code carries
 * on. The fixture registers a few good files, one broken layout and one layout full of dangling
 * names. Tests call the loaders, then compare the described misses as a whole list, so order and
 * repeats count as much as the texts. The record must start empty for this, which is why a test
 * makes its successful calls without expecting an entry.
 */
#include "platform/content/Audio.h"
#include "platform/content/BitmapLabel.h"
#include "platform/content/BitmapText.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/MissRecord.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

using plat::FileUtils;
using plat::MissRecord;

class ContentMissTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The .skel overlay holds JSON text, with just the bones, skins and animation that the
        // tests ask for by name.
        FileUtils::get().set_overlay("spine/role.skel", R"({
          "bones": [{"name": "root"}, {"name": "bone_top", "parent": "root"}],
          "skins": {"default": {}, "blue": {}},
          "animations": {"act_idle": {"duration": 1}}})");
        FileUtils::get().set_overlay("number/fnt_brown.fnt", "info");
        // Empty content is enough here, because the sound only has to exist and is not decoded.
        FileUtils::get().set_overlay("qvk_sound/sound_ok.mp3", "");
        FileUtils::get().set_overlay("ui/broken.csb", "{");
        // None of the six children can find what it names, since the fixture registers neither
        // those files nor a sheet with those frames.
        FileUtils::get().set_overlay("ui/panel.csb", R"({"root": {"children": [
          {"type": "Sprite", "name": "sp_star", "frame": "level_star0.png"},
          {"type": "Button", "name": "button_ok", "normal": "button_ok.png", "image_type": "frame"},
          {"type": "File", "name": "node_item", "file": "ui/item.csb"},
          {"type": "Particle", "name": "particle", "file": "particle/none.plist"},
          {"type": "Skeleton", "name": "spine", "skeleton": "spine/none.skel"},
          {"type": "TextBMFont", "name": "label", "font": "number/none.fnt"}]}})");
    }
    plat::testkit::Harness h;
};

TEST_F(ContentMissTest, WhatALayoutNamesAndCannotBeFoundIsNoted) {
    // Missing parts do not fail the layout: the node is still built, and the misses are listed in
    // child order.
    ASSERT_TRUE(plat::LayoutLoader::create_node("ui/panel.csb"));
    EXPECT_EQ(
        MissRecord::describe_all(MissRecord::get().misses()),
        (std::vector<std::string>{"frame \"level_star0.png\"", "frame \"button_ok.png\"",
                                  "layout \"ui/item.csb\"", "particle \"particle/none.plist\"",
                                  "skeleton \"spine/none.skel\"", "font \"number/none.fnt\""}));
}

TEST_F(ContentMissTest, MissingOrMalformedFilesOfEveryLoaderAreNoted) {
    EXPECT_FALSE(plat::LayoutLoader::create_node("ui/none.csb"));
    EXPECT_FALSE(plat::LayoutLoader::create_node("ui/broken.csb"));
    EXPECT_FALSE(plat::Sprite::create_with_frame_name("f0.png"));
    // A missing skeleton gives one entry, for the skeleton itself; the equally missing atlas is
    // not listed.
    EXPECT_FALSE(plat::SkeletonNode::create("spine/none.json", "spine/none.atlas"));
    EXPECT_FALSE(plat::ParticleSystem::create("particle/none.plist"));
    EXPECT_FALSE(plat::BitmapLabel::create("12", "number/none.fnt"));
    EXPECT_TRUE(plat::BitmapLabel::create("12", "number/fnt_brown.fnt"));
    EXPECT_TRUE(plat::BitmapText::create("12")); // no font named: nothing to miss
    // Six entries for the six calls that returned null; a malformed layout is noted in the same
    // words as a missing one.
    EXPECT_EQ(
        MissRecord::describe_all(MissRecord::get().misses()),
        (std::vector<std::string>{"layout \"ui/none.csb\"", "layout \"ui/broken.csb\"",
                                  "frame \"f0.png\"", "skeleton \"spine/none.json\"",
                                  "particle \"particle/none.plist\"", "font \"number/none.fnt\""}));
}

TEST_F(ContentMissTest, UnknownAnimationsSkinsAndBonesAreNotedWithTheirSkeleton) {
    plat::SkeletonNode* role = plat::SkeletonNode::create("spine/role.skel", "");
    ASSERT_TRUE(role);
    EXPECT_TRUE(role->set_animation(0, "act_idle", true));
    EXPECT_TRUE(role->set_skin("blue"));
    EXPECT_TRUE(role->bone_position("bone_top"));
    EXPECT_FALSE(role->has_animation("act_happy")); // a presence test is no miss
    // Checked before the failing calls, so that the entries below can come only from them.
    EXPECT_TRUE(MissRecord::get().misses().empty());
    EXPECT_FALSE(role->set_animation(0, "act_happy", false));
    // Same name and skeleton as the failed call above, so the two share one entry that reads "x2",
    // though one sets and the other queues.
    EXPECT_FALSE(role->add_animation(0, "act_happy", false));
    EXPECT_FALSE(role->set_skin("red"));
    EXPECT_FALSE(role->bone_position("bone_hat"));
    // The entries name the skeleton file as well, because an animation or bone name alone would
    // not tell which role lacks it.
    EXPECT_EQ(MissRecord::describe_all(MissRecord::get().misses()),
              (std::vector<std::string>{"animation spine/role.skel \"act_happy\" x2",
                                        "skin spine/role.skel \"red\"",
                                        "bone spine/role.skel \"bone_hat\""}));
}

TEST_F(ContentMissTest, ASoundFileToPlayOrPreloadMustExist) {
    plat::Audio& audio = plat::Audio::get();
    audio.preload_effect("qvk_sound/sound_ok.mp3");
    audio.play_effect("qvk_sound/sound_ok.mp3");
    audio.play_effect("qvk_sound/sound_none.mp3");
    audio.preload_effect("qvk_sound/sound_gone.mp3");
    audio.play_music("qvk_sound/music_none.mp3", true);
    // The two are sound_ok and sound_none. Preloads and music do not count as effects played.
    EXPECT_EQ(audio.effects_played().size(), 2u); // still recorded as played
    // Preloading and playing music note a missing file just as playing an effect does, in the
    // order of the calls.
    EXPECT_EQ(MissRecord::describe_all(MissRecord::get().misses()),
              (std::vector<std::string>{"sound \"qvk_sound/sound_none.mp3\"",
                                        "sound \"qvk_sound/sound_gone.mp3\"",
                                        "sound \"qvk_sound/music_none.mp3\""}));
}

} // namespace
