#pragma once

#include <cstdint>
#include <string>

// One level of a stage level list: where its level file is and the player's progress on it.
// A plain value record; the list copies it and owns its copies.
class StageLevelEntry {
public:
    StageLevelEntry() = default;

    // "level_locked.png" when locked, else the star picture of 1 to 3 stars ("level_star0.png"
    // for any other star count).
    std::string of_get_star_png() const;
    // -1 when locked, else the star count when it is 1 to 3 and 0 otherwise.
    std::int64_t of_get_star_count() const;

    // True once the level has a best score.
    bool is_passed() const { return best_score >= 1; }

    std::string level_file;
    std::int64_t number = 1;
    bool opened = false;
    std::int64_t stars = 0;
    std::int64_t best_score = 0;
    // Kept and written back unchanged with the level; nothing gives them a meaning yet.
    std::int64_t extra = 0;
    bool flag = false;
    // Where the level's button sits on the stage map; not saved.
    float map_x = 100;
    float map_y = 100;
};
