#pragma once

#include <cstdint>

// The kind of one hit planned for a square in its clear record. The values are stored in the
// record's hit list as plain integers; 0 is no hit.
enum HitKind : std::int32_t {
    HIT_NONE = 0,
    HIT_MATCH = 1,            // match or plain hit
    HIT_STRONG = 2,           // strong hit (hammer on a big stone part, big stone neighbours)
    HIT_LINE = 3,             // row or column line
    HIT_BOMB = 4,             // bomb blast
    HIT_COLOR = 5,            // colour tool
    HIT_FISH = 6,             // fish landing
    HIT_FISH_CENTRE = 7,      // centre of a fish+fish combination
    HIT_STONE_GROUP = 8,      // 2x2 stone group
    HIT_WIPE = 9,             // colour bomb + colour bomb
    HIT_BIG_STONE_GROUP = 10, // 2x2 big stone group
    HIT_MUSHROOM_GROUP = 11,  // mushroom group
    HIT_INSTANT = 12,         // instant removal (wind arriving, ...)
};
