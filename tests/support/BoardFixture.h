#pragma once

#include "core/PF.h"
#include "level/LevelModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A level model made from a small text grid, for rule tests. Lines list the top row first
// (the last line is row 0); squares are separated by blanks:
//   #      not in play            .      empty square in play
//   0..7   a piece of that colour, optionally followed by its special:
//          r row, c column, b fresh bomb, f fish, s add seconds, m add moves,
//          t timer bomb, e egg, l luck egg
//   S W    colour bomb, wheel (colourless specials)
//   G H    goods 12, 13        K  stone (hp 1)        C  chocolate (1 layer)
// and optionally '*' for a triggered square. The model is at least 4 rows by 3 columns;
// squares the text leaves out are not in play. Other fields are set on cell_at().
std::unique_ptr<LevelModel> make_board(const std::vector<std::string>& lines);

BoardCell& cell_at(LevelModel& model, int row, int col);
ClearRecord& record_at(LevelModel& model, int row, int col);
std::vector<std::int32_t> hits_at(const LevelModel& model, int row, int col);

// A matrix as lines of blank-separated values, top row first; 0 shows as '.'.
std::vector<std::string> grid_text(const Matrix<int>& matrix);
// The hit counts of every record, as grid_text shows them.
std::vector<std::string> hit_count_text(const LevelModel& model);

// Rule tests: a model and its rules alone, no game manager; no scripted draws left after.
class BoardTest : public ::testing::Test {
protected:
    void TearDown() override;
};

} // namespace testsupport
