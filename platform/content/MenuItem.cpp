/*
 * Keeps up to three sprites as overlapping children and shows the one that fits the enabled and
 * selected flags. Each change of a flag ends in show_state, which sets the visibility of all
 * three. Activation counts the tap and runs the callback, without touching the flags.
 */
#include "platform/content/MenuItem.h"

#include "platform/content/Sprite.h"
#include "platform/runtime/Factory.h"

namespace plat {

MenuItem* MenuItem::create_image(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback) {
    return create_sprite(Sprite::create(normal), Sprite::create(selected), Sprite::create(disabled),
                         std::move(callback));
}

MenuItem* MenuItem::create_sprite(Sprite* normal, Sprite* selected, Sprite* disabled,
                                  Callback callback) {
    return create_via<MenuItem>(&MenuItem::init_with_sprites, normal, selected, disabled,
                                std::move(callback));
}

bool MenuItem::init_with_sprites(Sprite* normal, Sprite* selected, Sprite* disabled,
                                 Callback callback) {
    if (!normal) return false;
    normal_ = normal;
    selected_picture_ = selected;
    disabled_ = disabled;
    callback_ = std::move(callback);
    // The normal picture alone sets the item's size, so the touch area stays the same in every
    // state.
    set_content_size(normal->content_size());
    for (Sprite* s : {normal, selected, disabled})
        if (s) {
            s->set_anchor_point({0, 0});
            s->set_position(0, 0);
            add_child(s);
        }
    set_anchor_point({0.5f, 0.5f});
    show_state();
    return true;
}

void MenuItem::set_enabled(bool enabled) {
    enabled_ = enabled;
    // Disabling drops the selection, and enabling again does not bring it back.
    if (!enabled) selected_ = false;
    show_state();
}

void MenuItem::select() {
    selected_ = enabled_;
    show_state();
}

void MenuItem::unselect() {
    selected_ = false;
    show_state();
}

void MenuItem::activate() {
    if (!enabled_) return;
    ++activations_;
    // Runs a copy, because the callback may call set_callback on this item and so replace the
    // stored function during its own call.
    auto callback = callback_;
    if (callback) callback(this);
}

void MenuItem::show_state() {
    Sprite* shown = normal_.get();
    // A state without its own picture falls back to the normal one.
    if (!enabled_ && disabled_)
        shown = disabled_.get();
    else if (selected_ && selected_picture_)
        shown = selected_picture_.get();
    for (Sprite* s : {normal_sprite(), selected_sprite(), disabled_sprite()})
        if (s) s->set_visible(s == shown);
}

} // namespace plat
