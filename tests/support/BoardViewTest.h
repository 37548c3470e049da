#pragma once

#include "board/view/GameBoard.h"
#include "core/LevelSetTest.h"
#include "scene/LayerGame.h"

#include <string>
#include <vector>

namespace testsupport {

// Board tests on the package's pictures: the preload list's sprite sheets and the skeleton
// slots are loaded as the home page would; a fixture or pack level is started and the least
// level layer with its board is built in the harness's scene.
class BoardViewTest : public LevelSetTest {
protected:
    void SetUp() override;

    // The home page's preloading: sprite sheets of the preload list and the skeleton slots.
    static void load_board_content();
    // A level layout whose "panel_game" has this size, in place of the package's.
    void use_panel(float width, float height) const;
    // Starts level 1 of a fixture level set of this one text; false when it refuses.
    bool start_level(const std::string& text) const;
    // Starts a level of the package's main set; false when it refuses.
    bool start_pack_level(int number) const;
    // A 9-row board of `columns` squares per row line, every line the same.
    static std::string level_of_rows(const std::vector<std::string>& map_lines, int columns);

    // Builds the level layer with its board in the harness's scene and steps once; play
    // starts only when the test starts it (the layer's own timed start is dropped).
    LayerGame* open_layer();
    GameBoard& board() const { return *layer->board; }
    // The running level's model and the board's picture matrices as text grids, top row
    // first.
    std::vector<std::string> model_text() const;
    std::vector<std::string> sprite_grid(const std::string& matrix) const;
    // The piece sprite of a square, null where none stands.
    PieceSprite* piece_at(int row, int col) const;

    LayerGame* layer = nullptr;
};

} // namespace testsupport
