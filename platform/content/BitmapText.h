#pragma once

#include "platform/content/Widget.h"

#include <string>

namespace plat {

// A text widget in a bitmap font. Unlike the bitmap label it accepts a missing font file (the
// layout names it; the text is what the game reads and writes).
class BitmapText : public Widget {
public:
    static BitmapText* create(const std::string& text = "", const std::string& font_file = "") {
        return plat::create<BitmapText>(text, font_file);
    }
    using Widget::init;
    bool init(const std::string& text, const std::string& font_file) {
        text_ = text;
        font_ = font_file;
        return Widget::init();
    }
    const char* type_name() const override { return "BitmapText"; }

    void set_text(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    void set_font_file(const std::string& font_file) { font_ = font_file; }
    const std::string& font_file() const { return font_; }

private:
    std::string text_, font_;
};

} // namespace plat
