/*
 * Tests the nodes that show content: sprites, bitmap labels, frame animations, particle systems
 * and clipping nodes. The fixture registers pictures, a sheet and a particle definition as
 * overlays, and factories are then called by those names or by missing ones. For behaviour over
 * time the node goes into the harness scene and the loop is stepped by a counted number of frames.
 * The step counts fit a step of 1/60 s, and changing a delay or duration means working them out
 * again.
 */
#include "platform/content/BitmapLabel.h"
#include "platform/content/ClippingNode.h"
#include "platform/content/FrameAnimation.h"
#include "platform/content/ParticleBatch.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"
#include "platform/testkit/Png.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

class ContentNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = FileUtils::get();
        files.set_overlay("pic/a.png", testkit::png_bytes(64, 32));
        files.set_overlay("pic/b.png", testkit::png_bytes(10, 10));
        files.set_overlay("pic/s.png", testkit::png_bytes(64, 64));
        // The frames leave out some coordinates, y in both and x in f0.png, and are usable all the
        // same.
        files.set_overlay("pic/s.plist", R"(<plist><dict><key>frames</key><dict>
          <key>f0.png</key><dict><key>width</key><integer>8</integer><key>height</key><integer>8</integer></dict>
          <key>f1.png</key><dict><key>x</key><integer>8</integer><key>width</key><integer>16</integer><key>height</key><integer>8</integer></dict>
        </dict></dict></plist>)");
        // Emits for 0.5 s and lets a particle live 0.25 s, so the whole effect lasts about 0.75 s,
        // or 45 steps.
        files.set_overlay("particle/p.plist", R"(<plist><dict>
          <key>total</key><integer>50</integer><key>duration</key><real>0.5</real>
          <key>life</key><real>0.25</real><key>position_x</key><real>7</real></dict></plist>)");
        // Must follow the overlays above, since adding the sheet reads both the list and its
        // picture.
        SpriteFrameCache::get().add_sheet("pic/s.plist");
    }
    testkit::Harness h;
};

TEST_F(ContentNodeTest, SpriteFactoriesGiveNullForMissingPictures) {
    Sprite* file = Sprite::create("pic/a.png");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->content_size(), (Size{64, 32}));
    EXPECT_EQ(file->texture()->pixels_wide(), 64);
    Sprite* frame = Sprite::create_with_frame_name("f1.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->content_size(), (Size{16, 8}));
    EXPECT_EQ(frame->picture_name(), "f1.png");
    EXPECT_FALSE(Sprite::create("pic/none.png"));
    EXPECT_FALSE(Sprite::create(""));
    EXPECT_FALSE(Sprite::create_with_frame_name("none.png"));
    EXPECT_FALSE(Sprite::create_with_frame(nullptr));
}

TEST_F(ContentNodeTest, TextureIsSetOnlyFromAnExistingFile) {
    Sprite* s = Sprite::create("pic/a.png");
    EXPECT_FALSE(s->set_texture("pic/none.png"));
    // A failed change leaves the earlier texture in place.
    EXPECT_EQ(s->texture()->of_key(), "pic/a.png");
    EXPECT_TRUE(s->set_texture("pic/b.png"));
    // The sprite takes on the size of the new picture, from 64 by 32 down to 10 by 10.
    EXPECT_EQ(s->content_size(), (Size{10, 10}));
    auto gray = ShaderProgram::create_with_sources("v", "f");
    Node* node = s;
    // A cross cast from Node to the shader interface, which code holding only a Node pointer can
    // use to find out whether the node takes a shader.
    ASSERT_TRUE(dynamic_cast<ShaderSlot*>(node));
    dynamic_cast<ShaderSlot*>(node)->set_shader_program(gray);
    EXPECT_EQ(s->shader_program(), gray);
}

TEST_F(ContentNodeTest, BitmapLabelNeedsItsFont) {
    EXPECT_FALSE(BitmapLabel::create("1/5", "number/fnt_brown.fnt"));
    FileUtils::get().set_overlay("number/fnt_brown.fnt", "info face=x");
    BitmapLabel* label = BitmapLabel::create("1/5", "number/fnt_brown.fnt");
    ASSERT_TRUE(label);
    label->set_text("2/5");
    EXPECT_EQ(label->text(), "2/5");
}

TEST_F(ContentNodeTest, FrameAnimationShowsEachFrameForItsDelay) {
    Sprite* s = Sprite::create_with_frame_name("f0.png");
    h.scene()->add_child(s);
    s->run_action(
        act::repeat_forever(FrameAnimation::create({"f0.png", "f1.png", "none.png"}, 0.1f)));
    // The missing frame is skipped, leaving two frames of 0.1 s, or 6 steps each. The checks fall
    // mid-frame at steps 3, 9 and 15, away from the edges where rounding could decide. Had
    // none.png kept a slot, step 15 would lie in it and not in the second round's f0.png.
    h.step(3);
    EXPECT_EQ(s->picture_name(), "f0.png");
    h.step(6);
    EXPECT_EQ(s->picture_name(), "f1.png");
    h.step(6);
    EXPECT_EQ(s->picture_name(), "f0.png");
    // With no usable frame left there is no animation at all.
    EXPECT_FALSE(FrameAnimation::create(std::vector<std::string>{"none.png"}, 0.1f));
}

TEST_F(ContentNodeTest, ParticleSystemFinishesAndRemovesItself) {
    ParticleSystem* p = ParticleSystem::create("particle/p.plist");
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->position_x(), 7);
    EXPECT_FALSE(ParticleSystem::create("particle/none.plist"));
    // Replaces the 50 from the definition, so the count checked further down is 3.
    p->set_total_particles(3);
    p->set_auto_remove_on_finish(true);
    p->set_texture_frame(SpriteFrameCache::get().find("f0.png"));
    ParticleBatch* batch = ParticleBatch::create("pic/a.png", 500);
    ASSERT_TRUE(batch);
    EXPECT_FALSE(ParticleBatch::create("pic/none.png", 500));
    EXPECT_EQ(batch->capacity(), 500);
    batch->add_child(p);
    h.scene()->add_child(batch);
    // 30 steps use up the 0.5 s of emission. The system is no longer active, but its last
    // particles are still alive, so it stays in the batch.
    h.step(30);
    EXPECT_FALSE(p->is_active());
    EXPECT_EQ(p->particle_count(), 3);
    EXPECT_EQ(batch->child_count(), 1u);
    // Another 15 steps cover the 0.25 s of life. From here the batch is asked and not p, which has
    // left its parent.
    h.step(15);
    EXPECT_EQ(batch->child_count(), 0u);
}

TEST_F(ContentNodeTest, EndlessEmitterStaysAndClippingKeepsItsStencil) {
    ParticleSystem* p = ParticleSystem::create("particle/p.plist");
    // A duration of -1 means no end, so the automatic removal set below does not come into play
    // even after 10 s.
    p->set_duration(-1);
    p->set_auto_remove_on_finish(true);
    h.scene()->add_child(p);
    h.advance(10);
    EXPECT_TRUE(p->is_active());
    EXPECT_EQ(p->parent(), h.scene());
    Node* stencil = Node::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    EXPECT_EQ(clip->stencil(), stencil);
    h.scene()->add_child(clip);
    h.step();
    // The stencil was not added as a child, so the clipping node has to keep it alive itself.
    EXPECT_TRUE(is_live(stencil));
}

} // namespace
