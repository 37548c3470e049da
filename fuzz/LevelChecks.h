#pragma once

class LevelModel;

namespace fuzz {

// What a loaded level promises: its size within the bounds, every container of the board's
// size, and every position it names (spawners, portals, roads, help) on the board.
void check_level(const LevelModel& model);

} // namespace fuzz
