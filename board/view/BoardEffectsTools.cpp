#include "board/view/BoardEffects.h"

#include "board/rules/ToolAction.h"
#include "board/view/BoardArrow.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/MissRecord.h"

#include <string>

namespace act = plat::act;

namespace {

constexpr const char* kLineSound = "qvk_sound/sound_tool_line.mp3";
constexpr const char* kBombSound = "qvk_sound/sound_tool_bomb.mp3";
constexpr const char* kSameArrowFrame = "effect_same_arrow.png";
constexpr float kArrowTime = 1.2f;       // a same-colour round's arrows all land this late
constexpr float kFishFlight = 0.8f;      // seconds a fish flies to its aim
constexpr float kBombLineDelay = 0.6f;   // the second half of a bomb with a line
constexpr float kSameNodeLife = 1.8f;    // the colour bomb's trigger picture after it fires
constexpr float kSameArrowLatest = 0.2f; // same-colour arrows start within this many seconds

} // namespace

void BoardEffects::of_play_tool_needing(ToolAction& tool) {
    calls.add("of_play_tool_needing", std::to_string(static_cast<int>(tool.kind)) + " (" +
                                          std::to_string(tool.pos1.row) + "," +
                                          std::to_string(tool.pos1.col) + ")");
    if (!board) return;
    const int row = tool.pos1.row, col = tool.pos1.col;
    switch (tool.kind) {
    case TOOL_ROW_LINE:
    case TOOL_COL_LINE:
        of_play_movie_line(row, col, tool.kind == TOOL_ROW_LINE ? 1 : 2, tool.style);
        g->play_sound(kLineSound);
        break;
    case TOOL_BOMB:
        of_play_movie_bomb(row, col, tool.style);
        g->play_sound(kBombSound);
        break;
    case TOOL_BOMB_LITTLE:
        of_play_movie_bomb_little(row, col);
        g->play_sound("qvk_sound/sound_tool_fish.mp3");
        break;
    case TOOL_BOMB_BIG:
        of_play_movie_bomb_big(row, col);
        g->play_sound(kBombSound);
        break;
    case TOOL_CROSS:
        of_play_movie_line(row, col, 1, tool.style);
        of_play_movie_line(row, col, 2, tool.style);
        g->play_sound(kLineSound);
        break;
    default:
        break;
    }
    if (tool.is_color_tool()) {
        of_play_same_arrows(tool);
        g->play_sound("qvk_sound/sound_tool_same.mp3");
    }
    if (tool.is_fish_tool()) of_play_fish_arrows(tool);
    if (tool.kind == TOOL_BOMB_LINE_ROWS || tool.kind == TOOL_BOMB_LINE_COLS) {
        if (tool.phase == 2)
            board->of_run_later(kBombLineDelay, [this, copy = tool] { of_play_bomb_line(copy); });
        else
            of_play_bomb_line(tool);
    }
    of_play_phisical_effect(row, col, static_cast<int>(tool.kind));
}

void BoardEffects::of_play_bomb_line(const ToolAction& tool) {
    const int row = tool.pos1.row, col = tool.pos1.col;
    const bool rows = tool.kind == TOOL_BOMB_LINE_ROWS;
    of_play_movie_bomb(row, col, tool.style);
    for (int d = -1; d <= 1; ++d) {
        if (rows && is_on_board(row + d, col)) of_play_movie_line(row + d, col, 1, tool.style);
        if (!rows && is_on_board(row, col + d)) of_play_movie_line(row, col + d, 2, tool.style);
    }
}

void BoardEffects::of_play_same_arrows(const ToolAction& tool) {
    const GridPos at = tool.pos1;
    const std::string name =
        "csbnode_effect_same_exp_" + std::to_string(at.row) + "_" + std::to_string(at.col);
    // The colour bomb's skeleton is there only when its own clear made it (a booster's
    // same-colour sweep has none): a presence test, no asset look-up.
    plat::Node* same = nullptr;
    if (board->effect_layer) {
        plat::MissRecord::Quiet presence;
        same = board->effect_layer->child_by_name(name);
    }
    if (same) {
        same->stop_all_actions();
        same->run_action(act::sequence({act::delay(kSameNodeLife), act::remove_self()}));
    }
    for (const GridPos& aim : tool.targets)
        of_play_same_arrow(at, aim);
    if (tool.pos2 != tool.pos1 && is_on_board(tool.pos2.row, tool.pos2.col))
        of_play_same_arrow(at, tool.pos2);
}

void BoardEffects::of_play_same_arrow(GridPos from, GridPos to) {
    if (!is_on_board(to.row, to.col) || !board->effect_layer) return;
    BoardArrow* arrow = BoardArrow::create_with_frame_name(kSameArrowFrame);
    if (!arrow) return;
    const float wait =
        kSameArrowLatest * static_cast<float>(RandomSource::effect_next_below(2001)) / 2000.0f;
    arrow->set_position(center(from.row, from.col));
    arrow->set_scale(piece_scale());
    arrow->set_visible(false);
    board->effect_layer->add_child(arrow, 999);
    arrow->launch(board,
                  {act::call_after(wait, [arrow] { arrow->set_visible(true); }),
                   act::move_to(kArrowTime - wait, center(to.row, to.col))},
                  [this, to] {
                      if (PieceSprite* piece = piece_at(to.row, to.col)) piece->of_play_shake(0.5f);
                  });
}

void BoardEffects::of_play_fish_arrows(ToolAction& tool) {
    std::vector<plat::Node*> markers = std::move(tool.markers);
    tool.markers.clear();
    for (std::size_t i = 0; i < tool.fish_aims.size(); ++i) {
        const GridPos aim = tool.fish_aims[i];
        auto* fish = i < markers.size() ? dynamic_cast<BoardArrow*>(markers[i]) : nullptr;
        if (!fish && board->effect_layer) {
            const std::string frame = "fish" + std::to_string(tool.color) + "_0.png";
            fish = BoardArrow::create_with_frame_name(frame);
            if (fish) {
                fish->set_position(center(tool.pos1.row, tool.pos1.col));
                fish->set_scale(piece_scale());
                board->effect_layer->add_child(fish, 999);
                if (plat::Action* fly = of_create_fish_fly(tool.color)) fish->run_action(fly);
            }
        }
        if (!fish) continue;
        if (!is_on_board(aim.row, aim.col)) {
            fish->remove_from_parent(true);
            continue;
        }
        fish->launch(board, {act::move_to(kFishFlight, center(aim.row, aim.col))}, nullptr);
    }
    // Markers without an aim go with the tool.
    for (std::size_t i = tool.fish_aims.size(); i < markers.size(); ++i)
        if (markers[i]) markers[i]->remove_from_parent(true);
}
