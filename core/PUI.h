#pragma once

#include "platform/runtime/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Button;
class Menu;
class MenuItem;
class Node;
class ParticleSystem;
class Sprite;
class BitmapText;
class Texture;
} // namespace plat

// UI helpers over the scene tree, the layout files with their timelines and the sprites that
// every screen, panel and board effect uses. They hold no state; what they create belongs to
// the scene tree. A missing layout, picture or node makes a helper do nothing and return null.
class PUI {
public:
    // The click every button of the game's screens plays.
    static constexpr const char* kButtonClickSound = "qvk_sound/sound_button_clicked.mp3";
    // The gift box the level's end and the in-level gifts show: its layout, the burst that
    // opens it and the sound it makes.
    static constexpr const char* kGiftBoxLayout = "csb_tandrel/qvk_ui_giftbox/finish_giftbox.csb";
    static constexpr const char* kGiftBoxOpenMovie = "csb_tandrel/qvk_effect_2021/eff_lihe.csb";
    static constexpr const char* kGiftBoxSound = "qvk_sound/sound_gift_boxshow.mp3";

    // ----- Dialog layouts: scaled, centred on the visible size and added to the parent at z.
    // The timeline runs from frame 0 to `last_frame` when it is 0 or more, else the whole
    // timeline once.
    static plat::Node* of_create_dialog(plat::Node* parent, const std::string& file, int z,
                                        int last_frame, float scale);
    // The same; with a last frame of 0 or more the callback runs when the timeline reaches it.
    static plat::Node* of_create_dialog(plat::Node* parent, const std::string& file, int z,
                                        int last_frame, std::function<void()> callback,
                                        float scale);
    // Scaled, centred and added; no timeline.
    static plat::Node* of_create_dialog_without_animation(plat::Node* parent,
                                                          const std::string& file, int z,
                                                          float scale);
    // Runs the layout's timeline from frame 0 on the named descendant, looped or once.
    static void of_play_node_csb_action(plat::Node* node, const std::string& name,
                                        const std::string& file, bool loop);
    // A banner with the text under the top-left corner of the screen, across its width; it
    // plays its timeline and removes itself at the last frame.
    static plat::Node* of_create_message_top(plat::Node* layer, const std::string& text);
    static constexpr const char* kMessageTopFile = "csb_tandrel/qvk_ui/panel_message_top_pub.csb";
    static constexpr int kMessageTopZ = 9999;

    // ----- Movies: a layout at (x, y), scaled and added to the parent at z, its timeline from
    // frame 0. The timeline never ends by itself, so the once form removes the node (with
    // clean-up) from the last-frame callback.
    static plat::Node* of_create_movie_by_csb_once(plat::Node* parent, const std::string& file,
                                                   int z, float x, float y, float scale);
    // Played once; the node stays at its last frame.
    static plat::Node* of_create_movie_by_csb_retain(plat::Node* parent, const std::string& file,
                                                     int z, float x, float y, float scale);
    // Looped for as long as the node lives.
    static plat::Node* of_create_movie_by_csb_repeatforever(plat::Node* parent,
                                                            const std::string& file, int z, float x,
                                                            float y, float scale);

    // ----- Sprites, added to the parent at z.
    // A sprite of the image file at the rectangle's centre, scaled to its width and height
    // over the picture's pixel size (factor 1 for a side of 0).
    static plat::Sprite* of_create_sprite_by_rect(plat::Node* parent, const std::string& file,
                                                  plat::Rect rect, int z);
    // The same from a sprite frame.
    static plat::Sprite* of_create_sprite_by_rect_frame(plat::Node* parent,
                                                        const std::string& frame, plat::Rect rect,
                                                        int z);
    // A sprite of the image file centred on (x, y).
    static plat::Sprite* of_create_sprite_by_position(plat::Node* parent, const std::string& file,
                                                      float x, float y, int z);
    // A sprite of the named frame centred on (x, y).
    static plat::Sprite* of_create_sprite_by_position_frame(plat::Node* parent,
                                                            const std::string& frame, float x,
                                                            float y, int z);
    // The sized forms: scaled to width and height (factor 1 for a side of 0 or less).
    static plat::Sprite* of_create_sprite_by_position(plat::Node* parent, const std::string& file,
                                                      float x, float y, float width, float height,
                                                      int z);
    static plat::Sprite* of_create_sprite_by_position_frame(plat::Node* parent,
                                                            const std::string& frame, float x,
                                                            float y, float width, float height,
                                                            int z);

    // ----- Menu items (image and sprite items alike) placed at (x, y) and added to the menu.
    static plat::MenuItem* of_set_menuitemimage(plat::Menu* menu, plat::MenuItem* item, float x,
                                                float y, int z);
    // Also scaled to width and height (factor 1 for a side of 0 or less).
    static plat::MenuItem* of_set_menuitemimage(plat::Menu* menu, plat::MenuItem* item, float x,
                                                float y, float width, float height, int z);

    // ----- Textures.
    // Sets the sprite's texture from the file when the name is not empty and the file exists.
    static void of_sprite_set_texture(plat::Sprite* sprite, const std::string& file);
    // The texture of an image file stored with its first bytes inverted; none for a missing or
    // empty file or one that is no image once restored.
    static std::shared_ptr<plat::Texture> of_get_texture_decode(const std::string& file);
    // Inverts every bit of the window (the first `kTextureWindow` bytes, fewer in a shorter
    // file). Its own inverse: it hides a picture and restores it.
    static void of_invert_texture_window(std::vector<std::uint8_t>& bytes);
    static constexpr std::size_t kTextureWindow = 64;

    // ----- Find by name (any descendant, depth first).
    // Sets the found node's visibility; returns it, or null.
    static plat::Node* of_find_by_name_set_visible(plat::Node* node, const std::string& name,
                                                   bool visible);
    // Sets the node's visibility; nothing for no node.
    static void of_node_set_visible(plat::Node* node, bool visible);
    // Hides every child of the named descendant.
    static void of_hide_allchildren(plat::Node* node, const std::string& name);
    // Enables or disables the found node when it is a button; returns the button, or null.
    static plat::Button* of_find_by_name_set_enable(plat::Node* node, const std::string& name,
                                                    bool enabled);
    // Sets the text of the found node when it is a bitmap-font text; returns it, or null.
    static plat::BitmapText* of_find_by_name_textbmfont_set_text(plat::Node* node,
                                                                 const std::string& name,
                                                                 const std::string& text);
    // Shows each child of the named descendant whose name ends in "_" + language and hides the
    // others. English is the fallback: a child ending in "_en" is also shown when no sibling
    // ends in "_" + language.
    static void of_language_hide_and_show(plat::Node* node, const std::string& name,
                                          const std::string& language);

    // ----- Buttons: every button and menu under the node, which are not descended into (a
    // disabled menu keeps its items' own state).
    static void of_set_buttons_disabled(plat::Node* node);
    static void of_set_buttons_enabled(plat::Node* node);
    // The press-effect hook; buttons have no press effect.
    static void of_set_ui_button_effect(plat::Button* button);

    // ----- Particles and shading.
    // Every particle system under the node keeps at most `kParticlesKept` particles and is
    // hidden.
    static void of_remove_particles(plat::Node* node);
    static constexpr int kParticlesKept = 3;
    // Scales the sizes, speeds, gravity, position and source spread of the system.
    static void of_scale_particle(plat::ParticleSystem* particle, float factor);
    // Draws the node with the grey program ("shader/gray.vsh", "shader/gray.fsh"); nothing when
    // the node takes no program or the program does not link.
    static void of_node_set_gray(plat::Node* node);
    static constexpr const char* kGrayVertexFile = "shader/gray.vsh";
    static constexpr const char* kGrayFragmentFile = "shader/gray.fsh";
    // The node's rectangle in world space (an advertisement would be placed there).
    static plat::Rect of_show_ad_ori(plat::Node* node);

    // ----- Translation: the walk over the node's subtree that translated pictures would take.
    // No picture has a translated twin, so it changes nothing.
    static void of_translate_by_language(plat::Node* node, const std::string& language);
    static bool of_translate_by_language_button(plat::Node* node);
    static bool of_translate_by_language_sprite(plat::Node* node);
    static bool of_translate_by_language_imageview(plat::Node* node);

private:
    enum class Play { once, retain, loop };
    static plat::Node* dialog(plat::Node* parent, const std::string& file, int z, float scale);
    static void set_buttons(plat::Node* node, bool enabled);
    static void scale_to(plat::Node* node, float width, float height);
    static plat::Node* movie(plat::Node* parent, const std::string& file, int z, float x, float y,
                             float scale, Play play);
    static plat::Sprite* add_sprite(plat::Node* parent, plat::Sprite* sprite, float x, float y,
                                    int z);
    static plat::Sprite* fit_to_rect(plat::Node* parent, plat::Sprite* sprite, plat::Rect rect,
                                     int z);
};
