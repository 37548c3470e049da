#pragma once

#include "platform/content/Value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// One node of a layout file as described (format in platform/README.md). Properties of a
// particular widget type (texts, images, percent, margins...) stay in `props`.
struct LayoutNodeDesc {
    std::string type = "Node";
    std::string name;
    int tag = -1;
    float x = 0, y = 0;
    float width = 0, height = 0;
    bool has_size = false;
    float anchor_x = 0, anchor_y = 0;
    float scale_x = 1, scale_y = 1;
    float rotation = 0;
    bool visible = true;
    int opacity = 255;
    std::uint8_t red = 255, green = 255, blue = 255;
    int z = 0;
    std::optional<bool> touch; // none keeps the widget's own default
    std::string file;          // a nested layout file for the type "File"
    Value props;
    std::vector<LayoutNodeDesc> children;
};

// The timeline of a layout: its frame rate, its length in frames and its named frame ranges.
struct TimelineDesc {
    float fps = 60;
    int frames = 0;
    std::map<std::string, std::pair<int, int>> ranges;
};

// A parsed layout file: the node tree and its timeline. Read once, shared read-only by every
// load of the same path.
class LayoutDocument {
public:
    // Null for text that is no layout (invalid JSON, no root node, nesting too deep).
    static std::shared_ptr<const LayoutDocument> parse(const std::string& json);

    const LayoutNodeDesc& of_root() const { return root_; }
    const TimelineDesc& of_timeline() const { return timeline_; }

    static constexpr int kMaxNodeDepth = 48;

private:
    LayoutNodeDesc root_;
    TimelineDesc timeline_;
};

} // namespace plat
