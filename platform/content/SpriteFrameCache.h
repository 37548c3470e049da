#pragma once

#include "platform/content/SpriteFrame.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace plat {

// Sprite frames by name, filled from sprite sheets: a plist listing the frames of one texture
// (format in platform/README.md). A later sheet's frame replaces an earlier one of that name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();

    // Adds the frames of the sheet with the texture named in it, else the texture given, else
    // the sheet's path with ".png" for ".plist". Frames that do not fit the texture are left
    // out. Returns the number of frames added (0 for a missing sheet or texture).
    int add_sheet(const std::string& plist_path, const std::string& texture_path = "");
    void add_frame(const std::string& name, std::shared_ptr<SpriteFrame> frame);

    std::shared_ptr<SpriteFrame> find(const std::string& name) const;
    bool has(const std::string& name) const { return frames_.count(name) != 0; }
    void remove(const std::string& name) { frames_.erase(name); }
    std::size_t count() const { return frames_.size(); }
    void reset() { frames_.clear(); }

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, std::shared_ptr<SpriteFrame>> frames_;
};

} // namespace plat
