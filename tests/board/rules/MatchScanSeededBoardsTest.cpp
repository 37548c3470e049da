/*
 * Deals boards from one seeded random stream and runs each through the match rules at once,
 * folding the results into a 64-bit hash that becomes one line of text. Dealing and running
 * alternate, because boards of the same size share one model and the next deal wipes it. The
 * dealing draws all its randomness from that single stream, so an added, removed or reordered draw
 * changes later boards and their digests too. One test compares the lines with a stored file; the
 * other, disabled by default, writes that file.
 */
#include "board/rules/MatchRules.h"
#include "core/RandomSource.h"
#include "support/BoardFixture.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The match scan, the damage around it and the swap tests on thousands of seeded random
// boards, each reduced to a digest of everything they produce and compared with the digests
// the rules gave when the file was recorded. A rule change that is meant shows up here as
// well: record the file again (run this test program with --gtest_also_run_disabled_tests
// --gtest_filter='*RecordDigests') and review the change with the table tests.
namespace {

// The digest file must hold exactly this many lines, so a new count needs a new recording.
constexpr int kBoards = 5000;
constexpr unsigned kSeed = 20261231;
const char* const kDigestFile = "/tests/support/match_scan_digests.txt";

// Boards cycle through the sets by index: board 0 is plain, 1 has specials, 2 has obstacles as
// well, 3 is plain again. SET_COUNT is the divisor, not a set.
enum BoardSet { SET_PLAIN, SET_SPECIALS, SET_OBSTACLES, SET_COUNT };

int draw(int n) {
    return RandomSource::next_below(n);
}

// True one time in n.
bool one_in(int n) {
    return draw(n) == 0;
}

int draw_from(const std::vector<int>& values) {
    return values[draw(static_cast<int>(values.size()))];
}

void add_special(BoardCell& cell) {
    // Tool 4 is listed twice, so it comes up in 2 of 12 draws and each other tool in 1 of 12.
    static const std::vector<int> kTools = {1, 2, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    cell.tool = draw_from(kTools);
    // These two tools replace the color the square was dealt; the others leave it in place.
    if (cell.tool == BoardCell::SPECIAL_SAME || cell.tool == BoardCell::SPECIAL_WHEEL)
        cell.kind = BoardCell::KIND_SPECIAL;
    cell.bomb_state = draw(5);
    cell.triggered = one_in(8);
    cell.double_blast = one_in(15);
    cell.active = !one_in(20);
}

void add_obstacle(BoardCell& cell, int rows, int cols) {
    static const std::vector<int> kBlockers = {0,  1,  10, 11, 12, 13, 20, 21, 22,
                                               23, 30, 40, 50, 60, 70, 80, 90, 100};
    // An obstacle may land on a square that just got a special. The tool goes, but bomb_state,
    // triggered, double_blast and active keep what add_special drew.
    cell.tool = 0;
    switch (draw(4)) {
    case 0:
        cell.kind = BoardCell::KIND_BLOCKER;
        cell.sub_kind = draw_from(kBlockers);
        cell.hp = draw(4);
        cell.obstacle_color = draw(9) - 1;
        cell.bigstone_type = draw(3);
        // Runs from -1 to rows - 1: with 9 rows, from -1 to 8, so one value names no row of the
        // board.
        cell.bigstone_row = draw(rows + 1) - 1;
        cell.bigstone_col = draw(cols + 1) - 1;
        break;
    case 1:
        cell.kind = BoardCell::KIND_CHOCOLATE;
        cell.chocolate_layers = draw(3);
        break;
    case 2:
        cell.kind = BoardCell::KIND_STONE;
        cell.stone_type = draw(5);
        cell.stone_layers = draw(3);
        cell.bottle_color = draw(7) - 1;
        break;
    default:
        cell.kind = one_in(2) ? BoardCell::KIND_GOODS_12 : BoardCell::KIND_GOODS_13;
        cell.exit = one_in(2);
        break;
    }
}

void add_layers(BoardCell& cell) {
    if (one_in(10)) cell.lock = 1 + draw(2);
    if (one_in(10)) cell.oil = 1;
    if (one_in(20)) cell.wind = 1 + draw(2);
    // The second draw gives 0 half the time, so about one square in twenty ends up with a 1.
    if (one_in(10)) cell.moveoil = draw(2);
    if (one_in(6)) cell.footcloth = 1;
    if (one_in(30)) cell.excluded = 1;
    if (one_in(12)) cell.exit = 1;
}

void fill_square(BoardCell& cell, BoardSet set, int colors, int rows, int cols) {
    cell.map = one_in(20) ? 0 : 1;
    cell.kind = one_in(30) ? BoardCell::KIND_NONE : draw(colors);
    // The set is tested before the draw, so plain boards spend no random number here. Swapping the
    // operands would shift the stream and change the boards after it.
    if (set != SET_PLAIN && cell.kind >= 0 && one_in(6)) add_special(cell);
    if (set == SET_OBSTACLES && one_in(6)) add_obstacle(cell, rows, cols);
    if (set == SET_OBSTACLES) add_layers(cell);
}

// Mostly boards up to 12x12, one in four up to the largest size.
int draw_size(int smallest, int largest) {
    // With 4 and 20, three boards in four draw from 4 to 12 and the fourth from 4 to 20. The
    // smallest size must not exceed 12.
    return smallest + draw(one_in(4) ? largest - smallest + 1 : 12 - smallest + 1);
}

// One model per board size, dealt again for every board: a fresh square everywhere, no swaps
// and no plan yet.
LevelModel& reused_model(int rows, int cols) {
    static std::map<std::pair<int, int>, std::unique_ptr<LevelModel>> models;
    // The first lookup of a size inserts a null pointer, which the test below fills. Models stay
    // in the map until the program ends.
    auto& model = models[{rows, cols}];
    if (!model)
        model = std::make_unique<LevelModel>(PF::create_key("row_count", rows) +
                                             PF::create_key("column_count", cols));
    // fill_square writes some fields only by chance, so without this reset a square would keep
    // layers or specials from the previous board of its size.
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            *model->of_get_cell(row, col) = BoardCell();
    model->match_rules->swap_cells.clear();
    model->match_rules->do_reset_clear_records();
    return *model;
}

LevelModel& seeded_board(int index) {
    const auto set = static_cast<BoardSet>(index % SET_COUNT);
    const int rows = draw_size(LevelModel::kMinRows, LevelModel::kMaxRows);
    const int cols = draw_size(LevelModel::kMinColumns, LevelModel::kMaxColumns);
    const int colors = 3 + draw(4);
    LevelModel& model = reused_model(rows, cols);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            fill_square(*model.of_get_cell(row, col), set, colors, rows, cols);
    // Zero to four swap cells, each coordinate from -1 to one past the last index, so the rules
    // also meet swaps just off the board.
    for (int n = draw(5); n > 0; --n)
        model.match_rules->swap_cells.emplace_back(draw(rows + 2) - 1, draw(cols + 2) - 1);
    return model;
}

// A 64-bit mix of the values a board produces, in order.
class Digest {
public:
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void add(T value) {
        // Widening through a signed type makes -1 mix the same way whether it came from a narrow
        // or a wide signed field.
        hash_ =
            (hash_ ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(value))) * 0x100000001b3u;
        // Multiplication carries changes only towards the high bits; this brings them back down.
        hash_ ^= hash_ >> 29;
    }
    void add(const GridPos& p) {
        add(p.row);
        add(p.col);
    }
    void add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    template <class T> void add(const std::vector<T>& list) {
        // The length goes in first, so {1} followed by {2, 3} differs from {1, 2} followed by {3}.
        add(list.size());
        for (const T& item : list)
            add(item);
    }
    std::string text() const {
        std::ostringstream out;
        out << std::hex << std::setw(16) << std::setfill('0') << hash_;
        return out.str();
    }

private:
    // Must not be zero: leading zero values would then leave the hash at zero and go unnoticed.
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// Everything a clear plan leaves in the model.
void add_plan(Digest& digest, const LevelModel& model) {
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const ClearRecord& record = model.clear_records[row][col];
            digest.add(record.hits);
            digest.add(record.hit_types);
            digest.add(record.footcloth);
            digest.add(record.delay);
            digest.add(record.follow_tool);
            digest.add(record.follow_pos);
            digest.add(model.created_specials[row][col]);
            digest.add(model.fly_to[row][col]);
            digest.add(model.group_sizes[row][col]);
            digest.add(model.of_get_cell(row, col)->bottle_color);
        }
}

// The square tests and swap classes on the board's colors.
void add_square_tests(Digest& digest, const LevelModel& model) {
    const MatchRules& rules = *model.match_rules;
    Matrix<int> colors = model.of_get_color_matrix();
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            digest.add(rules.of_match(colors, row, col));
            digest.add(rules.of_match_box4(colors, row, col));
            // In the last column and row the partner square lies off the board, so that case is
            // part of the digest.
            for (bool check : {false, true}) {
                digest.add(rules.of_get_action(colors, row, col, row, col + 1, check));
                digest.add(rules.of_get_action(colors, row, col, row + 1, col, check));
            }
        }
    digest.add(rules.is_have_match());
    digest.add(rules.of_get_hint_move());
}

std::string board_digest(LevelModel& model) {
    Digest digest;
    MatchRules& rules = *model.match_rules;
    // The square tests come first, while the model holds no plan. The scan's plan is then mixed in
    // before the damage adds to it, so a change in either step shows.
    add_square_tests(digest, model);
    digest.add(rules.do_match_scan(false));
    add_plan(digest, model);
    rules.do_exp_around_all();
    digest.add(model.of_count_cells_to_clear());
    add_plan(digest, model);
    // do_match has to start from an empty plan, or its counts would include the hits above. The
    // squares are not dealt again.
    rules.do_reset_clear_records();
    digest.add(rules.do_match(true));
    add_plan(digest, model);
    return digest.text();
}

std::vector<std::string> seeded_digests() {
    // Seeded once for the whole run, so a single board can be repeated only by dealing and running
    // those before it.
    RandomSource::seed(kSeed);
    std::vector<std::string> digests;
    for (int index = 0; index < kBoards; ++index)
        digests.push_back(board_digest(seeded_board(index)));
    return digests;
}

std::string digest_path() {
    return std::string(M3_SOURCE_DIR) + kDigestFile;
}

using MatchScanSeededBoards = testsupport::BoardTest;

TEST_F(MatchScanSeededBoards, EveryBoardGivesTheRecordedResults) {
    std::ifstream in(digest_path());
    ASSERT_TRUE(in) << digest_path();
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    // Stops the test here on a wrong count, since the loop below indexes both lists up to kBoards.
    ASSERT_EQ(recorded.size(), static_cast<std::size_t>(kBoards));

    const std::vector<std::string> digests = seeded_digests();
    int differing = 0;
    // The counter rises only on a mismatch. With 25 differing boards, ten are named and the last
    // check reports 25.
    for (int index = 0; index < kBoards; ++index)
        if (digests[index] != recorded[index] && ++differing <= 10)
            ADD_FAILURE() << "board " << index << " (set " << index % SET_COUNT << ") differs";
    EXPECT_EQ(differing, 0);
}

TEST_F(MatchScanSeededBoards, DISABLED_RecordDigests) {
    // Opening the file empties it before the first digest is computed, so an interrupted run
    // leaves an incomplete recording.
    std::ofstream out(digest_path());
    for (const std::string& digest : seeded_digests())
        out << digest << '\n';
    EXPECT_TRUE(out.good());
}

} // namespace
