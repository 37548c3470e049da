#pragma once

#include "platform/content/Widget.h"
#include "platform/content/WidgetPicture.h"

#include <string>

namespace plat {

// A push button: touch enabled from the start, with a normal, a pressed and a disabled picture
// and a title. It shows the pressed picture while held down inside.
class Button : public Widget {
public:
    using Source = WidgetPicture::Source;

    static Button* create() { return plat::create<Button>(); }
    // Pictures that cannot be found are left empty.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", Source source = Source::file);
    bool init() override;
    const char* type_name() const override { return "Button"; }

    // Each false (and unchanged) when the picture cannot be found. The normal picture sets the
    // content size when none was given.
    bool load_normal(const std::string& picture, Source source = Source::file);
    bool load_pressed(const std::string& picture, Source source = Source::file);
    bool load_disabled(const std::string& picture, Source source = Source::file);
    const WidgetPicture& normal() const { return normal_; }
    const WidgetPicture& pressed() const { return pressed_; }
    const WidgetPicture& disabled() const { return disabled_; }
    // The picture the button shows now: disabled, pressed or normal.
    const WidgetPicture& shown_picture() const;

    void set_title(const std::string& text) { title_ = text; }
    const std::string& title() const { return title_; }

private:
    WidgetPicture normal_, pressed_, disabled_;
    std::string title_;
};

} // namespace plat
