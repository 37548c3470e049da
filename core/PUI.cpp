/*
 * Builds pieces of user interface from layout files and pictures, and adjusts nodes that are
 * already in a tree. The builders follow one path: check the parent and the name, load, place and
 * scale, add to the parent, then start the timeline if there is one to play. Their returned
 * pointers are for further set-up, and nodes that remove themselves after playing must not be used
 * after that. The adjusting functions look a node up by name or walk its children, and do nothing
 * when the node is null or of another type.
 */
#include "core/PUI.h"

#include "platform/content/BitmapText.h"
#include "platform/content/Button.h"
#include "platform/content/ImageView.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Menu.h"
#include "platform/content/MenuItem.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/ShaderProgram.h"
#include "platform/content/ShaderSlot.h"
#include "platform/content/Sprite.h"
#include "platform/content/TextureCache.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Stage.h"

#include <algorithm>

namespace {

// Plays the timeline once from frame 0 to the last frame when it is 0 or more, else whole.
void play_to(plat::Timeline* timeline, int last_frame) {
    if (last_frame >= 0) return timeline->play(0, last_frame, false);
    timeline->play(false);
}

bool ends_with(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

} // namespace

plat::Node* PUI::dialog(plat::Node* parent, const std::string& file, int z, float scale) {
    // Checked before loading, so that no layout is built without a parent to take it.
    if (!parent || file.empty()) return nullptr;
    plat::Node* node = plat::LayoutLoader::create_node(file);
    if (!node) return nullptr;
    const plat::Size screen = plat::Stage::get().visible_size();
    const plat::Size own = node->content_size();
    node->set_scale(scale);
    // The scaled size is what gets centred: a layout 600 wide at scale 0.5 on a screen 720 wide is
    // placed at x = (720 - 300) / 2 = 210.
    node->set_position((screen.width - own.width * scale) / 2,
                       (screen.height - own.height * scale) / 2);
    parent->add_child(node, z);
    return node;
}

plat::Node* PUI::of_create_dialog(plat::Node* parent, const std::string& file, int z,
                                  int last_frame, float scale) {
    return of_create_dialog(parent, file, z, last_frame, nullptr, scale);
}

plat::Node* PUI::of_create_dialog(plat::Node* parent, const std::string& file, int z,
                                  int last_frame, std::function<void()> callback, float scale) {
    plat::Node* node = dialog(parent, file, z, scale);
    if (!node) return nullptr;
    plat::Timeline* timeline = plat::LayoutLoader::create_timeline(file);
    // A layout without a timeline is still a valid dialog; it simply stands still, and the
    // callback is never called.
    if (!timeline) return node;
    node->run_action(timeline);
    play_to(timeline, last_frame);
    // The callback is kept only when the caller names a last frame. With a negative last_frame the
    // whole timeline plays and the callback is dropped, so a caller must not rely on it to
    // continue.
    if (last_frame >= 0 && callback) timeline->set_last_frame_callback(std::move(callback));
    return node;
}

plat::Node* PUI::of_create_dialog_without_animation(plat::Node* parent, const std::string& file,
                                                    int z, float scale) {
    return dialog(parent, file, z, scale);
}

void PUI::of_play_node_csb_action(plat::Node* node, const std::string& name,
                                  const std::string& file, bool loop) {
    if (node) plat::LayoutLoader::play_on_descendant(node, name, file, loop);
}

plat::Node* PUI::of_create_message_top(plat::Node* layer, const std::string& text) {
    if (!layer) return nullptr;
    plat::Node* banner = plat::LayoutLoader::create_node(kMessageTopFile);
    if (!banner) return nullptr;
    const plat::Size screen = plat::Stage::get().visible_size();
    const float width = banner->content_size().width;
    // The screen point is converted into the layer's own space, so the banner lands at the same
    // place on the screen even when the layer is moved or scaled.
    banner->set_position(layer->convert_to_node_space({0, screen.height}));
    // The banner is stretched to the screen's width: one 640 wide on a screen 720 wide gets the
    // scale 1.125. A layout without a width keeps scale 1 instead of dividing by zero.
    banner->set_scale(width != 0 ? screen.width / width : 1);
    layer->add_child(banner, kMessageTopZ);
    // Several labels may carry this name, and each one that is a bitmap text gets the message.
    for (plat::Node* label : banner->find_all("node_message"))
        if (auto* bitmap = dynamic_cast<plat::BitmapText*>(label)) bitmap->set_text(text);
    plat::Timeline* timeline = plat::LayoutLoader::create_timeline(kMessageTopFile);
    // The end of the timeline is what takes the banner away. Without one it would stay on the
    // screen for good, so it is removed at once and the caller gets null.
    if (!timeline) {
        banner->remove_from_parent(true);
        return nullptr;
    }
    banner->run_action(timeline);
    timeline->play(false);
    // The returned banner is valid only until its last frame; a caller that stores the pointer
    // would hold a removed node.
    timeline->set_last_frame_callback([banner] { banner->remove_from_parent(true); });
    return banner;
}

// The node removes itself after its last frame, so the result must not be kept beyond that.
plat::Node* PUI::of_create_movie_by_csb_once(plat::Node* parent, const std::string& file, int z,
                                             float x, float y, float scale) {
    return movie(parent, file, z, x, y, scale, Play::once);
}

// Plays once as well, but the node stays in the tree until someone else removes it.
plat::Node* PUI::of_create_movie_by_csb_retain(plat::Node* parent, const std::string& file, int z,
                                               float x, float y, float scale) {
    return movie(parent, file, z, x, y, scale, Play::retain);
}

plat::Node* PUI::of_create_movie_by_csb_repeatforever(plat::Node* parent, const std::string& file,
                                                      int z, float x, float y, float scale) {
    return movie(parent, file, z, x, y, scale, Play::loop);
}

// The three public variants differ only in the play mode. The position is given in the parent's
// space and is set as it is, without the centring that dialogs get.
plat::Node* PUI::movie(plat::Node* parent, const std::string& file, int z, float x, float y,
                       float scale, Play play) {
    if (!parent || file.empty()) return nullptr;
    const plat::LayoutLoader::WithTimeline built = plat::LayoutLoader::create_with_timeline(file);
    plat::Node* node = built.node;
    if (!node) return nullptr;
    node->set_position(x, y);
    node->set_scale(scale);
    parent->add_child(node, z);
    plat::Timeline* timeline = built.timeline;
    node->run_action(timeline);
    timeline->play(play == Play::loop);
    // Only this mode removes the node. A looping movie has to be removed by its owner or go with
    // its parent.
    if (play == Play::once)
        timeline->set_last_frame_callback([node] { node->remove_from_parent(true); });
    return node;
}

plat::Sprite* PUI::add_sprite(plat::Node* parent, plat::Sprite* sprite, float x, float y, int z) {
    if (!parent || !sprite) return nullptr;
    // With the anchor in the middle, x and y name the sprite's centre, and later scaling leaves
    // that centre where it is.
    sprite->set_anchor_point({0.5f, 0.5f});
    sprite->set_position(x, y);
    parent->add_child(sprite, z);
    return sprite;
}

plat::Sprite* PUI::fit_to_rect(plat::Node* parent, plat::Sprite* sprite, plat::Rect rect, int z) {
    if (!parent || !sprite) return nullptr;
    const plat::Size own = sprite->content_size();
    // Each axis is scaled on its own, so the picture may be distorted to fill the rectangle: 100
    // wide in a rectangle 250 wide gives 2.5. A zero size on either side leaves that axis at 1.
    const float sx = rect.size.width != 0 && own.width != 0 ? rect.size.width / own.width : 1;
    const float sy = rect.size.height != 0 && own.height != 0 ? rect.size.height / own.height : 1;
    sprite->set_scale(sx, sy);
    // The sprite is placed by its centre, so half the size is added to the corner: an origin of 40
    // and a width of 250 give x = 165.
    return add_sprite(parent, sprite, rect.origin.x + rect.size.width / 2,
                      rect.origin.y + rect.size.height / 2, z);
}

plat::Sprite* PUI::of_create_sprite_by_rect(plat::Node* parent, const std::string& file,
                                            plat::Rect rect, int z) {
    // Tested here as well as in the helper, so that no sprite is created when there is nowhere to
    // put it.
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

// The node must not be null; the callers check it first. A width or height of zero or less means
// the natural size on that axis, while 50 for a node 200 wide gives the scale 0.25.
void PUI::scale_to(plat::Node* node, float width, float height) {
    const plat::Size own = node->content_size();
    node->set_scale(width > 0 && own.width != 0 ? width / own.width : 1,
                    height > 0 && own.height != 0 ? height / own.height : 1);
}

plat::Sprite* PUI::of_create_sprite_by_position(plat::Node* parent, const std::string& file,
                                                float x, float y, float width, float height,
                                                int z) {
    plat::Sprite* sprite = of_create_sprite_by_position(parent, file, x, y, z);
    // Scaling after placing is fine because the anchor is already the centre.
    if (sprite) scale_to(sprite, width, height);
    return sprite;
}

plat::Sprite* PUI::of_create_sprite_by_position_frame(plat::Node* parent, const std::string& frame,
                                                      float x, float y, float width, float height,
                                                      int z) {
    plat::Sprite* sprite = of_create_sprite_by_position_frame(parent, frame, x, y, z);
    if (sprite) scale_to(sprite, width, height);
    return sprite;
}

plat::MenuItem* PUI::of_set_menuitemimage(plat::Menu* menu, plat::MenuItem* item, float x, float y,
                                          int z) {
    if (!menu || !item) return nullptr;
    item->set_position(x, y);
    menu->add_child(item, z);
    return item;
}

plat::MenuItem* PUI::of_set_menuitemimage(plat::Menu* menu, plat::MenuItem* item, float x, float y,
                                          float width, float height, int z) {
    // Both pointers are checked before scaling, since scale_to uses the item directly, and an item
    // that no menu takes is left unchanged.
    if (!menu || !item) return nullptr;
    scale_to(item, width, height);
    return of_set_menuitemimage(menu, item, x, y, z);
}

void PUI::of_sprite_set_texture(plat::Sprite* sprite, const std::string& file) {
    // An empty name keeps the picture the sprite has.
    if (sprite && !file.empty()) sprite->set_texture(file);
}

// Loads a picture whose first bytes are stored inverted. Each call reads the file again before it
// turns to the cache, so callers that need the texture often should hold on to the result.
std::shared_ptr<plat::Texture> PUI::of_get_texture_decode(const std::string& file) {
    if (file.empty()) return nullptr;
    std::vector<std::uint8_t> bytes = plat::FileUtils::get().read_bytes(file);
    if (bytes.empty()) return nullptr;
    // The bytes must be restored before they are handed over as image data, because an inverted
    // header is not a readable picture.
    of_invert_texture_window(bytes);
    return plat::TextureCache::get().add_image_data(file, bytes);
}

void PUI::of_invert_texture_window(std::vector<std::uint8_t>& bytes) {
    // A file shorter than the window is inverted as a whole; bytes past the window stay as they
    // are.
    const std::size_t end = std::min(bytes.size(), kTextureWindow);
    // Inverting is its own reverse, so a second run restores the input: 0x0F becomes 0xF0 and then
    // 0x0F again. The complement is computed as an int, and the cast cuts it back to one byte.
    for (std::size_t i = 0; i < end; ++i)
        bytes[i] = std::uint8_t(~bytes[i]);
}

plat::Node* PUI::of_find_by_name_set_visible(plat::Node* node, const std::string& name,
                                             bool visible) {
    plat::Node* found = node ? node->find(name) : nullptr;
    of_node_set_visible(found, visible);
    // The node comes back whether or not its visibility changed, and null tells the caller that
    // the name was not found.
    return found;
}

void PUI::of_node_set_visible(plat::Node* node, bool visible) {
    if (node) node->set_visible(visible);
}

void PUI::of_hide_allchildren(plat::Node* node, const std::string& name) {
    plat::Node* found = node ? node->find(name) : nullptr;
    if (!found) return;
    // Only direct children are hidden. The found node keeps its own flag, so a single child can be
    // shown again afterwards.
    for (plat::Node* child : found->children())
        child->set_visible(false);
}

plat::Button* PUI::of_find_by_name_set_enable(plat::Node* node, const std::string& name,
                                              bool enabled) {
    // A cast of null gives null, so a missing node and one that is not a button end the same way.
    auto* button = dynamic_cast<plat::Button*>(node ? node->find(name) : nullptr);
    if (button) button->set_enabled(enabled);
    return button;
}

plat::BitmapText* PUI::of_find_by_name_textbmfont_set_text(plat::Node* node,
                                                           const std::string& name,
                                                           const std::string& text) {
    auto* label = dynamic_cast<plat::BitmapText*>(node ? node->find(name) : nullptr);
    if (label) label->set_text(text);
    return label;
}

// Shows the children made for one language and hides the others. With "title_en" and "title_fr",
// the language "fr" shows only "title_fr", while "de" has no child of its own and falls back to
// "title_en". Children without a matching ending are hidden too, so unmarked artwork must not sit
// directly under this node.
void PUI::of_language_hide_and_show(plat::Node* node, const std::string& name,
                                    const std::string& language) {
    plat::Node* found = node ? node->find(name) : nullptr;
    if (!found) return;
    const std::string ending = "_" + language;
    const auto& children = found->children();
    // Settled over all the children before any is changed, because the English fallback depends on
    // whether some sibling matches.
    const bool has_own = std::any_of(children.begin(), children.end(), [&](plat::Node* child) {
        return ends_with(child->name(), ending);
    });
    for (plat::Node* child : children) {
        const std::string& child_name = child->name();
        // The length test keeps a child named just "_en", with nothing before the ending, from
        // serving as the fallback.
        const bool english_fallback =
            !has_own && child_name.size() > 3 && ends_with(child_name, "_en");
        child->set_visible(ends_with(child_name, ending) || english_fallback);
    }
}

void PUI::set_buttons(plat::Node* node, bool enabled) {
    if (!node) return;
    // The walk stops at a button or a menu: it takes the flag itself, and its children are not
    // visited.
    if (auto* button = dynamic_cast<plat::Button*>(node)) return button->set_enabled(enabled);
    if (auto* menu = dynamic_cast<plat::Menu*>(node)) return menu->set_enabled(enabled);
    for (plat::Node* child : node->children())
        set_buttons(child, enabled);
}

void PUI::of_set_buttons_disabled(plat::Node* node) {
    set_buttons(node, false);
}

// No earlier state is remembered, so this also enables a button that had been disabled separately
// before. Such a button has to be disabled again afterwards.
void PUI::of_set_buttons_enabled(plat::Node* node) {
    set_buttons(node, true);
}

void PUI::of_set_ui_button_effect(plat::Button*) {}

void PUI::of_remove_particles(plat::Node* node) {
    if (!node) return;
    // Only nodes below the given one are examined; a particle system passed in directly is not
    // itself changed.
    for (plat::Node* child : node->children()) {
        auto* particle = dynamic_cast<plat::ParticleSystem*>(child);
        if (!particle) {
            of_remove_particles(child);
            continue;
        }
        // The minimum can lower the particle count but never raise it. The system is hidden rather
        // than taken out of the tree, so the list of children being walked doesn't change.
        particle->set_total_particles(std::min(particle->total_particles(), kParticlesKept));
        particle->set_visible(false);
    }
}

// Scales every length-like value together, so the effect keeps its shape and timing: at 0.5, speed
// and gravity halve and each particle covers half the distance in the same time. The factor
// applies to the current values, so calls multiply, and 0.5 twice gives 0.25.
void PUI::of_scale_particle(plat::ParticleSystem* particle, float factor) {
    if (!particle) return;
    particle->set_start_size(particle->start_size() * factor);
    particle->set_start_size_variance(particle->start_size_variance() * factor);
    particle->set_end_size(particle->end_size() * factor);
    particle->set_end_size_variance(particle->end_size_variance() * factor);
    particle->set_speed(particle->speed() * factor);
    particle->set_speed_variance(particle->speed_variance() * factor);
    particle->set_gravity(particle->gravity() * factor);
    // The position scales too, which moves the system towards its parent's origin for a factor
    // between 0 and 1.
    particle->set_position(particle->position() * factor);
    particle->set_source_variance(particle->source_variance() * factor);
}

void PUI::of_node_set_gray(plat::Node* node) {
    // A node type that can't take a shader is left as it is. Children are not visited, so each
    // part to be greyed needs its own call.
    auto* slot = dynamic_cast<plat::ShaderSlot*>(node);
    if (!slot) return;
    auto program = plat::ShaderProgram::create_with_files(kGrayVertexFile, kGrayFragmentFile);
    // Attribute positions take effect only at linking, so all three must be bound before link is
    // called.
    program->bind_attribute(plat::ShaderProgram::kAttributePosition, 0);
    program->bind_attribute(plat::ShaderProgram::kAttributeColor, 1);
    program->bind_attribute(plat::ShaderProgram::kAttributeTexCoord, 2);
    // If linking fails, the node keeps the shader it already has.
    if (program->link()) slot->set_shader_program(std::move(program));
}

plat::Rect PUI::of_show_ad_ori(plat::Node* node) {
    // The box is in world coordinates, not the parent's, and a null node gives an empty rectangle.
    return node ? node->world_bounding_box() : plat::Rect{};
}

void PUI::of_translate_by_language(plat::Node* node, const std::string& language) {
    if (!node) return;
    // Buttons, sprites and image views would take their translated picture here; the game has
    // none, so the walk only visits them.
    for (plat::Node* child : node->children())
        of_translate_by_language(child, language);
}

// This and the two functions after it only answer whether the node is of the given type, changing
// nothing; null answers false.
bool PUI::of_translate_by_language_button(plat::Node* node) {
    return dynamic_cast<plat::Button*>(node) != nullptr;
}

bool PUI::of_translate_by_language_sprite(plat::Node* node) {
    return dynamic_cast<plat::Sprite*>(node) != nullptr;
}

bool PUI::of_translate_by_language_imageview(plat::Node* node) {
    return dynamic_cast<plat::ImageView*>(node) != nullptr;
}
