/*
 * Holds a string, a font name and a font size on top of the widget behaviour; the setters only
 * store their value and leave the content size as it is.
 */
#pragma once

#include "platform/content/Widget.h"

#include <string>

namespace plat {

// A text widget in a system or TrueType font.
class Text : public Widget {
public:
    static Text* create(const std::string& text = "", const std::string& font = "",
                        float font_size = 24) {
        return plat::create<Text>(text, font, font_size);
    }
    using Widget::init;
    // Declaring this overload would hide the base's init without arguments, hence the
    // using-declaration above. The base call must stay, as it sets up touch handling.
    bool init(const std::string& text, const std::string& font, float font_size) {
        text_ = text;
        font_ = font;
        font_size_ = font_size;
        return Widget::init();
    }
    const char* type_name() const override { return "Text"; }

    void set_text(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    const std::string& font() const { return font_; }
    void set_font_size(float size) { font_size_ = size; }
    float font_size() const { return font_size_; }

private:
    std::string text_, font_;
    float font_size_ = 24;
};

} // namespace plat
