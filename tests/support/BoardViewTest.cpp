/*
 * Brings up a board for a test in stages: pictures are preloaded, a level is started on the global
 * manager `g`, and open_layer then builds the level layer in the harness's scene. Tests start a
 * level before they open the layer. model_text reads the level running on `g`, while sprite_grid
 * and piece_at go through `layer` and so need open_layer first.
 */
#include "support/BoardViewTest.h"

#include "board/view/GameBoardDump.h"
#include "board/view/PieceSprite.h"
#include "level/LevelModelDump.h"
#include "platform/runtime/Scene.h"
#include "scene/PanelUp.h"

#include <sstream>

namespace testsupport {

void BoardViewTest::SetUp() {
    LevelSetTest::SetUp();
    leveltext::use_package_assets();
    load_board_content();
}

void BoardViewTest::load_board_content() {
    g->of_preload_sheets();
    g->of_preload_skeletons();
}

void BoardViewTest::use_panel(float width, float height) const {
    // std::to_string writes a float with six decimals, so a width of 900 enters the layout as
    // 900.000000, still a valid JSON number.
    asset(LayerGame::kLayoutFile,
          R"({"root": {"type": "Layer", "name": "layer_game", "size": [1080, 1920], "children": [
               {"type": "Panel", "name": "panel_game", "position": [40, 420], "size": [)" +
              std::to_string(width) + ", " + std::to_string(height) + R"(]},
               {"type": "Panel", "name": "panel_up"}, {"type": "Panel", "name": "panel_down"},
               {"type": "Button", "name": "button_tap_continue"},
               {"type": "Button", "name": "button_test_win"}]}})");
}

bool BoardViewTest::start_level(const std::string& text) const {
    use_levels({text});
    // The set holds one text, so its level has index 0. A result other than 1 counts as a refusal.
    return g->of_start(0) == 1;
}

bool BoardViewTest::start_pack_level(int number) const {
    g->of_load_stage_model("001");
    // Pack levels are numbered from 1 here but of_start counts from 0: level 1 starts index 0.
    return g->of_start(number - 1) == 1;
}

std::string BoardViewTest::level_of_rows(const std::vector<std::string>& map_lines, int columns) {
    return leveltext::level(static_cast<int>(map_lines.size()), columns, 4,
                            leveltext::rec("map", leveltext::grid(map_lines)), moves(20));
}

LayerGame* BoardViewTest::open_layer() {
    layer = LayerGame::create();
    // The board's tests start play themselves: the steps the layer timed at its start are
    // dropped, and so are the calls its start made.
    while (layer->action_by_tag(LayerGame::kStartTag))
        layer->stop_action_by_tag(LayerGame::kStartTag);
    layer->calls.clear();
    // panel_up may be null, so its log is cleared only when the layer has one.
    if (layer->panel_up) layer->panel_up->calls.clear();
    harness.scene()->add_child(layer);
    harness.step();
    return layer;
}

std::vector<std::string> BoardViewTest::model_text() const {
    std::ostringstream out;
    LevelModelDump::of_write(out, "level", *g->level_model);
    std::vector<std::string> lines;
    // The dump is split at newlines; a newline at its very end adds no empty last line.
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> BoardViewTest::sprite_grid(const std::string& matrix) const {
    return GameBoardDump::of_grid(board(), matrix);
}

PieceSprite* BoardViewTest::piece_at(int row, int col) const {
    // at() throws on a square outside the grid, and a negative index becomes a huge one and throws
    // as well.
    return board()
        .piece_sprites.at(static_cast<std::size_t>(row))
        .at(static_cast<std::size_t>(col));
}

} // namespace testsupport
