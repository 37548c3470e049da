#pragma once

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"

#include <functional>
#include <string>

namespace plat {

class Sprite;

// An item of a menu: a picture that calls back when tapped. The image form takes image files,
// the sprite form ready-made sprites (each shown picture becomes a child of the item).
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    // Null when the normal image cannot be read; missing other images are left out.
    static MenuItem* create_image(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, Callback callback);
    // Null without a normal sprite.
    static MenuItem* create_sprite(Sprite* normal, Sprite* selected, Sprite* disabled,
                                   Callback callback);
    bool init_with_sprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);
    const char* type_name() const override { return "MenuItem"; }

    void set_enabled(bool enabled);
    bool is_enabled() const { return enabled_; }
    bool is_selected() const { return selected_; }
    void set_callback(Callback callback) { callback_ = std::move(callback); }
    // Activations delivered so far (for tests and the harness).
    int activation_count() const { return activations_; }

    Sprite* normal_sprite() const { return normal_.get(); }
    Sprite* selected_sprite() const { return selected_picture_.get(); }
    Sprite* disabled_sprite() const { return disabled_.get(); }

    // Used by the menu: the finger is over the item, left it, or came up on it.
    void select();
    void unselect();
    void activate();

private:
    void show_state();

    // Children of the item, kept also by it: the game may remove them.
    RefPtr<Sprite> normal_, selected_picture_, disabled_;
    Callback callback_;
    bool enabled_ = true, selected_ = false;
    int activations_ = 0;
};

} // namespace plat
