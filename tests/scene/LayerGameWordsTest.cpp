/*
 * Checks the short word movies and the level-complete logo that the layer adds over the board,
 * together with their sounds. Words are recognised by the name prefix of the layer's direct
 * children, and timing comes from the harness clock, so the tests control how long a movie lives
 * and when the next praise is due. The logo test runs with two versions of one layout file to show
 * that the skeleton depends on its container node while the rest of the logo does not.
 */
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "platform/content/Audio.h"
#include "platform/content/LayoutCache.h"
#include "platform/content/SkeletonNode.h"
#include "scene/LayerGame.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

const std::string kWordDir = "csb_tandrel/qvk_effect_2021/word/";

class LayerGameWordsTest : public TurnCycleTest {
protected:
    // The names of the word movies now on the layer.
    std::vector<std::string> words() const {
        // Names come in child order, so back() is the word added last.
        std::vector<std::string> names;
        for (const plat::Node* child : layer->children())
            if (child->name().rfind("effect_word_", 0) == 0) names.push_back(child->name());
        return names;
    }
    // Waits each gap, then asks for praise, and records the new word or "-" when none was added.
    std::vector<std::string> praise_words_over(const std::vector<double>& gaps) {
        std::vector<std::string> shown;
        for (double gap : gaps) {
            harness.advance(gap);
            // Counted after the wait, so a movie that ended during the gap cannot hide a new one.
            const std::size_t before = words().size();
            layer->of_show_praise_word();
            shown.push_back(words().size() > before ? words().back() : "-");
        }
        return shown;
    }
};

TEST_F(LayerGameWordsTest, PraiseWordsAtMostEveryTenSecondsInTurn) {
    // The gaps put the calls at 0, 5, 15, 25, 35, 44, 45.1 and 55.1 seconds. Those at 5 and 44
    // come too early. The call at 45.1 succeeds 10.1 s after the word at 35, although the refused
    // call was just 1.1 s before, so a refusal does not restart the wait.
    start_board(kFullBoard);
    // Each word movie lasts one second, so every praise shown is the last child.
    const std::vector<std::string> shown = praise_words_over({0, 5, 10, 10, 10, 9, 1.1, 10});
    const std::vector<std::string> expected = {
        "effect_word_amazing",  "-", "effect_word_sweet",   "effect_word_incredible",
        "effect_word_exciting", "-", "effect_word_amazing", "effect_word_sweet"};
    EXPECT_EQ(shown, expected);
    // Eight calls gave six words; refused calls neither count nor use up a word of the four-word
    // cycle.
    EXPECT_EQ(layer->praise_count, 6);
    // The fifth word shown starts the cycle again, which makes the second "amazing".
    EXPECT_EQ(sounds_of("qvk_sound/word/word_amazing.mp3"), 2u);
}

TEST_F(LayerGameWordsTest, FailureWordsByReason) {
    struct Case {
        int reason;
        std::string word; // "" for none
    };
    const std::vector<Case> cases = {{0, "effect_word_nomoremove"},
                                     {1, "effect_word_outoftime"},
                                     {2, "effect_word_nomorematch"},
                                     {3, ""},
                                     {4, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        restart();
        start_board(kFullBoard);
        board().do_finish_fail(c.reason);
        const std::vector<std::string> shown = words();
        EXPECT_EQ(shown.size(), c.word.empty() ? 0u : 1u);
        if (!c.word.empty() && !shown.empty()) {
            EXPECT_EQ(shown[0], c.word);
        }
    }
    // The last case, reason 4, left no word on the layer, so the shuffling word stands alone here.
    layer->of_show_shuffling();
    EXPECT_EQ(words().back(), "effect_word_shuffling");
    EXPECT_EQ(sounds_of("qvk_sound/word/word_shuffling.mp3"), 1u);
}

TEST_F(LayerGameWordsTest, LogoAddsItsSkeletonOnlyWithItsContainerAndPulsesTheTapButton) {
    for (bool container : {true, false}) {
        SCOPED_TRACE(container);
        restart();
        plat::Audio::get().clear_record();
        // Drops layouts cached by earlier work, so that the file replaced below is read when the
        // logo is built.
        plat::LayoutCache::get().reset();
        if (!container)
            asset("csb_tandrel/qvk_effect_2021/eff_win_complete_logo.csb",
                  R"({"root": {"name": "eff_win_complete_logo"},
                      "timeline": {"fps": 60, "frames": 90}})");
        start_board(kFullBoard);
        g->moves_left = -1; // the tap button shows whatever is left
        layer->of_show_level_complete_logo();
        plat::Node* logo = layer->child_by_name("eff_win_complete_logo");
        ASSERT_NE(logo, nullptr);
        EXPECT_FLOAT_EQ(logo->position().x, g->visible_width / 2);
        EXPECT_FLOAT_EQ(logo->position().y, g->visible_height / 2);
        plat::Node* holder = logo->find("node_logo_container");
        EXPECT_EQ(holder != nullptr, container);
        if (holder) {
            ASSERT_EQ(holder->children().size(), 1u);
            auto* skeleton = dynamic_cast<plat::SkeletonNode*>(holder->children()[0]);
            ASSERT_NE(skeleton, nullptr);
            EXPECT_EQ(skeleton->current_animation(), "act_succ");
            EXPECT_FALSE(skeleton->is_looping());
            EXPECT_FLOAT_EQ(skeleton->scale_x(), 0.85f);
        }
        EXPECT_EQ(sounds_of("qvk_sound/sound_win_complete.mp3"), 1u);
        plat::Node* tap = layer->find("button_tap_continue");
        EXPECT_TRUE(harness.shown(tap));
        // The pulse is measured against the button's own scale: up to 1.2 times after 0.3 s and
        // back after 0.6 s.
        const float rest = tap->scale_x();
        harness.advance(0.3);
        EXPECT_NEAR(tap->scale_x(), 1.2f * rest, 0.02f);
        harness.advance(0.3);
        EXPECT_NEAR(tap->scale_x(), rest, 0.02f);
        // One action is still running after a full cycle, so the pulse goes on and was not added
        // twice.
        EXPECT_EQ(tap->running_action_count(), 1u);
    }
}

} // namespace
