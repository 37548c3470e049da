/*
 * Checks the font file before storing anything, so a failed init leaves the text and font unset.
 */
#include "platform/content/BitmapLabel.h"

#include "platform/runtime/MissRecord.h"

namespace plat {

bool BitmapLabel::init(const std::string& text, const std::string& font_file) {
    if (!MissRecord::check_file(MissRecord::Kind::font, font_file)) return false;
    text_ = text;
    font_ = font_file;
    return true;
}

} // namespace plat
