#include "level/LevelLoader.h"

#include "core/RandomSource.h"
#include "level/DropCode.h"
#include "level/LevelModel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const std::string kRepeat = "REPEAT";

// Upper-case letters of drop scripts with a fixed value.
int letter_value(char letter) {
    switch (letter) {
    case 'J':
        return DropCode::kMoveStone;
    case 'K':
        return DropCode::kMoveStone2;
    case 'O':
        return DropCode::kMoveStone2 + 1;
    case 'P':
        return DropCode::kMoveStone2 + 2;
    case 'Q':
        return DropCode::kMoveStone2 + 3;
    case 'R':
        return DropCode::kHardMoveStone;
    case 'S':
        return DropCode::kHardMoveStone + 1;
    case 'T':
        return DropCode::kHardMoveStone + 2;
    case 'U':
        return DropCode::kHardMoveStone + 3;
    case 'V':
        return DropCode::kHardMoveStone + 4;
    case 'W':
        return DropCode::kBottle;
    case 'X':
        return DropCode::kGoods12;
    case 'Y':
        return DropCode::kGoods13;
    default:
        return -1;
    }
}

// "T" items: a piece of the random colour carrying a special, or a choice among specials.
int special_value(const std::string& item, int color) {
    static const std::array<std::pair<const char*, int>, 6> kFixed = {
        {{"T1", 1}, {"T2", 2}, {"T4", 4}, {"T6", 6}, {"T11", 11}, {"T12", 12}}};
    for (const auto& [name, tool] : kFixed)
        if (item == name) return DropCode::special(tool, color);
    static const std::array<int, 5> kMixed = {1, 2, 6, 4, 5};
    if (item == "TA") return DropCode::special(kMixed[RandomSource::next_below(2)], color);
    if (item == "TB") return DropCode::special(kMixed[RandomSource::next_below(4)], color);
    if (item == "TC") return DropCode::special(kMixed[RandomSource::next_below(5)], color);
    return -1;
}

// The ")" that closes the "(" at `open`, counting nested pairs; `first_close` (the first ")"
// after it) when the pairs never balance.
std::size_t balanced_close(const std::string& line, std::size_t open, std::size_t first_close) {
    int depth = 0;
    for (std::size_t i = open; i < line.size(); ++i) {
        if (line[i] == '(') ++depth;
        if (line[i] == ')' && --depth == 0) return i;
    }
    return first_close;
}

// Where a malformed REPEAT at `at` ends: one without ")" runs to the end of its item, one
// without "(" through its ")", one holding another REPEAT through the ")" of its own "(".
// npos for a well-formed REPEAT.
std::size_t malformed_repeat_end(const std::string& line, std::size_t at) {
    const std::size_t close = line.find(')', at);
    if (close == std::string::npos) return std::min(line.find(',', at), line.size());
    const std::size_t open = line.find('(', at);
    if (open == std::string::npos || open > close) return close + 1;
    if (line.find(kRepeat, open) < close) return balanced_close(line, open, close) + 1;
    return std::string::npos;
}

// Drops a malformed REPEAT spanning [at, end) so that it leaves no value behind: when it was a
// whole item on its own, one of the commas around it goes too. Returns where the line goes on.
std::size_t drop_repeat(const std::string& line, std::size_t end, bool item_start,
                        std::string& out) {
    const bool whole_item = item_start && (end >= line.size() || line[end] == ',');
    if (!whole_item) return end;
    if (end < line.size()) return end + 1;
    if (!out.empty() && out.back() == ',') out.pop_back();
    return end;
}

} // namespace

void LevelLoader::of_load_data_new_replace_repeat(std::string& line) {
    if (line.find(kRepeat) == std::string::npos) return;
    std::string out;
    std::size_t grown = 0;
    std::size_t pos = 0;
    // The end of the last dropped REPEAT, and whether it began an item: a REPEAT right after
    // it begins the same item.
    std::size_t dropped_end = std::string::npos;
    bool dropped_item_start = false;
    for (std::size_t at = line.find(kRepeat); at != std::string::npos;
         at = line.find(kRepeat, pos)) {
        out.append(line, pos, at - pos);
        const std::size_t end = malformed_repeat_end(line, at);
        if (end != std::string::npos) {
            const bool item_start =
                at == 0 || line[at - 1] == ',' || (at == dropped_end && dropped_item_start);
            pos = drop_repeat(line, end, item_start, out);
            dropped_end = end;
            dropped_item_start = item_start;
            continue;
        }
        const std::size_t open = line.find('(', at);
        const std::size_t close = line.find(')', at);
        pos = close + 1;
        std::vector<std::string> pieces = PF::spilt(line.substr(open + 1, close - open - 1), ":");
        if (pieces.size() != 2) continue;
        int count = std::min(PF::to_int(pieces[0]), kMaxRepeatCount);
        const std::size_t copy = pieces[1].size() + 1;
        for (int k = 0; k < count && grown + copy <= kMaxRepeatGrowth; ++k, grown += copy)
            out.append(pieces[1]).push_back(',');
    }
    out.append(line, pos, std::string::npos);
    line = std::move(out);
}

int LevelLoader::of_drop_item_value(const std::string& item, int colors) {
    const int color = RandomSource::next_below(colors);
    if (item == "*") return color;
    if (item.size() == 1 && letter_value(item[0]) >= 0) return letter_value(item[0]);
    if (item.size() >= 2 && item[0] == 'T') {
        int value = special_value(item, color);
        if (value >= 0) return value;
    }
    if (!item.empty() && item[0] == 'B')
        return DropCode::timer_bomb(color, std::clamp(PF::to_int(item.substr(1)), 5, 30));
    return PF::to_int(item);
}

void LevelLoader::of_load_data_new(const std::string& value,
                                   Matrix<std::vector<int>>& destination) const {
    if (value.size() < 5) return;
    std::string text = value;
    PF::replaceall(text, "\r\n", "\n");
    for (std::string& line : PF::spilt(text, "\n")) {
        of_load_data_new_replace_repeat(line);
        std::vector<std::string> pieces = PF::spilt(line, ",");
        if (pieces.size() < 3) continue;
        int row = PF::to_int(pieces[0]);
        int col = PF::to_int(pieces[1]);
        if (!is_valid(row, col) || row >= static_cast<int>(destination.size()) ||
            col >= static_cast<int>(destination[row].size()))
            continue;
        std::vector<int> values;
        for (std::size_t k = 2; k < pieces.size() && values.size() < kMaxDropValues; ++k)
            values.push_back(of_drop_item_value(pieces[k], model_->color_count));
        destination[row][col] = std::move(values);
    }
}
