/*
 * Loads a button's three pictures and picks the one to show from its enabled and highlighted
 * state.
 */
#include "platform/content/Button.h"

namespace plat {

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, Source source) {
    Button* button = create();
    if (!button) return nullptr;
    // The load results are not looked at, so the button is returned even when a picture fails to
    // load.
    button->load_normal(normal, source);
    button->load_pressed(pressed, source);
    button->load_disabled(disabled, source);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    set_touch_enabled(true);
    return true;
}

bool Button::load_normal(const std::string& picture, Source source) {
    if (!normal_.load(picture, source)) return false;
    // Only the normal picture sets the button's size, and only once it has loaded.
    size_to_picture(normal_);
    return true;
}

bool Button::load_pressed(const std::string& picture, Source source) {
    return pressed_.load(picture, source);
}

bool Button::load_disabled(const std::string& picture, Source source) {
    return disabled_.load(picture, source);
}

const WidgetPicture& Button::shown_picture() const {
    // Disabled is tested before highlighted, so it wins when both hold; a state without a picture
    // falls through, in the end to the normal one.
    if (!is_enabled() && !disabled_.empty()) return disabled_;
    if (is_highlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

} // namespace plat
