#pragma once

#include <map>
#include <memory>
#include <string>

namespace plat {

// What a particle system is made from: the numbers of a particle plist (format in
// platform/README.md). Parsed definitions are cached by path.
struct ParticleDef {
    int total = 0;       // particles alive at most
    float duration = -1; // seconds of emission; below 0 emits for ever
    float life = 1, life_variance = 0;
    float start_size = 0, start_size_variance = 0;
    float end_size = 0, end_size_variance = 0;
    float speed = 0, speed_variance = 0;
    float gravity_x = 0, gravity_y = 0;
    float position_x = 0, position_y = 0;
    float source_variance_x = 0, source_variance_y = 0;
    std::string texture; // image file of the particles; empty when none is named

    // The definition in a particle plist; null when the file is missing or malformed.
    static std::shared_ptr<const ParticleDef> load(const std::string& asset_path);
    static void reset_cache();
};

} // namespace plat
