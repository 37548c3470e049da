#include "level/LevelModelDump.h"

#include "level/LevelModel.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

// Appends to a text as an output stream would (integers in decimal), without a stream's cost
// per insert: the host hashes the whole dump after every move.
class TextOut {
public:
    explicit TextOut(std::string& text) : text_(text) {}
    TextOut& operator<<(std::string_view piece) {
        text_.append(piece);
        return *this;
    }
    TextOut& operator<<(char c) {
        text_.push_back(c);
        return *this;
    }
    template <class Int>
    requires(std::is_integral_v<Int> && sizeof(Int) > 1) TextOut& operator<<(Int value) {
        char digits[24];
        text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        return *this;
    }
    // `count` spaces.
    void pad(std::size_t count) { text_.append(count, ' '); }

private:
    std::string& text_;
};

// Kind of content: colour digit, "S" colourless special, "#" blocker, "C" chocolate,
// "M" movable stone, "G"/"g" goods 12/13, "-" empty; "." for a square out of play.
std::string kind_text(const BoardCell& s) {
    if (s.map != 1) return ".";
    switch (s.kind) {
    case -1:
        return "-";
    case 8:
        return "S";
    case 9:
        return "#";
    case 10:
        return "C";
    case 11:
        return "M";
    case 12:
        return "G";
    case 13:
        return "g";
    default:
        return std::to_string(s.kind);
    }
}

std::string number_or_blank(int value, int blank) {
    return value == blank ? "" : std::to_string(value);
}

// Walls as the sides they close: ^ up, v down, < left, > right.
std::string walls_text(const BoardCell& s) {
    std::string text;
    if (s.bar_up) text += '^';
    if (s.bar_down) text += 'v';
    if (s.bar_left) text += '<';
    if (s.bar_right) text += '>';
    return text;
}

// Spawner "N" (with its type A when it has one), exit "X", portal source "P", portal target "p".
std::string flow_text(const BoardCell& s) {
    std::string text;
    if (s.is_new) text += s.new_type_a ? "N" + std::to_string(s.new_type_a) : "N";
    if (s.exit) text += 'X';
    if (s.has_from) text += 'P';
    if (s.has_to) text += 'p';
    if (s.road) text += 'R';
    return text;
}

// `text` gives a square's text; a grid whose squares all have none is left out.
template <class CellText>
void print_grid(TextOut& out, const char* title, const CellGrid& grid, const CellText& text) {
    std::size_t width = 1;
    bool any = false;
    for (const auto& line : grid) {
        for (const auto& square : line) {
            std::string cell = text(*square);
            any = any || !cell.empty();
            width = std::max(width, cell.size());
        }
    }
    if (!any) return;
    out << title << ":\n";
    for (std::size_t row = grid.size(); row-- > 0;) {
        out << (row < 10 ? " " : "") << row << " |";
        for (const auto& square : grid[row]) {
            std::string cell = text(*square);
            if (cell.empty()) cell = ".";
            out << ' ';
            out.pad(width - cell.size());
            out << cell;
        }
        out << '\n';
    }
}

void print_grids(TextOut& out, const LevelModel& m) {
    const auto& g = m.cells;
    print_grid(out, "kinds", g, kind_text);
    print_grid(out, "blockers (sub_kind:hp)", g, [](const BoardCell& s) {
        return s.kind == 9 ? std::to_string(s.sub_kind) + ":" + std::to_string(s.hp) : "";
    });
    print_grid(out, "stones (type:layers)", g, [](const BoardCell& s) {
        return s.kind == 11 ? std::to_string(s.stone_type) + ":" + std::to_string(s.stone_layers)
                            : "";
    });
    print_grid(out, "specials", g, [](const BoardCell& s) { return number_or_blank(s.tool, 0); });
    print_grid(out, "timers", g, [](const BoardCell& s) { return number_or_blank(s.timer, 0); });
    print_grid(out, "obstacle colours", g,
               [](const BoardCell& s) { return number_or_blank(s.obstacle_color, -1); });
    print_grid(out, "second colours", g,
               [](const BoardCell& s) { return number_or_blank(s.color2, -1); });
    struct Layer {
        const char* name;
        int BoardCell::*field;
    };
    static constexpr Layer kLayers[] = {
        {"jelly", &BoardCell::jelly},       {"footcloth", &BoardCell::footcloth},
        {"lock", &BoardCell::lock},         {"oil", &BoardCell::oil},
        {"coin", &BoardCell::coin},         {"wind", &BoardCell::wind},
        {"moveoil", &BoardCell::moveoil},   {"havechocolate", &BoardCell::havechocolate},
        {"havetool", &BoardCell::havetool}, {"collect_type", &BoardCell::collect_type}};
    for (const Layer& layer : kLayers)
        print_grid(out, layer.name, g,
                   [&layer](const BoardCell& s) { return number_or_blank(s.*layer.field, 0); });
    print_grid(out, "haveobstacle", g,
               [](const BoardCell& s) { return s.haveobstacle == "0" ? "" : s.haveobstacle; });
    print_grid(out, "walls", g, walls_text);
    print_grid(out, "spawners, exits, portals, roads", g, flow_text);
    print_grid(out, "under coverings (kinds)", m.shadow_cells, [](const BoardCell& s) {
        return s.kind == -1 && s.sub_kind == 0 ? "" : kind_text(s);
    });
}

void print_pos(TextOut& out, const GridPos& p) {
    out << " (" << p.row << "," << p.col << ")";
}

void print_lists(TextOut& out, const LevelModel& m) {
    if (std::any_of(m.top_half.begin(), m.top_half.end(), [](int v) { return v != 0; })) {
        out << "top half:";
        for (int v : m.top_half)
            out << ' ' << v;
        out << "\n";
    }
    for (int row = 0; row < m.row_count; ++row) {
        for (int col = 0; col < m.column_count; ++col) {
            const BoardCell& s = *m.cells[row][col];
            if (s.bear_anchor)
                out << "bear (" << row << "," << col << ") " << s.bear_height << "x" << s.bear_width
                    << "\n";
            if (s.bigstone_anchor)
                out << "big stone (" << row << "," << col << ") type " << s.bigstone_type << ", "
                    << s.bigstone_height << "x" << s.bigstone_width << "\n";
            if (s.covering_anchor)
                out << "covering (" << row << "," << col << ") " << s.covering_height << "x"
                    << s.covering_width << ", a " << s.covering_a << ", b " << s.covering_b << "\n";
            if (s.is_new && (s.new_type_a || s.new_sequence))
                out << "spawner (" << row << "," << col << ") a " << s.new_type_a << ", b "
                    << s.new_type_b << ", rate " << s.new_rate_a
                    << (s.new_sequence ? ", sequence" : ", random") << "\n";
            if (s.has_from) {
                out << "portal (" << row << "," << col << ") ->";
                for (const GridPos& p : s.from)
                    print_pos(out, p);
                out << "\n";
            }
        }
    }
    for (const auto& road : m.roads) {
        out << "road";
        for (const GridPos& p : road)
            print_pos(out, p);
        out << "\n";
    }
    static const int kSteps[LevelModel::kDropSteps] = {0, 5, 10, 15, 20, 25, 30};
    for (int step = 0; step < LevelModel::kDropSteps; ++step)
        for (int row = 0; row < m.row_count; ++row)
            for (int col = 0; col < m.column_count; ++col) {
                const auto& values = m.new_cell_data[step][row][col];
                if (values.empty()) continue;
                out << "drops step " << kSteps[step] << " (" << row << "," << col << "):";
                for (int v : values)
                    out << ' ' << v;
                out << "\n";
            }
}

void print_help(TextOut& out, const LevelModel& m) {
    if (!m.help_active && m.help_points.empty() && m.helping_magic_gaming_points.empty()) return;
    out << "help: " << (m.help_active ? "active" : "inactive") << ", picture \"" << m.help_png_begin
        << "\", booster \"" << m.helping_magic_gaming << "\"\n";
    out << "help points:";
    for (const GridPos& p : m.help_points)
        print_pos(out, p);
    out << "\nbooster points:";
    for (const GridPos& p : m.helping_magic_gaming_points)
        print_pos(out, p);
    out << "\nhelp region:\n";
    for (int row = m.row_count - 1; row >= 0; --row) {
        out << (row < 10 ? " " : "") << row << " |";
        for (int v : m.help_screen[row])
            out << ' ' << v;
        out << '\n';
    }
}

} // namespace

void LevelModelDump::of_write(std::ostream& out, const std::string& title, const LevelModel& m) {
    std::string text;
    of_append(text, title, m);
    out << text;
}

void LevelModelDump::of_append(std::string& text, const std::string& title, const LevelModel& m) {
    TextOut out(text);
    out << "== " << title << ": " << m.row_count << " rows x " << m.column_count << " columns, "
        << m.color_count << " colours, top row " << m.top_row << ", charge need "
        << m.charge_screen_tool_need << ", bears \"" << m.jelly_bear_png_type
        << "\", goods spawner " << (m.has_goods_spawner ? "yes" : "no") << "\n";
    print_grids(out, m);
    print_lists(out, m);
    print_help(out, m);
}
