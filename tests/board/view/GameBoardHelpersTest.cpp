/*
 * Exercises the small helpers of an open board: delayed sounds, the panel shake, the busy count,
 * marking of pieces and the charge refresh. Each fixture test starts pack level 1 and opens its
 * layer first, so the board exists before a helper is called. Time then moves through the harness,
 * and results are read back from the audio record, the board node's running actions and the calls
 * logged by the lower panel. The last test needs no board, since it asks a static function for the
 * charge by level.
 */
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "platform/content/Audio.h"
#include "platform/runtime/Stage.h"
#include "scene/LayerGame.h"
#include "scene/PanelDown.h"
#include "support/BoardViewTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BoardViewTest;

class GameBoardHelpersTest : public BoardViewTest {
protected:
    void SetUp() override {
        BoardViewTest::SetUp();
        // A fatal failure here ends SetUp and makes gtest skip the test body, so no test runs on a
        // level that failed to start.
        ASSERT_TRUE(start_pack_level(1));
        open_layer();
    }
    // Counts exact path matches only, so other effects the board plays do not disturb a test.
    std::size_t sounds_of(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& effect : plat::Audio::get().effects_played())
            if (effect == path) ++n;
        return n;
    }
};

TEST_F(GameBoardHelpersTest, DelayedSoundPlaysOnTheBoardNodeAndGoesWithIt) {
    board().of_play_sound_post("qvk_sound/word/word_cool.mp3", 0.1f);
    EXPECT_EQ(board().board_node->running_action_count(), 1u);
    // Five frames stay short of the 0.1 s delay and two more pass it.
    harness.step(5);
    EXPECT_EQ(sounds_of("qvk_sound/word/word_cool.mp3"), 0u);
    harness.step(2);
    EXPECT_EQ(sounds_of("qvk_sound/word/word_cool.mp3"), 1u);

    board().of_play_sound_post("qvk_sound/sound_tool_bomb.mp3", 0.5f);
    // The wait is an action on the board node, so taking the node away before 0.5 s is up drops
    // the sound for good.
    board().board_node->remove_from_parent();
    harness.advance(1);
    EXPECT_EQ(sounds_of("qvk_sound/sound_tool_bomb.mp3"), 0u);
}

TEST_F(GameBoardHelpersTest, SoundSwitchOffPlaysNothing) {
    g->sound_on = false;
    board().of_play_sound_post("qvk_sound/sound_tool_bomb.mp3", 0);
    harness.advance(0.1);
    EXPECT_EQ(sounds_of("qvk_sound/sound_tool_bomb.mp3"), 0u);
}

TEST_F(GameBoardHelpersTest, PanelShakesAtMostOnceIn2Seconds) {
    EXPECT_NEAR(board().last_big_shake, harness.now(), 0.02); // the time it was built
    const std::size_t before = board().board_node->running_action_count();
    board().play_panel_shake(0); // built less than 2 s ago
    EXPECT_EQ(board().board_node->running_action_count(), before);
    // Together with the time since the build this passes the 2 s gap, so the next shake is let
    // through and stamps its time.
    harness.advance(2.1);
    board().play_panel_shake(0.2f);
    EXPECT_DOUBLE_EQ(board().last_big_shake, harness.now());
    EXPECT_EQ(board().board_node->running_action_count(), before + 1);
    // One second is enough for the 0.2 s shake to end but lies within the 2 s gap: the call adds
    // no action and the count returns to its old value.
    harness.advance(1);
    board().play_panel_shake(0.2f);
    EXPECT_EQ(board().board_node->running_action_count(), before);
}

TEST_F(GameBoardHelpersTest, BusyCountNeverGoesBelowZero) {
    board().busy = 1;
    board().do_busy_done();
    // The first call brings 1 down to 0; this one must leave it there.
    board().do_busy_done();
    EXPECT_EQ(board().busy, 0);
}

TEST_F(GameBoardHelpersTest, MarkingReachesEveryPieceAndTheChargeRefreshTheLowerPanel) {
    board().of_mark_all_pieces();
    int pieces = 0;
    for (const auto& line : board().piece_sprites)
        for (const PieceSprite* piece : line)
            if (piece) {
                ++pieces;
                EXPECT_TRUE(piece->marked);
            }
    EXPECT_GT(pieces, 0);
    board().of_refresh_panel_charge();
    EXPECT_EQ(layer->panel_down->calls.calls_of("of_refresh_charge").size(), 1u);
}

TEST(PanelDownTest, ChargeNeedByLevel) {
    // The pairs stand on both sides of each boundary: 100 still needs 35 and 101 needs 30, 500
    // still needs 30 and 501 needs 28.
    for (const auto& [level, need] :
         std::vector<std::pair<int, int>>{{1, 35}, {100, 35}, {101, 30}, {500, 30}, {501, 28}})
        EXPECT_EQ(PanelDown::of_charge_need(level), need) << level;
}

} // namespace
