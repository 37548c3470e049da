/*
 * Turns a level model into readable text by appending to one string; the stream entry point builds
 * that string first and writes it out in one go. of_append writes the header line, then runs the
 * grid, list and help printers in that order through one shared TextOut. GridPrinter asks for the
 * text of each square once, keeps the texts end to end in a buffer, measures the widest and then
 * lays out the rows from the highest index down. The model is read through const references, and
 * text already in the caller's string stays in front of the dump.
 */
#include "level/LevelModelDump.h"

#include "level/LevelModel.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
    // The size test keeps one-byte types such as bool and signed char out of the decimal path,
    // while int and size_t go through it.
    template <class Int>
    requires(std::is_integral_v<Int> && sizeof(Int) > 1) TextOut& operator<<(Int value) {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room. to_chars writes no closing zero, which is why the append takes a
        // range ending at the returned pointer.
        char digits[24];
        text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        return *this;
    }
    // `count` spaces, to be written over: where they begin.
    char* spaces(std::size_t count) {
        // The start is kept as an offset because the append may move the string's buffer. The
        // pointer returned is good until the next write that grows the text.
        const std::size_t at = text_.size();
        text_.append(count, ' ');
        return text_.data() + at;
    }

private:
    std::string& text_;
};

// Square texts: each appends its square's text to an empty cell text, or nothing for a square
// that has none.

// Kind of content: colour digit, "S" colourless special, "#" blocker, "C" chocolate,
// "M" movable stone, "G"/"g" goods 12/13, "-" empty; "." for a square out of play.
void kind_text(TextOut& out, const BoardCell& s) {
    // The map test comes first, so a square out of play shows "." even if it still holds a kind.
    if (s.map != 1) {
        out << '.';
        return;
    }
    switch (s.kind) {
    case -1:
        out << '-';
        return;
    case 8:
        out << 'S';
        return;
    case 9:
        out << '#';
        return;
    case 10:
        out << 'C';
        return;
    case 11:
        out << 'M';
        return;
    case 12:
        out << 'G';
        return;
    case 13:
        out << 'g';
        return;
    default:
        // Kinds 0 to 7 end up here as colour digits. A number without a case above, such as 14, is
        // printed as it is and so stays visible in the dump.
        out << s.kind;
    }
}

// Writing nothing for the blank value is what lets GridPrinter leave out a grid that is blank
// throughout. The blank is a parameter because 0 means "none" for counters, while colours need -1,
// 0 being a colour.
void number_or_blank(TextOut& out, int value, int blank) {
    if (value != blank) out << value;
}

// Walls as the sides they close: ^ up, v down, < left, > right.
void walls_text(TextOut& out, const BoardCell& s) {
    // The marks have a fixed order, so a square closed above and on the left reads "^<".
    if (s.bar_up) out << '^';
    if (s.bar_down) out << 'v';
    if (s.bar_left) out << '<';
    if (s.bar_right) out << '>';
}

// Spawner "N" (with its type A when it has one), exit "X", portal source "P", portal target "p".
void flow_text(TextOut& out, const BoardCell& s) {
    if (s.is_new) {
        out << 'N';
        // Type 0 is left out. A spawner of type 3 that is also a portal source reads "N3P".
        if (s.new_type_a) out << s.new_type_a;
    }
    if (s.exit) out << 'X';
    if (s.has_from) out << 'P';
    if (s.has_to) out << 'p';
    // A road square gets "R" after its other marks.
    if (s.road) out << 'R';
}

// Prints grids of square texts, right-aligned in columns as wide as the widest text; a grid
// whose squares all have none is left out. Each square's text is made once.
class GridPrinter {
public:
    explicit GridPrinter(TextOut& out) : out_(out) {}

    template <class CellText>
    void operator()(const char* title, const CellGrid& grid, const CellText& text) {
        // collect must run first: it fills both buffers that the rest of this method reads.
        const std::size_t width = collect(grid, text);
        // No square wrote a character, so the title is dropped together with the grid.
        if (texts_.empty()) return;
        out_ << title << ":\n";
        // The texts are stored from row 0 up but printed from the top row down, so `first` starts
        // past the last square and steps back by one row's length. With two rows of three squares
        // it goes from 6 to 3 for row 1, then to 0 for row 0. Rows of unequal length work too.
        std::size_t first = ends_.size();
        for (std::size_t row = grid.size(); row-- > 0;) {
            const std::size_t count = grid[row].size();
            first -= count;
            out_ << (row < 10 ? " " : "") << row << " |";
            // The whole row is reserved at once and then filled through `at`. Nothing may be
            // written to out_ until the row is full, since that could move the buffer under the
            // pointer.
            char* at = out_.spaces(count * (width + 1));
            for (std::size_t i = first; i < first + count; ++i) {
                const std::string_view cell = text_of(i);
                // `at` first moves to the end of the square's column and the text is copied to
                // finish there, which aligns it right. With width 3, "12" becomes two spaces and
                // "12", the first space being the gap between columns.
                at += width + 1;
                std::copy(cell.begin(), cell.end(), at - cell.size());
            }
            out_ << '\n';
        }
    }

private:
    // Every square's text, in reading order; the widest one's size (at least 1).
    template <class CellText> std::size_t collect(const CellGrid& grid, const CellText& text) {
        // One printer serves many grids, so the texts of the grid before must go, or they would be
        // counted and printed again.
        texts_.clear();
        ends_.clear();
        TextOut cell_out(texts_);
        std::size_t width = 1;
        for (const auto& line : grid)
            for (const auto& square : line) {
                const std::size_t begin = texts_.size();
                // The callback sees the square itself, so no pointer in the grid may be null.
                text(cell_out, *square);
                width = std::max(width, texts_.size() - begin);
                // A square without text gets the same end as the one before it. The texts "1",
                // nothing and "S" give the ends 1, 1 and 2.
                ends_.push_back(texts_.size());
            }
        return width;
    }

    // The text of square `i` in reading order; "." for a square without one.
    std::string_view text_of(std::size_t i) const {
        // A text begins where the one before ends. With ends 1, 1 and 2, square 1 is empty and
        // becomes ".", and square 2 takes the single character at offset 1. The view points into
        // texts_, so it holds until the next collect.
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        if (ends_[i] == begin) return ".";
        return std::string_view(texts_).substr(begin, ends_[i] - begin);
    }

    TextOut& out_;
    std::string texts_;
    std::vector<std::size_t> ends_;
};

void print_grids(TextOut& out, const LevelModel& m) {
    const auto& g = m.cells;
    GridPrinter print_grid(out);
    print_grid("kinds", g, kind_text);
    print_grid("blockers (sub_kind:hp)", g, [](TextOut& cell, const BoardCell& s) {
        if (s.kind == 9) cell << s.sub_kind << ':' << s.hp;
    });
    print_grid("stones (type:layers)", g, [](TextOut& cell, const BoardCell& s) {
        if (s.kind == 11) cell << s.stone_type << ':' << s.stone_layers;
    });
    print_grid("specials", g,
               [](TextOut& cell, const BoardCell& s) { number_or_blank(cell, s.tool, 0); });
    print_grid("timers", g,
               [](TextOut& cell, const BoardCell& s) { number_or_blank(cell, s.timer, 0); });
    print_grid("obstacle colours", g, [](TextOut& cell, const BoardCell& s) {
        number_or_blank(cell, s.obstacle_color, -1);
    });
    print_grid("second colours", g,
               [](TextOut& cell, const BoardCell& s) { number_or_blank(cell, s.color2, -1); });
    struct Layer {
        const char* name;
        int BoardCell::*field;
    };
    // Integer layers that are blank at 0 share one printing rule through a pointer to the field.
    // Another such layer needs just one more row here.
    static constexpr Layer kLayers[] = {
        {"jelly", &BoardCell::jelly},       {"footcloth", &BoardCell::footcloth},
        {"lock", &BoardCell::lock},         {"oil", &BoardCell::oil},
        {"coin", &BoardCell::coin},         {"wind", &BoardCell::wind},
        {"moveoil", &BoardCell::moveoil},   {"havechocolate", &BoardCell::havechocolate},
        {"havetool", &BoardCell::havetool}, {"collect_type", &BoardCell::collect_type}};
    for (const Layer& layer : kLayers)
        print_grid(layer.name, g, [&layer](TextOut& cell, const BoardCell& s) {
            number_or_blank(cell, s.*layer.field, 0);
        });
    print_grid("haveobstacle", g, [](TextOut& cell, const BoardCell& s) {
        // This field is text rather than a number, so its blank value is the string "0" and
        // number_or_blank cannot serve.
        if (s.haveobstacle != "0") cell << s.haveobstacle;
    });
    print_grid("walls", g, walls_text);
    print_grid("spawners, exits, portals, roads", g, flow_text);
    print_grid("under coverings (kinds)", m.shadow_cells, [](TextOut& cell, const BoardCell& s) {
        // Kind -1 with sub_kind 0 counts as nothing hidden here and stays blank. Other squares use
        // the letters of the "kinds" grid.
        if (s.kind != -1 || s.sub_kind != 0) kind_text(cell, s);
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
    // This walk goes by row_count and column_count, whereas the grids go by the size of `cells`,
    // so `cells` must be at least as large as those counts.
    for (int row = 0; row < m.row_count; ++row) {
        for (int col = 0; col < m.column_count; ++col) {
            const BoardCell& s = *m.cells[row][col];
            // An object over several squares is listed at its anchor alone, so a 2x2 stone gives
            // one line and not four.
            if (s.bear_anchor)
                out << "bear (" << row << "," << col << ") " << s.bear_height << "x" << s.bear_width
                    << "\n";
            if (s.bigstone_anchor)
                out << "big stone (" << row << "," << col << ") type " << s.bigstone_type << ", "
                    << s.bigstone_height << "x" << s.bigstone_width << "\n";
            if (s.covering_anchor)
                out << "covering (" << row << "," << col << ") " << s.covering_height << "x"
                    << s.covering_width << ", a " << s.covering_a << ", b " << s.covering_b << "\n";
            // A spawner with neither a type nor a sequence gets no line here; it still shows as
            // "N" in the grid.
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
    // The labels are matched to the steps by index. If kDropSteps grew without new labels here,
    // the added steps would be labelled 0.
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
    // The section is printed for inactive help too, as long as one of the two point lists holds
    // something. Marks in help_screen alone do not bring it up.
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
    // The index is signed so that the loop can end at -1. help_screen needs a row for each board
    // row, but the rows may have any length.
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

// `text` is not cleared here, so a caller that reuses its string for a new dump has to empty it
// first.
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
