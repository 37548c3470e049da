/*
 * Checks the interface helpers on real nodes in a scene of 1080 by 1920: building dialogs and
 * sprites, finding and changing children by name, switching buttons, and decoding stored pictures.
 * The fixture registers a small dialog layout and attaches a parent node, and the tests build
 * under that parent and read the resulting geometry or state. Time moves only through the harness,
 * so timelines can be checked at exact frames. Many tests also pass null or a missing name, which
 * the helpers accept without changing the scene.
 */
#include "core/PUI.h"
#include "level/LevelTestText.h"
#include "platform/content/BitmapText.h"
#include "platform/content/Button.h"
#include "platform/content/ImageView.h"
#include "platform/content/Menu.h"
#include "platform/content/MenuItem.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/ShaderSlot.h"
#include "platform/content/Sprite.h"
#include "platform/content/Texture.h"
#include "platform/content/TextureCache.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Png.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GameTest;

constexpr const char* kDialog = "csb_tandrel/helper_dialog.csb";
constexpr const char* kParticle = "particle/helper.plist";

// Supplies the layout shared by the dialog tests. Its timeline lasts 30 frames at 60 per second,
// half a second in all.
class PUIHelpersTest : public GameTest {
protected:
    void SetUp() override {
        // The children of node_words serve the language test; the one named plain "en" is there to
        // show that a name without an underscore does not count as a match.
        asset(kDialog, R"({"root": {"type": "Node", "name": "dialog_root", "size": [400, 200],
                             "children": [
                               {"type": "Button", "name": "button_ok"},
                               {"type": "TextBMFont", "name": "bmf_count", "text": "0"},
                               {"type": "Node", "name": "node_words", "children": [
                                 {"type": "Sprite", "name": "word_zh"},
                                 {"type": "Sprite", "name": "word_en"},
                                 {"type": "Sprite", "name": "word_ja"},
                                 {"type": "Sprite", "name": "en"}]}]},
                           "timeline": {"fps": 60, "frames": 30}})");
        parent = plat::Node::create();
        harness.scene()->add_child(parent);
    }
    static plat::Timeline* timeline_of(plat::Node* node) {
        // A dialog's timeline runs as an action with tag -1. The result is null when no such
        // action is running or it is of another type.
        return dynamic_cast<plat::Timeline*>(node->action_by_tag(-1));
    }
    plat::Node* parent = nullptr;
};

TEST_F(PUIHelpersTest, DialogsAreScaledAndCentredOnTheScreen) {
    plat::Node* played = PUI::of_create_dialog(parent, kDialog, 7, -1, 0.5f);
    plat::Node* still = PUI::of_create_dialog_without_animation(parent, kDialog, 8, 2);
    ASSERT_TRUE(played && still);
    // The 400 by 200 layout at half scale covers 200 by 100, so the margins are 880 / 2 = 440 and
    // 1820 / 2 = 910.
    EXPECT_EQ(played->position(), plat::Vec2((1080 - 200) / 2.0f, (1920 - 100) / 2.0f));
    EXPECT_FLOAT_EQ(played->scale(), 0.5f);
    EXPECT_EQ(played->z_order(), 7);
    // At double scale it covers 800 by 400, which puts the corner at 140, 760: the scaled size is
    // what gets centred.
    EXPECT_EQ(still->position(), plat::Vec2((1080 - 800) / 2.0f, (1920 - 400) / 2.0f));
    EXPECT_EQ(still->running_action_count(), 0u);
    EXPECT_EQ(still->parent(), parent);
}

TEST_F(PUIHelpersTest, DialogTimelinePlaysWholeOrToItsLastFrame) {
    int calls = 0;
    // An end frame of -1 plays the whole timeline, and in that case the callback is not used.
    plat::Node* whole = PUI::of_create_dialog(
        parent, kDialog, 1, -1, [&] { ++calls; }, 1);
    plat::Node* part = PUI::of_create_dialog(
        parent, kDialog, 1, 10, [&] { ++calls; }, 1);
    harness.advance(0.15); // 9 frames
    EXPECT_EQ(calls, 0);
    // Twelve frames have now passed, but the second dialog stopped at its end frame 10 instead of
    // running on.
    harness.advance(0.05);
    EXPECT_EQ(calls, 1) << "the callback runs at frame 10";
    EXPECT_EQ(timeline_of(part)->current_frame(), 10);
    EXPECT_FALSE(timeline_of(part)->is_playing());
    EXPECT_TRUE(timeline_of(whole)->is_playing());
    // This brings the total to 36 frames, past the 30 of the layout; the whole timeline rests on
    // its last frame.
    harness.advance(0.4);
    EXPECT_EQ(timeline_of(whole)->current_frame(), 30);
    EXPECT_EQ(calls, 1) << "no callback for the whole timeline";
}

TEST_F(PUIHelpersTest, MissingLayoutOrPictureAddsNothing) {
    EXPECT_EQ(PUI::of_create_dialog(parent, "csb_tandrel/none.csb", 1, -1, 1), nullptr);
    EXPECT_EQ(PUI::of_create_dialog(nullptr, kDialog, 1, -1, 1), nullptr);
    EXPECT_EQ(PUI::of_create_dialog_without_animation(parent, "", 1, 1), nullptr);
    EXPECT_EQ(PUI::of_create_message_top(parent, "hello"), nullptr) << "no banner layout";
    EXPECT_EQ(PUI::of_create_sprite_by_position(parent, "pic/none.png", 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(PUI::of_create_sprite_by_position_frame(parent, "none.png", 0, 0, 10, 10, 1),
              nullptr);
    EXPECT_EQ(PUI::of_set_menuitemimage(nullptr, nullptr, 0, 0, 1), nullptr);
    // Neither a child that cannot be found nor a null root may add a node or fail.
    PUI::of_play_node_csb_action(parent, "missing", kDialog, true);
    PUI::of_play_node_csb_action(nullptr, "missing", kDialog, true);
    // One check for everything above: no failed call left a half-built node under the parent.
    EXPECT_EQ(parent->child_count(), 0u);
}

TEST_F(PUIHelpersTest, SizedSpritesAndMenuItems) {
    asset("pic/box.png", plat::testkit::png_bytes(40, 20));
    // The picture is 40 by 20 and the wanted size 80 by 0, so x is scaled by 80 / 40 = 2 and y is
    // left at 1.
    plat::Sprite* sized = PUI::of_create_sprite_by_position(parent, "pic/box.png", 5, 6, 80, 0, 2);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->position(), plat::Vec2(5, 6));
    EXPECT_FLOAT_EQ(sized->scale_x(), 2);
    EXPECT_FLOAT_EQ(sized->scale_y(), 1) << "a side of 0 keeps the picture's";
    plat::Menu* menu = plat::Menu::create();
    parent->add_child(menu);
    plat::MenuItem* item = plat::MenuItem::create_image("pic/box.png", "", "", nullptr);
    // The helper places the item, scales it to 20 by 40, which is 0.5 and 2 for this picture, and
    // adds it to the menu at depth 3.
    EXPECT_EQ(PUI::of_set_menuitemimage(menu, item, 30, 40, 20, 40, 3), item);
    EXPECT_EQ(item->parent(), menu);
    EXPECT_EQ(item->position(), plat::Vec2(30, 40));
    EXPECT_FLOAT_EQ(item->scale_x(), 0.5f);
    EXPECT_FLOAT_EQ(item->scale_y(), 2);
    EXPECT_EQ(item->z_order(), 3);
}

TEST_F(PUIHelpersTest, SpriteTextureFromAnExistingFileOnly) {
    asset("pic/a.png", plat::testkit::png_bytes(10, 10));
    asset("pic/b.png", plat::testkit::png_bytes(30, 30));
    plat::Sprite* sprite = PUI::of_create_sprite_by_position(parent, "pic/a.png", 0, 0, 1);
    ASSERT_NE(sprite, nullptr);
    // An empty or missing path leaves the current texture in place, so the sprite does not go
    // blank.
    PUI::of_sprite_set_texture(sprite, "");
    PUI::of_sprite_set_texture(sprite, "pic/none.png");
    EXPECT_EQ(sprite->texture()->of_key(), "pic/a.png");
    PUI::of_sprite_set_texture(sprite, "pic/b.png");
    EXPECT_EQ(sprite->texture()->of_key(), "pic/b.png");
    PUI::of_sprite_set_texture(nullptr, "pic/b.png");
}

TEST_F(PUIHelpersTest, TextureDecodeRoundTrip) {
    // A picture longer than the window: only the window is inverted.
    std::string png = plat::testkit::png_bytes(48, 24) + std::string(100, 'x');
    std::vector<std::uint8_t> bytes(png.begin(), png.end());
    PUI::of_invert_texture_window(bytes);
    // The operator ~ works on int after promotion, so the result is cast back to a byte before
    // comparing.
    EXPECT_EQ(bytes[0], std::uint8_t(~std::uint8_t(png[0])));
    EXPECT_EQ(bytes[PUI::kTextureWindow - 1],
              std::uint8_t(~std::uint8_t(png[PUI::kTextureWindow - 1])));
    // The first byte past the window, one of the appended letters, has to be left as it was.
    EXPECT_EQ(bytes[PUI::kTextureWindow], std::uint8_t('x'));
    // The file is stored in its inverted form. Decoding inverts the same window again, which
    // restores the picture, since doing it twice changes nothing.
    asset("pic/hidden.png", std::string(bytes.begin(), bytes.end()));
    const auto texture = PUI::of_get_texture_decode("pic/hidden.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixels_wide(), 48);
    EXPECT_EQ(texture->pixels_high(), 24);
    // The decoded texture is also held in the cache under its path.
    EXPECT_EQ(plat::TextureCache::get().find("pic/hidden.png"), texture);
}

TEST_F(PUIHelpersTest, TextureDecodeOfShortMissingOrPlainFiles) {
    // The bare header is shorter than the window, which shrinks to the file.
    const std::string png = plat::testkit::png_bytes(8, 4);
    // Guards the premise of the test: if the picture grew to the window's size, the short case
    // would no longer be covered.
    ASSERT_LT(png.size(), PUI::kTextureWindow);
    std::vector<std::uint8_t> bytes(png.begin(), png.end());
    PUI::of_invert_texture_window(bytes);
    asset("pic/short.png", std::string(bytes.begin(), bytes.end()));
    const auto texture = PUI::of_get_texture_decode("pic/short.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixels_wide(), 8);
    asset("pic/plain.png", png);
    asset("pic/empty.png", "");
    // Decoding inverts a plain picture too, which spoils its header, so it can no longer be read
    // as an image.
    EXPECT_EQ(PUI::of_get_texture_decode("pic/plain.png"), nullptr) << "not stored inverted";
    EXPECT_EQ(PUI::of_get_texture_decode("pic/empty.png"), nullptr);
    EXPECT_EQ(PUI::of_get_texture_decode("pic/none.png"), nullptr);
    EXPECT_EQ(PUI::of_get_texture_decode(""), nullptr);
    std::vector<std::uint8_t> none;
    // An empty buffer is accepted; there is no byte to invert.
    PUI::of_invert_texture_window(none);
}

TEST_F(PUIHelpersTest, FindByNameSettersTakeOnlyTheirWidgetType) {
    plat::Node* dialog = PUI::of_create_dialog_without_animation(parent, kDialog, 1, 1);
    plat::Button* button = PUI::of_find_by_name_set_enable(dialog, "button_ok", false);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->is_enabled());
    // The child exists but is not a button, and null tells the caller that nothing was changed.
    EXPECT_EQ(PUI::of_find_by_name_set_enable(dialog, "bmf_count", false), nullptr);
    plat::BitmapText* count = PUI::of_find_by_name_textbmfont_set_text(dialog, "bmf_count", "12");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "12");
    EXPECT_EQ(PUI::of_find_by_name_textbmfont_set_text(dialog, "button_ok", "x"), nullptr);
    // Goes through the two ways to find nothing: no root at all, and a root without a child of
    // that name.
    for (plat::Node* none : {static_cast<plat::Node*>(nullptr), dialog}) {
        EXPECT_EQ(PUI::of_find_by_name_set_enable(none, "missing", true), nullptr);
        EXPECT_EQ(PUI::of_find_by_name_textbmfont_set_text(none, "missing", "x"), nullptr);
        PUI::of_language_hide_and_show(none, "missing", "en");
    }
}

TEST_F(PUIHelpersTest, LanguageHideAndShowFallsBackToEnglish) {
    struct Case {
        const char* language;
        bool zh, en, ja, bare;
    };
    // The match is on the ending "_" plus the language, so "word_en" fits "en" while the bare "en"
    // child stays hidden in every case.
    const Case cases[] = {
        {"zh", true, false, false, false},
        {"en", false, true, false, false},
        {"ja", false, false, true, false},
        {"de", false, true, false, false}, // no "_de" child: English shows
    };
    plat::Node* dialog = PUI::of_create_dialog_without_animation(parent, kDialog, 1, 1);
    // One dialog serves all the cases, so each call must also undo what the previous language
    // showed.
    for (const Case& c : cases) {
        PUI::of_language_hide_and_show(dialog, "node_words", c.language);
        EXPECT_EQ(dialog->find("word_zh")->is_visible(), c.zh) << c.language;
        EXPECT_EQ(dialog->find("word_en")->is_visible(), c.en) << c.language;
        EXPECT_EQ(dialog->find("word_ja")->is_visible(), c.ja) << c.language;
        EXPECT_EQ(dialog->find("en")->is_visible(), c.bare) << c.language;
    }
}

TEST_F(PUIHelpersTest, ButtonsAndMenusAreSwitchedButNotEnteredInto) {
    plat::Button* top = plat::Button::create();
    plat::Button* inside_button = plat::Button::create();
    // This button sits inside another one, while nested below sits inside a plain node; the walk
    // goes through plain nodes but stops at buttons.
    top->add_child(inside_button);
    plat::Node* group = plat::Node::create();
    plat::Button* nested = plat::Button::create();
    group->add_child(nested);
    plat::Menu* menu = plat::Menu::create();
    plat::MenuItem* on =
        plat::MenuItem::create_sprite(plat::Sprite::create(), nullptr, nullptr, nullptr);
    plat::MenuItem* off =
        plat::MenuItem::create_sprite(plat::Sprite::create(), nullptr, nullptr, nullptr);
    // Disabled beforehand, so enabling the menu later can show that the item's own state is not
    // overwritten.
    off->set_enabled(false);
    menu->add_child(on);
    menu->add_child(off);
    // The casts give the list one element type, which the braced loop needs.
    for (plat::Node* child : {static_cast<plat::Node*>(top), group, static_cast<plat::Node*>(menu)})
        parent->add_child(child);

    PUI::of_set_buttons_disabled(parent);
    EXPECT_FALSE(top->is_enabled());
    EXPECT_FALSE(nested->is_enabled());
    EXPECT_FALSE(menu->is_enabled());
    EXPECT_TRUE(inside_button->is_enabled()) << "a button is not descended into";
    EXPECT_TRUE(on->is_enabled()) << "a menu's items keep their state";
    EXPECT_FALSE(off->is_enabled());

    // Enabling follows the same walk, so it reaches exactly the widgets that were switched off
    // above.
    PUI::of_set_buttons_enabled(parent);
    EXPECT_TRUE(top->is_enabled());
    EXPECT_TRUE(nested->is_enabled());
    EXPECT_TRUE(menu->is_enabled());
    EXPECT_FALSE(off->is_enabled());
    PUI::of_set_buttons_disabled(nullptr);
    // The effect helper leaves the button enabled.
    PUI::of_set_ui_button_effect(top);
    EXPECT_TRUE(top->is_enabled());
}

TEST_F(PUIHelpersTest, RemoveParticlesLeavesThreeHidden) {
    asset(kParticle, R"(<plist version="1.0"><dict><key>total</key><integer>500</integer>
                        </dict></plist>)");
    asset("particle/few.plist", R"(<plist version="1.0"><dict><key>total</key><integer>2</integer>
                        </dict></plist>)");
    plat::Node* holder = plat::Node::create();
    parent->add_child(holder);
    plat::ParticleSystem* many = plat::ParticleSystem::create(kParticle);
    plat::ParticleSystem* few = plat::ParticleSystem::create("particle/few.plist");
    ASSERT_TRUE(many && few);
    // One system lies a level deeper than the other, so the walk has to descend; the holder itself
    // is not a particle system and stays visible.
    holder->add_child(many);
    parent->add_child(few);
    PUI::of_remove_particles(parent);
    // The count of 500 is cut to 3, but the one of 2 is not raised to it.
    EXPECT_EQ(many->total_particles(), 3);
    EXPECT_FALSE(many->is_visible());
    EXPECT_EQ(few->total_particles(), 2) << "at most 3";
    EXPECT_FALSE(few->is_visible());
    EXPECT_TRUE(holder->is_visible());
    PUI::of_remove_particles(nullptr);
}

TEST_F(PUIHelpersTest, ScaleParticleScalesSizesSpeedsGravityAndPlace) {
    asset(kParticle, R"(<plist version="1.0"><dict>
        <key>start_size</key><real>10</real><key>start_size_variance</key><real>2</real>
        <key>end_size</key><real>4</real><key>end_size_variance</key><real>1</real>
        <key>speed</key><real>100</real><key>speed_variance</key><real>20</real>
        <key>gravity_x</key><real>3</real><key>gravity_y</key><real>-6</real>
        <key>source_variance_x</key><real>8</real><key>source_variance_y</key><real>5</real>
        </dict></plist>)");
    plat::ParticleSystem* p = plat::ParticleSystem::create(kParticle);
    ASSERT_NE(p, nullptr);
    // The place is set before scaling because it is scaled as well: 10, 20 becomes 5, 10.
    p->set_position(10, 20);
    PUI::of_scale_particle(p, 0.5f);
    EXPECT_FLOAT_EQ(p->start_size(), 5);
    EXPECT_FLOAT_EQ(p->start_size_variance(), 1);
    EXPECT_FLOAT_EQ(p->end_size(), 2);
    EXPECT_FLOAT_EQ(p->end_size_variance(), 0.5f);
    EXPECT_FLOAT_EQ(p->speed(), 50);
    EXPECT_FLOAT_EQ(p->speed_variance(), 10);
    // Gravity scales by the same factor as the speeds and keeps its direction: 3, -6 becomes 1.5,
    // -3.
    EXPECT_EQ(p->gravity(), plat::Vec2(1.5f, -3));
    EXPECT_EQ(p->position(), plat::Vec2(5, 10));
    EXPECT_EQ(p->source_variance(), plat::Vec2(4, 2.5f));
    PUI::of_scale_particle(nullptr, 2);
}

TEST_F(PUIHelpersTest, GreyShaderNeedsBothSources) {
    plat::Sprite* sprite = plat::Sprite::create();
    PUI::of_node_set_gray(sprite);
    EXPECT_EQ(sprite->shader_program(), nullptr) << "no sources";
    // Now one of the two sources exists, and the sprite must still be left without a shader
    // instead of getting a half-built one.
    asset(PUI::kGrayVertexFile, "void main() {}");
    PUI::of_node_set_gray(sprite);
    EXPECT_EQ(sprite->shader_program(), nullptr) << "no fragment source";
    PUI::of_node_set_gray(nullptr);
    PUI::of_node_set_gray(plat::Node::create());
}

TEST_F(PUIHelpersTest, GreyShaderOfThePackLinks) {
    // Switches to the packaged assets, where both shader sources can be found.
    leveltext::use_package_assets();
    plat::Sprite* sprite = plat::Sprite::create();
    PUI::of_node_set_gray(sprite);
    const auto& program = sprite->shader_program();
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->is_linked());
    // The attributes have to end up in these fixed slots, as vertex data is handed over by slot
    // number.
    EXPECT_EQ(program->of_attribute(plat::ShaderProgram::kAttributePosition), 0);
    EXPECT_EQ(program->of_attribute(plat::ShaderProgram::kAttributeColor), 1);
    EXPECT_EQ(program->of_attribute(plat::ShaderProgram::kAttributeTexCoord), 2);
}

TEST_F(PUIHelpersTest, TopBannerCarriesTheTextAndRemovesItself) {
    leveltext::use_package_assets();
    // Needs the packaged banner layout, so the assets are switched first; with the fixture's own
    // assets the same call gives null.
    plat::Node* banner = PUI::of_create_message_top(parent, "Out of lives");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->z_order(), PUI::kMessageTopZ);
    // The banner is placed at the top left, and the scale checked next stretches its width to the
    // full 1080.
    EXPECT_EQ(banner->position(), plat::Vec2(0, 1920));
    EXPECT_FLOAT_EQ(banner->scale(), 1080 / banner->content_size().width);
    // The layout may hold several labels of this name, and each one found must carry the message.
    for (plat::Node* label : banner->find_all("node_message"))
        EXPECT_EQ(dynamic_cast<plat::BitmapText*>(label)->text(), "Out of lives");
    // The life of the banner follows from its own timeline: frames divided by frames per second.
    const double seconds = timeline_of(banner)->frame_count() / timeline_of(banner)->fps();
    // Stops 0.05 seconds before the end and then passes it by the same amount, so the removal is
    // tied to the end of the timeline.
    harness.advance(seconds - 0.05);
    EXPECT_TRUE(plat::is_live(banner));
    harness.advance(0.1);
    // The node may be gone by now, so the pointer is only asked about and not used.
    EXPECT_FALSE(plat::is_live(banner));
}

TEST_F(PUIHelpersTest, WorldRectangleAndTranslationWalk) {
    plat::Node* dialog = PUI::of_create_dialog_without_animation(parent, kDialog, 1, 1);
    parent->set_position(10, 0);
    const plat::Rect box = PUI::of_show_ad_ori(dialog);
    // The dialog was centred at 340, 860, and the parent's shift of 10 is added, so the rectangle
    // is in world coordinates and not relative to the parent.
    EXPECT_EQ(box.origin, plat::Vec2(350, 860));
    EXPECT_EQ(box.size, plat::Size(400, 200));
    // A null node gives an empty rectangle.
    EXPECT_EQ(PUI::of_show_ad_ori(nullptr).size, plat::Size(0, 0));
    // The dump is compared before and after, so any change the translation walk made to the scene
    // would be noticed.
    const std::string before = harness.dump();
    PUI::of_translate_by_language(parent, "zh");
    PUI::of_translate_by_language(nullptr, "zh");
    EXPECT_EQ(harness.dump(), before);
    // These helpers answer true for a node of their own widget type and false for another type or
    // null.
    EXPECT_TRUE(PUI::of_translate_by_language_button(dialog->find("button_ok")));
    EXPECT_TRUE(PUI::of_translate_by_language_sprite(dialog->find("word_en")));
    EXPECT_FALSE(PUI::of_translate_by_language_imageview(dialog->find("word_en")));
    EXPECT_TRUE(PUI::of_translate_by_language_imageview(plat::ImageView::create()));
    EXPECT_FALSE(PUI::of_translate_by_language_button(nullptr));
}

} // namespace
