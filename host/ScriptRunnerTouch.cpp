// The host's finger lines: touches delivered to the running scene at a square's centre, as a
// finger would, so they reach the board only through the level layer's touch handler.
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "host/LevelSimulator.h"
#include "host/ScriptArgs.h"
#include "host/ScriptRunner.h"
#include "level/LevelModel.h"
#include "platform/content/Sprite.h"
#include "scene/LayerGame.h"

#include <optional>

namespace host {
namespace {

std::optional<plat::Vec2> direction(const std::string& word) {
    if (word == "up") return plat::Vec2{0, 1};
    if (word == "down") return plat::Vec2{0, -1};
    if (word == "left") return plat::Vec2{-1, 0};
    if (word == "right") return plat::Vec2{1, 0};
    return std::nullopt;
}

} // namespace

void ScriptRunner::do_game_touch(const Words& w, LayerGame& layer) {
    const std::string line = "game " + w[0];
    const bool swap = w[0] == "swap";
    if (w.size() != (swap ? 4u : 3u))
        return fail(line, swap ? "usage: game swap ROW COL up|down|left|right"
                               : "usage: game tap ROW COL");
    const auto row = ScriptArgs::count(w[1], 1000);
    const auto col = ScriptArgs::count(w[2], 1000);
    if (!row || !col || !g->level_model->is_inside(*row, *col))
        return fail(line, "a square on the board");
    const GameBoard& board = *layer.board;
    if (!board.piece_layer) return fail(line, "a board without squares");
    const std::optional<plat::Vec2> way = swap ? direction(w[3]) : plat::Vec2{0, 0};
    if (!way) return fail(line, "a direction up, down, left or right");
    LevelSimulator::touch_square(board, GridPos(*row, *col), way->x, way->y, swap);
    say(line + " " + w[1] + " " + w[2] + (swap ? " " + w[3] : ""));
}

} // namespace host
