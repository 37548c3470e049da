#pragma once

#include "platform/content/SpriteFrame.h"

#include <memory>
#include <string>

namespace plat {

// A picture of a widget: an image file or a sprite-frame name, and its frame once found.
struct WidgetPicture {
    enum class Source { file, frame };

    std::string name;
    Source source = Source::file;
    std::shared_ptr<SpriteFrame> frame;

    // Looks the picture up; false (and the picture unchanged) when it cannot be found.
    bool load(const std::string& picture, Source from);
    bool empty() const { return !frame; }
};

} // namespace plat
