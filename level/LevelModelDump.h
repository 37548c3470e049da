#pragma once

#include <iosfwd>
#include <string>

class LevelModel;

// A level model as text for people: a header line, the grids of every layer that holds
// anything (top row first, like the level text), the anchored objects, spawners, portals,
// roads, drop scripts and the tutorial help. Used by the level authoring tool and the host.
class LevelModelDump {
public:
    static void of_write(std::ostream& out, const std::string& title, const LevelModel& model);
    // The same text appended to `text`, for callers that keep its room between dumps.
    static void of_append(std::string& text, const std::string& title, const LevelModel& model);
};
