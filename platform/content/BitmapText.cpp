/*
 * Stores a text and its font name; a named font file is checked, but the name is kept whatever the
 * answer.
 */
#include "platform/content/BitmapText.h"

#include "platform/runtime/MissRecord.h"

namespace plat {

bool BitmapText::init(const std::string& text, const std::string& font_file) {
    text_ = text;
    set_font_file(font_file);
    return Widget::init();
}

void BitmapText::set_font_file(const std::string& font_file) {
    if (!font_file.empty()) MissRecord::check_file(MissRecord::Kind::font, font_file);
    font_ = font_file;
}

} // namespace plat
