/*
 * Stores the text, font name and size exactly as given, without checking them.
 */
#include "platform/content/Label.h"

namespace plat {

bool Label::init(const std::string& text, const std::string& font, float font_size) {
    text_ = text;
    font_ = font;
    font_size_ = font_size;
    return true;
}

} // namespace plat
