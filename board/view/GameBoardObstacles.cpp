/*
 * Makes the board's pictures besides the plain pieces: floor and road tiles, footcloths, winds,
 * coverings, big stones, blocker overlays and help lights. The methods read a square's cell in the
 * level model and put a node on one of the board's layers, placed by the square and the cell size.
 * The wind, covering and big stone refreshes remove the node stored for the square before they
 * rebuild it, so they can be called again whenever that cell changes.
 */
#include "board/view/GameBoard.h"

#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "level/LevelModel.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Actions.h"

#include <algorithm>

namespace {

namespace act = plat::act;

constexpr const char* kFootclothLayout = "csb_tandrel/qvk_ui_spine_symbol/symbol_footcloth.csb";
constexpr const char* kBigstoneLayouts = "csb_tandrel/qvk_ui_spine_symbol/bigstone/node_bigstone";

// The colour word of a coloured blocker: its colour, or "_any" for any colour.
std::string color_word(int color) {
    // With colour 3 a charge blocker shows charge3.png, with a negative colour charge_any.png.
    return color >= 0 ? std::to_string(color) : "_any";
}

// The picture a blocker carries over its piece, by sub-kind and hit points; "" for none.
std::string blocker_overlay(const BoardCell& cell) {
    switch (cell.sub_kind) {
    case BoardCell::BLOCKER_STONE4_FIRST:
        return "stone4_" + std::to_string(cell.hp) + ".png";
    case BoardCell::BLOCKER_BIG4_FIRST:
        return "bigstone4_" + std::to_string(cell.hp) + ".png";
    case BoardCell::BLOCKER_FACTORY:
        return "factory" + color_word(cell.obstacle_color) + ".png";
    case BoardCell::BLOCKER_CHARGE:
        return "charge" + color_word(cell.obstacle_color) + ".png";
    case BoardCell::BLOCKER_FIREFLY:
        return "firefly.png";
    default:
        return "";
    }
}

void remove_node(plat::Node*& node) {
    if (!node) return;
    node->remove_from_parent();
    node = nullptr;
}

// The entry is cleared along with the node, so the matrix keeps no pointer to a picture that has
// left the board.
template <class T> void remove_entry(Matrix<T*>& matrix, int row, int col) {
    T* node = matrix[row][col];
    if (node) node->remove_from_parent();
    matrix[row][col] = nullptr;
}

} // namespace

// Adds tiles without clearing the layers or keeping pointers to them, so a second run over filled
// layers would lay a second set on top.
void GameBoard::of_init_map() {
    const LevelModel& model = *g->level_model;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col) {
            const BoardCell& cell = *model.cells[row][col];
            if (cell.map != 1) continue;
            const plat::Vec2 at = of_cell_center(row, col);
            // The parity of row plus column gives a checkerboard: square (2, 3) takes
            // map_tile1.png, its neighbour (2, 4) map_tile0.png.
            const std::string tile = "map_tile" + std::to_string((row + col) % 2) + ".png";
            if (plat::Sprite* sprite =
                    PUI::of_create_sprite_by_position_frame(map_layer, tile, at.x, at.y, 0))
                sprite->set_scale(piece_scale[0], piece_scale[1]);
            if (!cell.road) continue;
            if (plat::Sprite* road = PUI::of_create_sprite_by_position_frame(
                    road_layer, "road_tile.png", at.x, at.y, 0))
                road->set_scale(piece_scale[0], piece_scale[1]);
        }
}

// Only fills gaps: a square that already has its node is skipped, so repeated calls do not stack
// footcloths or restart their animation. It removes nothing, even where the cell's footcloth has
// dropped to 0.
void GameBoard::of_footcloth_refresh() {
    if (!is_built()) return;
    const LevelModel& model = *g->level_model;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col) {
            const BoardCell& cell = *model.cells[row][col];
            if (cell.map != 1 || cell.footcloth <= 0 || footcloth_nodes[row][col]) continue;
            const plat::Vec2 at = of_cell_center(row, col);
            footcloth_nodes[row][col] = PUI::of_create_movie_by_csb_repeatforever(
                footcloth_layer, kFootclothLayout, 0, at.x, at.y, piece_scale[0]);
        }
}

// Both matrices are cleared first because a wind may have changed from one state to the other;
// afterwards at most one of them holds a picture for the square.
void GameBoard::of_reset_wind_single(int row, int col) {
    if (!is_playable_square(row, col)) return;
    remove_entry(wind_sprites, row, col);
    remove_entry(wind_base_sprites, row, col);
    const int wind = g->level_model->cells[row][col]->wind;
    if (wind <= 0) return;
    const plat::Vec2 at = of_cell_center(row, col);
    plat::Sprite* sprite = PUI::of_create_sprite_by_position_frame(
        piece_layer, wind == 2 ? "wind.png" : "wind_broken.png", at.x, at.y, 4);
    if (!sprite) return;
    sprite->set_scale(piece_scale[0], piece_scale[1]);
    // Value 2 is the turning wind, one full turn every 2 seconds without end; any other positive
    // value gets the still, broken picture, kept in the other matrix.
    if (wind == 2) {
        sprite->run_action(act::repeat_forever(act::rotate_by(2, 360)));
        wind_sprites[row][col] = sprite;
    } else {
        wind_base_sprites[row][col] = sprite;
    }
}

void GameBoard::of_covering_ui_refresh(int row, int col, bool) {
    if (!is_playable_square(row, col)) return;
    remove_entry(covering_nodes, row, col);
    const BoardCell& cell = *g->level_model->cells[row][col];
    // One node covers the whole area and is stored at the anchor square, so refreshing any other
    // covered square draws nothing.
    if (!cell.covering_anchor || !cell.covered) return;
    // A width or height below 1 still covers one square. With cells of 100, an anchor at column 1,
    // row 2 and a size of 2 by 3, the rectangle starts at (100, 200) and measures 200 by 300.
    const float w = cell_size[0] * static_cast<float>(std::max(1, cell.covering_width));
    const float h = cell_size[1] * static_cast<float>(std::max(1, cell.covering_height));
    covering_nodes[row][col] = PUI::of_create_sprite_by_rect_frame(
        piece_layer, "covering_lid.png",
        {cell_size[0] * static_cast<float>(col), cell_size[1] * static_cast<float>(row), w, h}, 5);
}

void GameBoard::of_bigstone_ui_refresh(int row, int col, bool) {
    if (!is_playable_square(row, col)) return;
    remove_entry(bigstone_nodes, row, col);
    const BoardCell& cell = *g->level_model->cells[row][col];
    if (!cell.bigstone_anchor || cell.bigstone_hp <= 0) return;
    // The type becomes part of the layout's file name, and only 1 to 8 are accepted. Outside that
    // range the square is left without a stone, since the old node is already gone.
    if (cell.bigstone_type < 1 || cell.bigstone_type > 8) return;
    plat::Node* stone = plat::LayoutLoader::create_node(
        kBigstoneLayouts + std::to_string(cell.bigstone_type) + ".csb");
    if (!stone) return;
    const float w = cell_size[0] * static_cast<float>(cell.bigstone_width);
    const float h = cell_size[1] * static_cast<float>(cell.bigstone_height);
    // The node is placed by the middle of its area, hence the half sizes: a 2 by 2 stone anchored
    // at column 3, row 1 with cells of 100 stands at (400, 200).
    stone->set_position(cell_size[0] * static_cast<float>(col) + w / 2,
                        cell_size[1] * static_cast<float>(row) + h / 2);
    stone->set_scale(piece_scale[0]);
    stone_layer->add_child(stone, 0);
    bigstone_nodes[row][col] = stone;
}

// The overlay becomes a child of the piece, so its position is in the piece's own coordinates and
// it moves and scales with the piece.
void GameBoard::of_init_symbol_single_stone_other1(int, int, const BoardCell& cell,
                                                   PieceSprite* piece) {
    const std::string overlay = blocker_overlay(cell);
    if (!piece || overlay.empty()) return;
    // A 2x2 picture sits on the corner its four squares share.
    const bool two_by_two = cell.sub_kind == BoardCell::BLOCKER_STONE4_FIRST ||
                            cell.sub_kind == BoardCell::BLOCKER_BIG4_FIRST;
    const float at = two_by_two ? 128 : 64;
    PUI::of_create_sprite_by_position_frame(piece, overlay, at, at, 1);
}

void GameBoard::of_help_show() {
    // Hiding comes before the checks, so a repeated call does not double the lights, and a call
    // while help is inactive still clears the old ones.
    of_help_hide();
    const LevelModel* model = g->level_model;
    if (!is_built() || !model || !model->help_active) return;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col) {
            // The help screen may have fewer rows or columns than the board; squares beyond it get
            // no light. The size tests must stay ahead of the lookup they guard.
            if (row >= static_cast<int>(model->help_screen.size()) ||
                col >= static_cast<int>(model->help_screen[row].size()) ||
                model->help_screen[row][col] != 1)
                continue;
            const plat::Vec2 at = of_cell_center(row, col);
            plat::Sprite* light = PUI::of_create_sprite_by_position_frame(
                effect_node, "help_light.png", at.x, at.y, 0);
            if (!light) continue;
            light->set_scale(piece_scale[0], piece_scale[1]);
            help_nodes.push_back(light);
        }
}

// Does nothing when no lights are shown, so it can be called at any time.
void GameBoard::of_help_hide() {
    for (plat::Node*& node : help_nodes)
        remove_node(node);
    help_nodes.clear();
}
