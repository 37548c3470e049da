#pragma once

#include "core/PF.h"
#include "level/LevelModel.h"

#include <memory>
#include <string>
#include <vector>

namespace smallboard {

// A level model painted from lines of one character per square, top row first (the last line
// is row 0): '.' an empty square in play, '#' a square out of play, '0'..'7' a piece of that
// colour. The board is at least 4 x 3; squares the lines leave out are empty and in play.
inline std::unique_ptr<LevelModel> make(const std::vector<std::string>& lines, int colours = 5) {
    std::size_t width = 0;
    for (const std::string& line : lines)
        width = std::max(width, line.size());
    auto model =
        std::make_unique<LevelModel>(PF::create_key("row_count", static_cast<int>(lines.size())) +
                                     PF::create_key("column_count", static_cast<int>(width)) +
                                     PF::create_key("color_count", colours));
    for (auto& line : model->cells)
        for (auto& square : line)
            square->map = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(lines.size() - 1 - i);
        for (std::size_t col = 0; col < lines[i].size(); ++col) {
            BoardCell& square = *model->cells[row][col];
            const char code = lines[i][col];
            if (code == '#') square.map = 0;
            if (code >= '0' && code <= '7') square.kind = code - '0';
        }
    }
    model->top_row = model->row_count - 1;
    return model;
}

} // namespace smallboard
