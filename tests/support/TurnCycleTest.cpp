/*
 * Plays whole turns on a text board and checks the fall on the way. start_board or open_turn lays
 * the board and starts the layer; then run_until_idle steps to a settled board, or
 * run_checked_until_idle does so through step_checked, which compares the board before and after
 * each frame. Both stop at a limit of simulated time and then fail with a dump of the board.
 */
#include "support/TurnCycleTest.h"

#include "board/view/GameBoardDump.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/LevelModelDump.h"
#include "level/LevelTestText.h"
#include "platform/runtime/Node.h"

#include <sstream>

namespace testsupport {

namespace {

// The length of one frame, the most a falling piece's elapsed time may grow in a step; kEps
// absorbs rounding.
constexpr double kDt = 1.0 / 60;
constexpr double kEps = 1e-6;

// Picks the squares whose sprite check_frame compares with the model: those in play whose kind
// lies from 0 to KIND_SPECIAL.
bool shows_piece(const BoardCell& cell) {
    return cell.map == 1 && cell.kind >= 0 && cell.kind <= BoardCell::KIND_SPECIAL;
}

} // namespace

std::string board_dump(const GameBoard& board) {
    std::ostringstream out;
    LevelModelDump::of_write(out, "level", *g->level_model);
    GameBoardDump::of_write(out, board);
    out << "locked " << int(board.locked) << " falling " << int(board.falling) << " chains "
        << board.clear_chains << " busy " << board.busy << " pending "
        << (board.board_node ? board.board_node->running_action_count() : 0) << "\n";
    return out.str();
}

bool is_board_settled(const GameBoard& board, std::int32_t turn_before) {
    // With turn_before 3, a board on turn 4 with nothing falling is settled even when it is not
    // idle; on turn 3 only is_idle counts.
    return board.is_idle() || (board.turn > turn_before && !board.falling);
}

bool run_board_until_idle(plat::testkit::Harness& harness, const GameBoard& board, double limit) {
    // Read before the first step, so that a turn ending during the run is noticed.
    const std::int32_t turn = board.turn;
    if (harness.advance_until([&board, turn] { return is_board_settled(board, turn); }, limit))
        return true;
    ADD_FAILURE() << "not idle after " << limit << " s\n" << board_dump(board);
    return false;
}

void TurnCycleTest::start_board(const std::vector<std::string>& lines, bool first_clear) {
    if (layer) layer->remove_from_parent();
    layer = nullptr;
    harness.step();
    // A goal of a colour the level never makes: the turns never end in success.
    const std::string map =
        leveltext::rec("map", leveltext::grid(std::vector<std::string>(9, "1111111")));
    ASSERT_TRUE(start_level(
        leveltext::level(9, 7, 4, map, moves(20) + leveltext::rec("target_s6", "999"))));
    // The lines go over the level just started, so this must follow start_level, which would
    // otherwise bring its own map back.
    open_board(lines);
    // Set before of_start, so that the layer starts with the flag in place.
    g->pub_layergame_doclear_first = first_clear;
    layer->of_start();
}

void TurnCycleTest::open_turn(const std::vector<std::string>& lines) {
    start_board(lines);
    // Row 0 is the bottom, so this is the top row. With is_new off there, step_checked counts no
    // refills for these squares.
    for (int col = 0; col < model().column_count; ++col)
        cell(model().row_count - 1, col).is_new = 0;
    board().locked = 1;
    start = harness.now();
}

void TurnCycleTest::make_bug(int row, int col) const {
    BoardCell& c = cell(row, col);
    c.kind = BoardCell::KIND_STONE;
    c.stone_type = BoardCell::STONE_GHOST;
    c.stone_layers = 1;
    // Changing the cell alone would leave the old sprite standing, and check_frame compares the
    // sprite's kind with the cell's.
    board().of_init_symbol_single(row, col);
}

void TurnCycleTest::make_blocker(int row, int col, int sub_kind, int hp) const {
    BoardCell& c = cell(row, col);
    c.kind = BoardCell::KIND_BLOCKER;
    c.sub_kind = sub_kind;
    c.hp = hp;
    board().of_init_symbol_single(row, col);
}

std::vector<std::string> bottom_rows(const std::vector<std::string>& rows, const char* above) {
    // Three given rows get six lines above them. At most nine rows may be given, since the
    // subtraction is unsigned.
    std::vector<std::string> lines(9 - rows.size(), above);
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

int TurnCycleTest::pieces_on_board() const {
    int n = 0;
    // Counts all content of squares in play, blockers and stones included, not just colored
    // pieces.
    for (const auto& line : model().cells)
        for (const auto& cell : line)
            if (cell->map == 1 && cell->kind != BoardCell::KIND_NONE) ++n;
    return n;
}

void TurnCycleTest::step_checked(int frames) {
    for (int i = 0; i < frames; ++i) {
        const int before = pieces_on_board();
        std::vector<std::vector<bool>> empty_spawner(model().row_count,
                                                     std::vector<bool>(model().column_count));
        // Keyed by sprite and not by square, so that a piece is still recognised after the step
        // has moved it to another square.
        std::map<const PieceSprite*, double> elapsed;
        for (int row = 0; row < model().row_count; ++row)
            for (int col = 0; col < model().column_count; ++col) {
                const BoardCell& c = cell(row, col);
                empty_spawner[row][col] = c.map == 1 && c.is_new && c.is_space();
                if (const PieceSprite* p = piece_at(row, col); p && p->downing)
                    elapsed[p] = p->fall_elapsed;
            }
        harness.step();
        ++frames_checked;
        int refills = 0;
        // A refill is a spawner that was empty before the step and is filled after it. With 40
        // pieces before and two such squares, 42 must stand afterwards.
        for (int row = 0; row < model().row_count; ++row)
            for (int col = 0; col < model().column_count; ++col)
                if (empty_spawner[row][col] && !cell(row, col).is_space()) ++refills;
        if (check_contents) {
            ASSERT_EQ(pieces_on_board(), before + refills) << "frame " << frames_checked;
        }
        for (int row = 0; row < model().row_count; ++row)
            for (int col = 0; col < model().column_count; ++col) {
                const PieceSprite* p = piece_at(row, col);
                const auto was = elapsed.find(p);
                if (!p || was == elapsed.end()) continue;
                // Advanced once: at most one frame more, or started afresh without advancing.
                ASSERT_LE(p->fall_elapsed, was->second + kDt + kEps) << row << "," << col;
                // A piece at 0.10 s may go on to about 0.117 or restart at 0. A value of 0.01
                // fails: it began a new segment and was advanced in the same frame.
                ASSERT_TRUE(p->fall_elapsed >= was->second - kEps || p->fall_elapsed <= kEps)
                    << "advanced after a new segment at " << row << "," << col;
            }
        check_frame();
    }
}

// A failed assertion leaves only this function, so run_checked_until_idle asks for fatal failures
// after each frame.
void TurnCycleTest::check_frame() {
    for (int row = 0; row < model().row_count; ++row)
        for (int col = 0; col < model().column_count; ++col) {
            const BoardCell& c = cell(row, col);
            const PieceSprite* p = piece_at(row, col);
            if (!shows_piece(c)) continue;
            ASSERT_NE(p, nullptr) << "no sprite for the piece at " << row << "," << col;
            ASSERT_EQ(p->kind, c.kind) << "sprite of another piece at " << row << "," << col;
        }
}

bool TurnCycleTest::is_settled(std::int32_t turn_before) const {
    return is_board_settled(board(), turn_before);
}

bool TurnCycleTest::run_until_idle(double limit) {
    return run_board_until_idle(harness, board(), limit);
}

bool TurnCycleTest::run_checked_until_idle(double limit) {
    // A limit of 30 s allows 1801 frames.
    const int frames = static_cast<int>(limit * 60) + 1;
    const std::int32_t turn = board().turn;
    for (int i = 0; i < frames && !is_settled(turn); ++i) {
        step_checked();
        if (::testing::Test::HasFatalFailure()) return false;
    }
    // Asked again because the board may settle on the very last frame allowed.
    if (is_settled(turn)) return true;
    ADD_FAILURE() << "not idle after " << limit << " s\n" << board_dump();
    return false;
}

} // namespace testsupport
