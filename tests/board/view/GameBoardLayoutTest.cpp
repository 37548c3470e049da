/*
 * Checks where the board places its layers and pieces for a given panel size and map, and what it
 * builds when it has no room or no panel. A test sets the panel, starts a level made from rows of
 * text, may change single cells, and only then opens the layer, because opening is what builds the
 * board from that state. Positions, sizes and the squares of the clipping stencil are then read
 * from the board's nodes.
 */
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "level/LevelModel.h"
#include "platform/content/ClippingNode.h"
#include "platform/content/Sprite.h"
#include "support/BoardViewTest.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using testsupport::BoardViewTest;

// Nine rows of seven filled squares; in a 900 panel the nine rows give a cell of 100.
const std::vector<std::string> kFull(9, "1111111");

class GameBoardLayoutTest : public BoardViewTest {
protected:
    // The panel size and the level must be in place before the layer opens. A panel of 0 is
    // allowed and stands for a board without room.
    void open_board(const std::vector<std::string>& map, float panel = 900) {
        use_panel(panel, panel);
        ASSERT_TRUE(start_level(level_of_rows(map, 7)));
        open_layer();
    }
    BoardCell& cell(int row, int col) const { return *g->level_model->cells[row][col]; }
    // The squares the stencil lets pieces show in.
    std::set<std::pair<int, int>> stencil_squares() const {
        // Squares are (row, column) pairs. Dividing by the cell size and cutting off the fraction
        // gives the square that holds a child's position, so y 850 with cell 100 becomes row 8.
        std::set<std::pair<int, int>> squares;
        const float cell_size = board().cell_size[0];
        for (const plat::Node* white : board().clipping->stencil()->children())
            squares.emplace(int(white->position_y() / cell_size),
                            int(white->position_x() / cell_size));
        return squares;
    }
};

TEST_F(GameBoardLayoutTest, NineBySevenInA900PanelHasCell100AndIsCentredAcross) {
    open_board(kFull);
    EXPECT_FLOAT_EQ(board().cell_size[0], 100);
    EXPECT_FLOAT_EQ(board().cell_size[1], 100);
    EXPECT_FLOAT_EQ(board().piece_scale[0], 100.0f / 128);
    // Seven columns of 100 fill 700 of the 900 width, and half of the remaining 200 is the left
    // margin. Nine rows fill the height, so y stays 0.
    EXPECT_FLOAT_EQ(board().origin.x, 100);
    EXPECT_FLOAT_EQ(board().origin.y, 0);
    EXPECT_EQ(board().board_node->name(), "panel_game");
    // Every layer sits at the origin; the piece layer inside the clipping node at (0, 0).
    for (plat::Node* node :
         {static_cast<plat::Node*>(board().map_layer),
          static_cast<plat::Node*>(board().jelly_layer), static_cast<plat::Node*>(board().clipping),
          static_cast<plat::Node*>(board().effect_layer), board().effect_node})
        EXPECT_EQ(node->position(), board().origin);
    EXPECT_EQ(board().piece_layer->position(), plat::Vec2(0, 0));
    EXPECT_EQ(board().clipping->content_size().width, 700);
    EXPECT_EQ(board().clipping->content_size().height, 900);
    // A piece stands at the centre of its square.
    ASSERT_NE(piece_at(2, 3), nullptr);
    // Column 3 gives x = 3 * 100 + 50 and row 2 gives y = 2 * 100 + 50, both relative to the piece
    // layer.
    EXPECT_EQ(piece_at(2, 3)->position(), plat::Vec2(350, 250));
}

TEST_F(GameBoardLayoutTest, EmptyLinesAtOneSideShiftTheOrigin) {
    struct Case {
        std::vector<std::string> map;
        plat::Vec2 origin;
    };
    std::vector<std::string> right(9, "1111100");
    std::vector<std::string> top = kFull;
    top[0] = "0000000";
    std::vector<std::string> both(9, "0111110");
    // Two empty columns at the right leave 500 in use, so x grows from 100 to (900 - 500) / 2 =
    // 200. One empty row moves y by half a cell, to 50. One empty column on each side cancels out
    // and x stays 100.
    for (const Case& c : {Case{right, {200, 0}}, Case{top, {100, 50}}, Case{both, {100, 0}}}) {
        open_board(c.map);
        EXPECT_EQ(board().origin, c.origin) << c.map[0];
        // Each case opens a layer of its own, so the previous one is taken down first.
        layer->of_teardown();
    }
}

TEST_F(GameBoardLayoutTest, StencilHidesTheSquareAboveASpawnerAndBelowAPortalExit) {
    std::vector<std::string> map = kFull;
    map.front() = "0000000";
    map.back() = "0000000";
    use_panel(900, 900);
    ASSERT_TRUE(start_level(level_of_rows(map, 7)));
    // These flags must be set before open_layer, since the stencil is read right after it. The
    // outer rows 0 and 8 are empty, which puts the squares in question just outside the filled
    // rows 1 to 7.
    cell(7, 3).is_new = 1;
    cell(1, 4).has_to = 1;
    open_layer();
    const auto shown = stencil_squares();
    EXPECT_TRUE(shown.count({8, 2}));
    EXPECT_FALSE(shown.count({8, 3}));
    EXPECT_TRUE(shown.count({0, 3}));
    EXPECT_FALSE(shown.count({0, 4}));
    // All 49 filled squares show, and each empty outer row shows six of its seven squares: 61 in
    // all.
    EXPECT_EQ(shown.size(), 7u * 7 + 6 + 6);
}

TEST_F(GameBoardLayoutTest, MapSwitchHidesOnlyTheMapLayer) {
    g->pub_video_show_chess_board = false;
    open_board(kFull);
    EXPECT_FALSE(board().map_layer->is_visible());
    // The map layer is still built with its children; the switch affects only its visibility.
    EXPECT_FALSE(board().map_layer->children().empty());
    for (plat::Node* shown : {board().road_layer, board().jelly_layer, board().piece_layer})
        EXPECT_TRUE(shown->is_visible_in_tree() || !board().board_node->is_visible());
    EXPECT_TRUE(board().road_layer->is_visible());
    EXPECT_TRUE(board().jelly_layer->is_visible());
    EXPECT_TRUE(board().piece_layer->is_visible());
}

TEST_F(GameBoardLayoutTest, PanelWithoutSizeBuildsNothing) {
    open_board(kFull, 0);
    EXPECT_FALSE(board().is_built());
    EXPECT_EQ(board().piece_layer, nullptr);
    // The board node itself is there but stays empty, and a later request for a single piece must
    // create none.
    EXPECT_EQ(board().board_node->child_count(), 0u);
    board().of_init_symbol_single(1, 1);
    EXPECT_EQ(piece_at(1, 1), nullptr);
}

TEST_F(GameBoardLayoutTest, LayoutWithoutPanelBuildsNothing) {
    ASSERT_TRUE(start_level(level_of_rows(kFull, 7)));
    // This layout has a root and no panel inside it, so the board finds no node to build on. The
    // helper calls below must return without a board node to work with.
    asset(LayerGame::kLayoutFile, R"({"root": {"type": "Layer", "name": "layer_game"}})");
    open_layer();
    EXPECT_EQ(board().board_node, nullptr);
    board().of_init_symbol_single(1, 1);
    board().of_play_sound_post("qvk_sound/a.mp3", 0);
    board().play_panel_shake(0);
    harness.advance(1);
    EXPECT_EQ(piece_at(1, 1), nullptr);
}

} // namespace
