#pragma once

#include "platform/runtime/Node.h"

#include <string>

namespace plat {

// A label in a bitmap font (a ".fnt" file). The factory gives null when the font file is
// missing; the text itself is kept, not measured.
class BitmapLabel : public Node {
public:
    static BitmapLabel* create(const std::string& text, const std::string& font_file) {
        return plat::create<BitmapLabel>(text, font_file);
    }
    using Node::init;
    bool init(const std::string& text, const std::string& font_file);
    const char* type_name() const override { return "BitmapLabel"; }

    void set_text(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    const std::string& font_file() const { return font_; }

private:
    std::string text_, font_;
};

} // namespace plat
