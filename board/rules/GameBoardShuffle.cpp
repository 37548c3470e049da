/*
 * Rearranges the pieces until the board holds a match or a possible move, and ends in failure once
 * the tries run out. A try waits for jumping sprites to land, swaps the squares listed in
 * shuffle_cells, then asks the match rules what the new layout offers. Model cells and sprites
 * change places in the same step, so both grids keep describing the same board. The steps follow
 * one another through delayed calls, with shuffle_tries carrying the count between them. A played
 * move sets that count back to zero.
 */
#include "board/rules/FailReason.h"
#include "board/rules/MatchRules.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "scene/LayerGame.h"

#include <algorithm>
#include <map>

namespace {

constexpr float kJumpWait = 0.1f;
constexpr float kFailWait = 2.0f;
constexpr float kClearWait = 1.5f;
constexpr float kDoneWait = 1.0f;
constexpr float kAgainWait = 3.0f;
constexpr float kDonePoll = 0.1f;
constexpr float kDoneClear = 0.1f;
constexpr int kShuffleLimit = 5;

bool contains(const std::vector<GridPos>& list, GridPos p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// Takes its list by value, so the caller's order survives. of_shuffle_place depends on that, since
// it pairs squares in the order they were given.
std::vector<GridPos> sorted(std::vector<GridPos> cells) {
    std::sort(cells.begin(), cells.end(),
              [](GridPos a, GridPos b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    return cells;
}

} // namespace

// With repeat set, a call neither tests the limit up front nor counts as a try, and shows no
// shuffling notice. The jump wait passes repeat on unchanged, so waiting costs no try.
void GameBoard::do_finish_down_reset_screen_array(bool repeat) {
    if (layer_game) layer_game->calls.add("do_finish_down_reset_screen_array", repeat ? "1" : "0");
    if (is_any_piece_jumping()) {
        of_run_later(kJumpWait, [this, repeat] { do_finish_down_reset_screen_array(repeat); });
        return;
    }
    locked = 1;
    // The limit holds whatever matches came between: no sixth shuffle before a new move.
    if (!repeat && shuffle_tries >= kShuffleLimit) return of_fail_later(kFailWait);
    if (!repeat) ++shuffle_tries;
    LevelModel& model = *g->level_model;
    shuffle_cells = model.of_get_shuffle_cells();
    if (shuffle_cells.size() < 2) return of_fail_later(kFailWait);
    of_shuffle_place();
    if (!repeat && layer_game) layer_game->of_show_shuffling();
    MatchRules& rules = *model.match_rules;
    // A ready match goes straight to clearing. Without one, a single possible move is enough to
    // hand the board back through do_shuffle_done.
    if (rules.do_match() >= 1) {
        of_run_later(kClearWait, [this] { do_clear(1); });
        return;
    }
    if (!rules.of_get_hint_move().empty()) {
        of_run_later(kDoneWait, [this] { do_shuffle_done(); });
        return;
    }
    // Fails at once after the fifth counted try instead of waiting for another round that the
    // limit above would refuse. With shuffle_tries at 4, the next round is still scheduled and
    // becomes the fifth.
    if (shuffle_tries >= kShuffleLimit) return of_fail_later(kFailWait);
    of_run_later(kAgainWait, [this] { do_finish_down_reset_screen_array(false); });
}

void GameBoard::of_fail_later(float seconds) {
    of_run_later(seconds, [this] { do_finish_fail(FAIL_NO_MATCH); });
}

// Three same-coloured pieces into a line of three, then the rest swapped in pairs of the
// random order.
void GameBoard::of_shuffle_place() {
    std::vector<GridPos> work = shuffle_cells;
    const std::vector<GridPos> pattern = find_3_cells_near(work);
    const std::vector<GridPos> same = find_3_cells_same_color(work);
    // Example: pattern (0,0) (0,1) (0,2) and same (0,1) (2,3) (4,4). The free squares are (0,0)
    // and (0,2), so (2,3) swaps with (0,0), (4,4) with (0,2), and (0,1) stays. Both lists hold
    // three squares, so there are as many free squares as pieces to bring in.
    if (pattern.size() == 3 && same.size() == 3) {
        std::vector<GridPos> free_squares;
        for (const GridPos& p : pattern)
            if (!contains(same, p)) free_squares.push_back(p);
        std::size_t next = 0;
        for (const GridPos& p : same)
            if (!contains(pattern, p)) of_shuffle_exchange(p, free_squares[next++]);
        // The finished line leaves the work list, or the pair swaps below would break it up again.
        erase_same_cell_from_two_vector(pattern, work);
    }
    // With an odd count the last square keeps its piece: seven squares give three swaps.
    for (std::size_t i = 0; i + 1 < work.size(); i += 2)
        of_shuffle_exchange(work[i], work[i + 1]);
}

// The model exchange with the sprites moved along in the same step, each jumping to its new
// square.
void GameBoard::of_shuffle_exchange(GridPos a, GridPos b) {
    LevelModel& model = *g->level_model;
    if (a == b || !model.is_inside(a.row, a.col) || !model.is_inside(b.row, b.col)) return;
    BoardCell::do_exchange(model.cells[a.row][a.col].get(), model.cells[b.row][b.col].get());
    if (piece_sprites.empty()) return;
    // The sprite grid is swapped before the loop reads it, so the sprite found at p is the one
    // that must travel to p. A board without sprites changes in the model only.
    std::swap(piece_sprites[a.row][a.col], piece_sprites[b.row][b.col]);
    for (const GridPos& p : {a, b})
        if (PieceSprite* piece = piece_sprites[p.row][p.col])
            piece->do_jump(of_cell_center(p.row, p.col), 0);
}

std::vector<GridPos> GameBoard::find_3_cells_near(const std::vector<GridPos>& cells) const {
    const std::vector<GridPos> order = sorted(cells);
    // Horizontal lines are tried from all squares before vertical ones. A column starting at (0,0)
    // therefore loses to a row starting at (3,1).
    for (const GridPos& step : {GridPos{0, 1}, GridPos{1, 0}})
        for (const GridPos& p : order) {
            const GridPos b{p.row + step.row, p.col + step.col};
            const GridPos c{b.row + step.row, b.col + step.col};
            if (contains(cells, b) && contains(cells, c)) return {p, b, c};
        }
    return {};
}

std::vector<GridPos> GameBoard::find_3_cells_same_color(const std::vector<GridPos>& cells) const {
    const LevelModel& model = *g->level_model;
    std::map<int, std::vector<GridPos>> by_color;
    for (const GridPos& p : sorted(cells)) {
        const BoardCell& cell = *model.cells[p.row][p.col];
        // Specials and colourless pieces are left out, so the line is built from plain pieces
        // only.
        if (!BoardCell::is_color(cell.kind) || cell.tool != BoardCell::SPECIAL_NONE) continue;
        by_color[cell.kind].push_back(p);
    }
    // The first colour, in (row, col) order, that reaches three.
    for (const GridPos& p : sorted(cells)) {
        const auto found = by_color.find(model.cells[p.row][p.col]->kind);
        // A group is taken only at its own first square, which makes the colour whose earliest
        // piece comes first win, not the one with the lowest kind number.
        if (found == by_color.end() || found->second.size() < 3 || found->second.front() != p)
            continue;
        return {found->second.begin(), found->second.begin() + 3};
    }
    return {};
}

void GameBoard::erase_same_cell_from_two_vector(const std::vector<GridPos>& used,
                                                std::vector<GridPos>& list) {
    for (const GridPos& p : used)
        erase_a_cell_from_array(list, p);
}

void GameBoard::erase_a_cell_from_array(std::vector<GridPos>& list, GridPos p) {
    // The squares that remain keep their relative order, and so their pairing.
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

bool GameBoard::is_any_piece_jumping() const {
    for (const auto& line : piece_sprites)
        for (const PieceSprite* piece : line)
            if (piece && piece->jumping) return true;
    return false;
}

// Polls until no sprite jumps or moves, because the placement check stops motions and would cut a
// running one short.
void GameBoard::do_shuffle_done() {
    for (const auto& line : piece_sprites)
        for (const PieceSprite* piece : line)
            if (piece && (piece->jumping || piece->moving)) {
                of_run_later(kDonePoll, [this] { do_shuffle_done(); });
                return;
            }
    is_all_pieces_in_place();
    of_run_later(kDoneClear, [this] { do_clear(1); });
}

// Every piece stopped on its square's centre, and every square whose sprite does not show its
// piece rebuilt. True when nothing had to be rebuilt.
bool GameBoard::is_all_pieces_in_place() {
    const LevelModel& model = *g->level_model;
    bool in_place = true;
    for (int row = 0; row < of_rows(); ++row)
        for (int col = 0; col < of_columns(); ++col) {
            PieceSprite* piece = piece_sprites[row][col];
            if (piece) {
                piece->of_stop_motions();
                piece->set_position(of_cell_center(row, col));
            }
            const BoardCell& cell = *model.cells[row][col];
            const bool shown = cell.map == 1 && cell.is_piece();
            // A square is right when sprite and piece are both absent, or both present with equal
            // kinds. A sprite of kind 5 over a cell of kind 3 is rebuilt. The scan goes on after a
            // mismatch, so one call covers the whole board.
            if (shown == (piece != nullptr) && (!piece || piece->kind == cell.kind)) continue;
            in_place = false;
            of_init_symbol_single(row, col);
        }
    return in_place;
}
