/*
 * Keeps one process-wide map of frames by name and fills it from sprite sheets. Loading a sheet
 * reads the plist, gets its texture through the texture cache, then checks each listed rectangle
 * against the texture's pixel size before storing it. All frames of a sheet share that one
 * texture, so it stays alive while any of them does.
 */
#include "platform/content/SpriteFrameCache.h"

#include "platform/content/Plist.h"
#include "platform/content/TextureCache.h"
#include "platform/runtime/MissRecord.h"

namespace plat {
namespace {

std::string sheet_texture_path(const std::string& plist_path, const Value& sheet,
                               const std::string& given) {
    std::string named = sheet["texture"].as_string();
    if (!named.empty()) return named;
    if (!given.empty()) return given;
    const std::string ext = ".plist";
    // "ui.plist" gives "ui.png"; a path without that ending, such as "ui.dat", gives "ui.dat.png".
    if (plist_path.size() > ext.size() &&
        plist_path.compare(plist_path.size() - ext.size(), ext.size(), ext) == 0)
        return plist_path.substr(0, plist_path.size() - ext.size()) + ".png";
    return plist_path + ".png";
}

// The rectangle must be as stored in the texture, sides already swapped. An entry without a size
// reads as 0 and is refused here.
bool fits(const Rect& r, const Texture& t) {
    return r.min_x() >= 0 && r.min_y() >= 0 && r.size.width > 0 && r.size.height > 0 &&
           r.max_x() <= float(t.pixels_wide()) && r.max_y() <= float(t.pixels_high());
}

} // namespace

SpriteFrameCache& SpriteFrameCache::get() {
    static SpriteFrameCache instance;
    return instance;
}

int SpriteFrameCache::add_sheet(const std::string& plist_path, const std::string& texture_path) {
    Value sheet(Plist::read_file(plist_path));
    if (sheet.as_map().empty()) return 0;
    auto texture =
        TextureCache::get().add_image(sheet_texture_path(plist_path, sheet, texture_path));
    if (!texture) return 0;
    int added = 0;
    for (const auto& [name, v] : sheet["frames"].as_map()) {
        float x = v["x"].as_float(), y = v["y"].as_float();
        float w = v["width"].as_float(), h = v["height"].as_float();
        bool rotated = v["rotated"].as_bool();
        // The sheet gives the size as shown. A rotated 30 by 50 picture takes 50 by 30 pixels in
        // the texture, and SpriteFrame::width() swaps it back to 30.
        Rect stored = rotated ? Rect(x, y, h, w) : Rect(x, y, w, h);
        if (name.empty() || !fits(stored, *texture)) continue;
        add_frame(name, std::make_shared<SpriteFrame>(name, texture, stored, rotated));
        ++added;
    }
    return added;
}

void SpriteFrameCache::add_frame(const std::string& name, std::shared_ptr<SpriteFrame> frame) {
    if (!name.empty() && frame) frames_[name] = std::move(frame);
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::find(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second;
    // A failed lookup is recorded as a miss; has() asks without recording.
    MissRecord::get().note(MissRecord::Kind::frame, name);
    return nullptr;
}

} // namespace plat
