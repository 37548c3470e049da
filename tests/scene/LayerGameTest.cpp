/*
 * Checks the game layer over its life, from building the layout, panels and board, through
 * starting, to the two ways it goes away. Most tests pick a level, open the layer and call
 * of_start, which shows the board's panel and turns input on; they then read state through the
 * layer, its board and the global game object. Pausing is tested by breaking one condition at a
 * time on a running level. The last tests build the whole pack and compare live object counts, so
 * a leak on either way out shows up as a number.
 */
#include "scene/LayerGame.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "level/LevelModel.h"
#include "level/StageLevelList.h"
#include "platform/content/ParticleBatch.h"
#include "platform/content/SkeletonNode.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Ref.h"
#include "scene/PanelDown.h"
#include "scene/PanelUp.h"
#include "support/BoardViewTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::BoardViewTest;

class LayerGameTest : public BoardViewTest {
protected:
    // Looks at direct children alone, so a skeleton nested deeper in the piece would not be found.
    static bool has_skeleton(const plat::Node* piece) {
        for (const plat::Node* child : piece->children())
            if (dynamic_cast<const plat::SkeletonNode*>(child)) return true;
        return false;
    }
};

TEST_F(LayerGameTest, BuildsTheLayoutAndTheBoardAndStartsOnce) {
    // From level 5 on the level waits for its level-start dialog.
    ASSERT_TRUE(start_pack_level(5));
    open_layer();
    EXPECT_EQ(layer->name(), "layer_game_current");
    EXPECT_EQ(layer->layout->name(), "panel_up_node_gaming");
    for (const char* node : {"panel_up", "panel_down", "button_tap_continue", "button_test_win"})
        EXPECT_NE(layer->find(node), nullptr) << node;
    ASSERT_NE(layer->board, nullptr);
    EXPECT_TRUE(board().is_built());
    // An opened layer is complete but idle: the board is built, yet its panel stays hidden and
    // input stays off until of_start.
    EXPECT_FALSE(harness.shown("panel_game"));
    EXPECT_FALSE(layer->started || layer->input_on);

    layer->of_start();
    EXPECT_TRUE(layer->started && layer->input_on);
    EXPECT_TRUE(harness.shown("panel_game"));
    EXPECT_EQ(board().same_round_delay, 1.7f);
    EXPECT_EQ(board().fail_pending, 1);
    EXPECT_EQ(board().turn, 0);
    EXPECT_EQ(board().end_done, 0);
    EXPECT_EQ(board().shuffle_tries, 0);
    // The board keeps one vacated_at entry for each row of the level, sized by the time of_start
    // returns.
    EXPECT_EQ(board().vacated_at.size(), std::size_t(g->level_model->row_count));
}

TEST_F(LayerGameTest, HoldsBothPanelsAndStepsTheLowerOneAfterTheBoard) {
    ASSERT_TRUE(start_pack_level(1));
    open_layer();
    ASSERT_NE(layer->panel_up, nullptr);
    ASSERT_NE(layer->panel_down, nullptr);
    EXPECT_NE(layer->panel_up->root, nullptr);
    EXPECT_NE(layer->panel_down->panel_node, nullptr);
    EXPECT_EQ(layer->find("panel_down")->convert_to_world_space({0, 0}).x, 0);
    EXPECT_NE(layer->particles, nullptr);
    EXPECT_EQ(layer->particles->z_order(), 1001);
}

TEST_F(LayerGameTest, PauseIsRefused) {
    struct Case {
        const char* what;
        std::function<void(LayerGame&)> set;
    };
    // Each setter breaks one condition on an otherwise pausable level. A new reason to refuse a
    // pause needs a row here.
    const Case cases[] = {
        {"input off", [](LayerGame& l) { l.input_on = 0; }},
        {"board locked", [](LayerGame& l) { l.board->locked = 1; }},
        {"passed", [](LayerGame& l) { l.board->passed = 1; }},
        {"timed out", [](LayerGame& l) { l.board->time_over = 1; }},
        {"no move left", [](LayerGame&) { g->moves_left = 0; }},
        {"no second left",
         [](LayerGame&) {
             // A total is set along with the empty clock, so this case describes a timed level
             // whose time is used up.
             g->time_total = 60;
             g->time_left = 0;
         }},
        {"tutorial help", [](LayerGame&) { g->level_model->help_active = 1; }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(start_pack_level(5));
        open_layer();
        layer->of_start();
        harness.advance(2); // the first settle unlocks the board
        // The level must count moves, otherwise zero moves left would not mean that the attempt is
        // over.
        ASSERT_GE(g->moves_total, 1);
        // Checked before the change as well, so the refusal below can come from nothing but the
        // setter.
        EXPECT_TRUE(layer->can_pause()) << c.what;
        c.set(*layer);
        EXPECT_FALSE(layer->can_pause()) << c.what;
        layer->of_teardown();
    }
}

TEST_F(LayerGameTest, EveryPackLevelBuildsWithEveryPicture) {
    g->of_load_stage_model("001");
    const int levels = static_cast<int>(g->stage_list->of_count());
    ASSERT_GE(levels, 14);
    for (int number = 1; number <= levels; ++number) {
        // of_start takes an index from 0 while level numbers run from 1, so level 14 is started
        // with 13.
        ASSERT_EQ(g->of_start(number - 1), 1) << number;
        open_layer();
        const LevelModel& model = *g->level_model;
        for (int row = 0; row < model.row_count; ++row)
            for (int col = 0; col < model.column_count; ++col) {
                const BoardCell& cell = *model.cells[row][col];
                // Cells whose map is not 1, or whose kind is negative, are skipped because no
                // piece is demanded there.
                if (cell.map != 1 || cell.kind < 0) continue;
                const PieceSprite* piece = piece_at(row, col);
                ASSERT_NE(piece, nullptr)
                    << "level " << number << " (" << row << ", " << col << ")";
                if (!cell.of_get_spine_symbol().empty()) {
                    EXPECT_TRUE(has_skeleton(piece)) << number;
                }
            }
        harness.advance(0.5);
        layer->of_teardown();
    }
    // Checked once after the loop, so a single such bridge call from any level of the pack fails
    // the test.
    EXPECT_TRUE(plat::ScriptedJavaBridge::get().calls_of("of_satcic_ostrel_track").empty());
}

TEST_F(LayerGameTest, TeardownOrReleaseLeavesNothingAlive) {
    ASSERT_TRUE(start_pack_level(14));
    // The first build fills the caches (sheets, layouts, textures) that outlive a level.
    open_layer();
    layer->remove_from_parent();
    harness.step();
    // Counted after the first layer is gone, so the baseline holds the filled caches but no level
    // objects.
    const std::size_t baseline = plat::live_count();
    for (bool teardown : {true, false}) {
        open_layer();
        layer->of_start();
        board().of_play_sound_post("qvk_sound/sound_succ.mp3", 5);
        harness.advance(0.5);
        // Proves that the count reacts to an open level; without this, equal counts at the end
        // would say little.
        EXPECT_GT(plat::live_count(), baseline);
        if (teardown) {
            layer->of_teardown();
            // Teardown clears the board pointer and the children while the layer itself still
            // exists. In the other pass remove_from_parent has to lead to the same final count by
            // itself.
            EXPECT_EQ(layer->board, nullptr);
            EXPECT_EQ(layer->child_count(), 0u);
        }
        layer->remove_from_parent();
        harness.step();
        EXPECT_EQ(plat::live_count(), baseline) << (teardown ? "teardown" : "released");
    }
}

} // namespace
