/*
 * Looks a layout up by path and, when it is not held yet, checks, reads and parses the file.
 * Callers share ownership of the document, so one obtained before a reset stays valid after the
 * map is cleared.
 */
#include "platform/content/LayoutCache.h"

#include "platform/runtime/FileUtils.h"
#include "platform/runtime/MissRecord.h"

namespace plat {

LayoutCache& LayoutCache::get() {
    static LayoutCache instance;
    return instance;
}

std::shared_ptr<const LayoutDocument> LayoutCache::load(const std::string& asset_path) {
    auto it = docs_.find(asset_path);
    if (it != docs_.end()) return it->second;
    if (!MissRecord::check_file(MissRecord::Kind::layout, asset_path)) return nullptr;
    auto doc = LayoutDocument::parse(FileUtils::get().read_text(asset_path));
    if (!doc) MissRecord::get().note(MissRecord::Kind::layout, asset_path); // malformed
    if (doc) docs_[asset_path] = doc;
    return doc;
}

} // namespace plat
