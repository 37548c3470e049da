#pragma once

#include "platform/content/LayoutDocument.h"

#include <map>
#include <memory>
#include <string>

namespace plat {

// Parsed layout files by asset path: each file is read and parsed once; a file that is missing
// or fails to parse is not remembered, so a later call tries again.
class LayoutCache {
public:
    static LayoutCache& get();

    std::shared_ptr<const LayoutDocument> load(const std::string& asset_path);
    std::size_t count() const { return docs_.size(); }
    void reset() { docs_.clear(); }

private:
    LayoutCache() = default;
    std::map<std::string, std::shared_ptr<const LayoutDocument>> docs_;
};

} // namespace plat
