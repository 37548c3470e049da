#pragma once

#include "platform/runtime/Geometry.h"

#include <string>

namespace plat {
class Node;
class Sprite;
} // namespace plat

// UI helpers over the scene tree, the layout files with their timelines and the sprites that
// every screen, panel and board effect uses. They hold no state; what they create belongs to
// the scene tree. A missing layout, picture or node makes a helper do nothing and return null.
class PUI {
public:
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

    // ----- Find by name (any descendant, depth first).
    // Sets the found node's visibility; returns it, or null.
    static plat::Node* of_find_by_name_set_visible(plat::Node* node, const std::string& name,
                                                   bool visible);
    // Sets the node's visibility; nothing for no node.
    static void of_node_set_visible(plat::Node* node, bool visible);
    // Hides every child of the named descendant.
    static void of_hide_allchildren(plat::Node* node, const std::string& name);

private:
    enum class Play { once, retain, loop };
    static plat::Node* movie(plat::Node* parent, const std::string& file, int z, float x, float y,
                             float scale, Play play);
    static plat::Sprite* add_sprite(plat::Node* parent, plat::Sprite* sprite, float x, float y,
                                    int z);
    static plat::Sprite* fit_to_rect(plat::Node* parent, plat::Sprite* sprite, plat::Rect rect,
                                     int z);
};
