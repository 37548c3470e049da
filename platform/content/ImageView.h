#pragma once

#include "platform/content/Widget.h"
#include "platform/content/WidgetPicture.h"

#include <string>

namespace plat {

// A widget showing one picture (an image file or a sprite frame).
class ImageView : public Widget {
public:
    using Source = WidgetPicture::Source;

    static ImageView* create() { return plat::create<ImageView>(); }
    // Null when the picture cannot be found.
    static ImageView* create(const std::string& picture, Source source = Source::file);
    const char* type_name() const override { return "ImageView"; }

    // False (and unchanged) when the picture cannot be found; the picture sets the content
    // size when none was given.
    bool load_texture(const std::string& picture, Source source = Source::file);
    const WidgetPicture& picture() const { return picture_; }

private:
    WidgetPicture picture_;
};

} // namespace plat
