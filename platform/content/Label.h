#pragma once

#include "platform/runtime/Node.h"

#include <string>

namespace plat {

// A text label in a system or TrueType font. Nothing is measured or drawn; the text is kept.
class Label : public Node {
public:
    static Label* create(const std::string& text = "", const std::string& font = "",
                         float font_size = 24) {
        return plat::create<Label>(text, font, font_size);
    }
    using Node::init;
    bool init(const std::string& text, const std::string& font, float font_size);
    const char* type_name() const override { return "Label"; }

    void set_text(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    const std::string& font() const { return font_; }
    float font_size() const { return font_size_; }
    void set_font_size(float size) { font_size_ = size; }

private:
    std::string text_, font_;
    float font_size_ = 24;
};

} // namespace plat
