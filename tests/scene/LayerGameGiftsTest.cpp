/*
 * Checks which special pieces the start gifts put on the board and when play begins after them.
 * The static draw functions are tested on their own with scripted random numbers; the other tests
 * stop a layer at its level-start dialog with open_unstarted, set the gift marker or the win
 * streak in g, and then trigger the gift directly or through the start action. Results are read
 * from the tool values of the level's cells and from nodes that appear on the layer and leave it
 * again, so the time advanced between checks matters.
 */
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTestText.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"
#include "scene/LayerGame.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::kFrame;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

// Stones everywhere but two plain pieces.
const std::vector<std::string> kTwoFree = {"K K K K K K K", "K K K K K K K", "K K K K K K K",
                                           "K K K K K K K", "K K K K K K K", "K K K K K K K",
                                           "K K K K K K K", "K K K K K K K", "K K 1 K 2 K K"};
const std::vector<std::string> kNoneFree(9, "K K K K K K K");

class LayerGameGiftsTest : public TurnCycleTest {
protected:
    // The level laid out and its layer built, waiting at its level-start dialog.
    void open_unstarted(const std::vector<std::string>& lines) {
        const std::string map =
            leveltext::rec("map", leveltext::grid(std::vector<std::string>(9, "1111111")));
        ASSERT_TRUE(start_level(
            leveltext::level(9, 7, 4, map, moves(20) + leveltext::rec("target_s6", "999"))));
        // Level 5 is high enough for the level-start dialog, which holds the layer at start_begun
        // 0. The number must be set before the layer is built.
        g->current_level = 5;
        open_board(lines);
        ASSERT_EQ(layer->start_begun, 0);
    }
    std::vector<int> tools_on_board() const {
        std::vector<int> tools;
        for (const auto& line : g->level_model->cells)
            for (const auto& cell : line)
                if (cell->tool > 0) tools.push_back(cell->tool);
        // Sorted, so a comparison does not depend on which squares the random draws picked.
        std::sort(tools.begin(), tools.end());
        return tools;
    }
    void streak_of(int wins) const {
        g->win_streak->of_start();
        g->win_streak->streak = wins;
    }
};

TEST_F(LayerGameGiftsTest, GiftToolFromItsTwoDraws) {
    struct Case {
        int h, l, tool;
    };
    // In these rows an l of 0, 4 or 8 gives tool 4 whatever h is. Otherwise h decides: odd gives 1
    // (3 and 1, 7 and 6), even gives 2 (2 and 1, 0 and 3).
    const std::vector<Case> cases = {{1, 0, 4}, {2, 8, 4}, {3, 1, 1}, {7, 6, 1},
                                     {2, 1, 2}, {0, 3, 2}, {9, 4, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(LayerGame::of_gift_tool(c.h, c.l), c.tool) << c.h << " " << c.l;
}

TEST_F(LayerGameGiftsTest, TreasureToolsByTier) {
    struct Case {
        int tier;
        std::vector<int> tools;
        std::vector<std::string> pictures;
        std::string entry;
    };
    // The scripted draws 1, 0 make the lines a column, then a row.
    const std::vector<Case> cases = {
        {1, {2}, {"sp_magic_line"}, "treasure1"},
        {2, {1, 4}, {"sp_magic_line", "sp_magic_bomb"}, "treasure2"},
        {3, {4, 5}, {"sp_magic_bomb", "sp_magic_same"}, "treasure3"},
        {4, {2, 4, 5}, {"sp_magic_line", "sp_magic_bomb", "sp_magic_same"}, "treasure4"},
        {5, {4, 5, 5}, {"sp_magic_bomb", "sp_magic_same1", "sp_magic_same2"}, "treasure5"},
        {0, {}, {}, ""},
        {6, {}, {}, ""},
    };
    // The draws are used up in case order: tier 1 takes 1 (tool 2), tier 2 takes 0 (tool 1) and
    // tier 4 takes the last 1 (tool 2). Tiers 3 and 5 hold no line and take none, so reordering
    // the cases changes the expected tools.
    RandomSource::script({1, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        const LayerGame::TreasureTools t = LayerGame::of_treasure_tools(c.tier);
        EXPECT_EQ(t.tools, c.tools);
        EXPECT_EQ(std::vector<std::string>(t.pictures.begin(), t.pictures.end()), c.pictures);
        EXPECT_EQ(t.entry, c.entry);
    }
    // The script is static state and would otherwise outlive this test.
    RandomSource::clear_script();
}

TEST_F(LayerGameGiftsTest, VideoGiftMarkerIsConsumedEvenWithoutAFreeSquare) {
    open_unstarted(kNoneFree);
    g->start_gift = "start_gift_one";
    // With no square to fly to, the marker is still emptied, so the same gift cannot be tried
    // again later.
    EXPECT_FALSE(layer->of_play_ad_start_gift()) << "no delay added";
    EXPECT_EQ(g->start_gift, "");
    EXPECT_EQ(layer->child_by_name("csbnode_effect_node_ad_gift_box_pre"), nullptr);
    g->start_gift = "start_gift_two";
    EXPECT_FALSE(layer->of_play_ad_start_gift());
    EXPECT_EQ(g->start_gift, "start_gift_two") << "only the one marker is a gift";
}

TEST_F(LayerGameGiftsTest, VideoGiftFliesItsSpecialToAFreeSquare) {
    open_unstarted(kTwoFree);
    g->start_gift = "start_gift_one";
    RandomSource::script({0, 3, 5}); // the square drawn first, then h = 3, l = 5: a row
    ASSERT_TRUE(layer->of_play_ad_start_gift());
    RandomSource::clear_script();
    EXPECT_EQ(g->start_gift, "");
    EXPECT_EQ(tools_on_board(), std::vector<int>{BoardCell::SPECIAL_ROW});
    plat::Node* gift = layer->child_by_name("csbnode_effect_node_ad_gift_box_pre");
    ASSERT_NE(gift, nullptr);
    EXPECT_FLOAT_EQ(gift->scale_x(), g->ui_scale * 0.7f);
    EXPECT_EQ(gift->find("node_gift_box")->children().size(), 1u);
    EXPECT_EQ(sounds_of("qvk_sound/sound_gift_boxshow.mp3"), 0u);
    harness.advance(1.55);
    EXPECT_EQ(sounds_of("qvk_sound/sound_gift_boxshow.mp3"), 1u) << "the box opens at 1.5 s";
    EXPECT_EQ(gift->find("node_gift_box")->children().size(), 0u) << "at double speed";
    harness.advance(0.8);
    EXPECT_TRUE(gift->find("node_pos_icon")->children().empty()) << "the icon has landed";
    EXPECT_FALSE(layer->started);
}

TEST_F(LayerGameGiftsTest, TierFiveOnTwoFreeSquaresGivesABombAndOneColourBomb) {
    open_unstarted(kTwoFree);
    // Fifteen wins reach tier 5, whose tools are 4, 5 and 5. The two free squares take the first
    // two and the third is dropped.
    streak_of(15);
    layer->of_show_treasure_boxes();
    plat::Node* box = layer->child_by_name("nodecsb_node_box_treasure");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->find("node_gift_message")->is_visible());
    EXPECT_NE(box->find("sp_magic_same2"), nullptr) << "the tier's own layout";
    // The rewards come 3 s after the box appears: at 2.9 s the board is still empty, at 3.1 s the
    // tools are there and the box is gone.
    harness.advance(2.9);
    EXPECT_TRUE(tools_on_board().empty());
    harness.advance(0.2);
    EXPECT_EQ(tools_on_board(), (std::vector<int>{4, 5}));
    EXPECT_EQ(layer->child_by_name("nodecsb_node_box_treasure"), nullptr);
    EXPECT_NE(g->tracker->level_tools_used.find("treasure5"), std::string::npos);
    EXPECT_FALSE(layer->started);
    harness.advance(1.0);
    EXPECT_TRUE(layer->started) << "play 1 s after the rewards";
}

TEST_F(LayerGameGiftsTest, PlayStartsAfterTheRewardsStepWhateverWasPlaced) {
    // Nothing can be placed here, yet the rewards step at 3 s must still schedule the start of
    // play 1 s later, or the level would never begin.
    open_unstarted(kNoneFree);
    streak_of(3);
    layer->of_show_treasure_boxes();
    harness.advance(3.05);
    EXPECT_TRUE(tools_on_board().empty());
    EXPECT_FALSE(layer->started);
    harness.advance(1.0);
    EXPECT_TRUE(layer->started);
}

TEST_F(LayerGameGiftsTest, StartTimingsFromTheStartActionWithTheGiftAndTheStreak) {
    struct Case {
        bool gift, streak;
        double box, rewards, play; // seconds after the start action; -1: never
    };
    // A gift shifts everything after it by 3 s: play moves from 0.5 to 3.5, the box from 1 to 4,
    // the rewards from 4 to 7. With a streak, play follows the rewards by 1 s.
    const std::vector<Case> cases = {
        {false, false, -1, -1, 0.5},
        {true, false, -1, -1, 3.5},
        {false, true, 1, 4, 5},
        {true, true, 4, 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gift) + std::to_string(c.streak));
        restart();
        layer = nullptr;
        open_unstarted(kFullBoard);
        g->start_gift = c.gift ? "start_gift_one" : "";
        if (c.streak) streak_of(1);
        const double asked = harness.now();
        layer->doDialogAction(nullptr, DialogAction::start_level);
        // Times count from the start action, not from the previous wait. The clock only moves
        // forward, so the waits have to be called in the order box, rewards, play.
        const auto when = [&](const std::function<bool()>& done) {
            return harness.advance_until(done, 9) ? harness.now() - asked : -1.0;
        };
        if (c.streak) {
            EXPECT_NEAR(when([this] { return layer->child_by_name("nodecsb_node_box_treasure"); }),
                        c.box, kFrame);
            // The gift's tool is already on the board when the treasure arrives, so the rewards
            // show as one tool more than that.
            const std::size_t gifts = c.gift ? 1 : 0;
            EXPECT_NEAR(when([&] { return tools_on_board().size() > gifts; }), c.rewards, kFrame);
        }
        EXPECT_NEAR(when([this] { return layer->started == 1; }), c.play, kFrame);
        EXPECT_EQ(tools_on_board().size(), (c.gift ? 1u : 0u) + (c.streak ? 1u : 0u));
    }
}

} // namespace
