#include "core/PUI.h"

#include "platform/content/LayoutLoader.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Node.h"

plat::Node* PUI::of_create_movie_by_csb_once(plat::Node* parent, const std::string& file, int z,
                                             float x, float y, float scale) {
    return movie(parent, file, z, x, y, scale, Play::once);
}

plat::Node* PUI::of_create_movie_by_csb_retain(plat::Node* parent, const std::string& file, int z,
                                               float x, float y, float scale) {
    return movie(parent, file, z, x, y, scale, Play::retain);
}

plat::Node* PUI::of_create_movie_by_csb_repeatforever(plat::Node* parent, const std::string& file,
                                                      int z, float x, float y, float scale) {
    return movie(parent, file, z, x, y, scale, Play::loop);
}

plat::Node* PUI::movie(plat::Node* parent, const std::string& file, int z, float x, float y,
                       float scale, Play play) {
    if (!parent || file.empty()) return nullptr;
    plat::Node* node = plat::LayoutLoader::create_node(file);
    if (!node) return nullptr;
    node->set_position(x, y);
    node->set_scale(scale);
    parent->add_child(node, z);
    plat::Timeline* timeline = plat::LayoutLoader::create_timeline(file);
    if (!timeline) return node;
    node->run_action(timeline);
    timeline->play(play == Play::loop);
    if (play == Play::once)
        timeline->set_last_frame_callback([node] { node->remove_from_parent(true); });
    return node;
}

plat::Sprite* PUI::add_sprite(plat::Node* parent, plat::Sprite* sprite, float x, float y, int z) {
    if (!parent || !sprite) return nullptr;
    sprite->set_anchor_point({0.5f, 0.5f});
    sprite->set_position(x, y);
    parent->add_child(sprite, z);
    return sprite;
}

plat::Sprite* PUI::fit_to_rect(plat::Node* parent, plat::Sprite* sprite, plat::Rect rect, int z) {
    if (!parent || !sprite) return nullptr;
    const plat::Size own = sprite->content_size();
    const float sx = rect.size.width != 0 && own.width != 0 ? rect.size.width / own.width : 1;
    const float sy = rect.size.height != 0 && own.height != 0 ? rect.size.height / own.height : 1;
    sprite->set_scale(sx, sy);
    return add_sprite(parent, sprite, rect.origin.x + rect.size.width / 2,
                      rect.origin.y + rect.size.height / 2, z);
}

plat::Sprite* PUI::of_create_sprite_by_rect(plat::Node* parent, const std::string& file,
                                            plat::Rect rect, int z) {
    if (!parent || file.empty()) return nullptr;
    return fit_to_rect(parent, plat::Sprite::create(file), rect, z);
}

plat::Sprite* PUI::of_create_sprite_by_rect_frame(plat::Node* parent, const std::string& frame,
                                                  plat::Rect rect, int z) {
    if (!parent || frame.empty()) return nullptr;
    return fit_to_rect(parent, plat::Sprite::create_with_frame_name(frame), rect, z);
}

plat::Sprite* PUI::of_create_sprite_by_position(plat::Node* parent, const std::string& file,
                                                float x, float y, int z) {
    if (!parent || file.empty()) return nullptr;
    return add_sprite(parent, plat::Sprite::create(file), x, y, z);
}

plat::Sprite* PUI::of_create_sprite_by_position_frame(plat::Node* parent, const std::string& frame,
                                                      float x, float y, int z) {
    if (!parent || frame.empty()) return nullptr;
    return add_sprite(parent, plat::Sprite::create_with_frame_name(frame), x, y, z);
}

plat::Node* PUI::of_find_by_name_set_visible(plat::Node* node, const std::string& name,
                                             bool visible) {
    plat::Node* found = node ? node->find(name) : nullptr;
    of_node_set_visible(found, visible);
    return found;
}

void PUI::of_node_set_visible(plat::Node* node, bool visible) {
    if (node) node->set_visible(visible);
}

void PUI::of_hide_allchildren(plat::Node* node, const std::string& name) {
    plat::Node* found = node ? node->find(name) : nullptr;
    if (!found) return;
    for (plat::Node* child : found->children())
        child->set_visible(false);
}
