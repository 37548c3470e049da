/*
 * Checks what spending a booster does besides lowering its count: the profile is saved, a
 * "tool_use" record is sent, the tracker's list of used tools grows, and a use counter kept in a
 * file moves on. Pre-level boosters share one counter, hammer and bomb another. When a counter
 * reaches a milestone, its token is sent once and noted in a file of sent tokens. Tests seed these
 * files directly to start just below a milestone, and read the tokens back from the recorded Java
 * calls.
 */
#include "progress/PlayerProfileFixture.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "platform/runtime/Node.h"

#include <gtest/gtest.h>

namespace {

using testsupport::PlayerProfileTest;
using Strings = std::vector<std::string>;

constexpr const char* kBeforeFile = "qqq_vvv_kkk_magic_use_before";
constexpr const char* kGameFile = "qqq_vvv_kkk_magic_use_game";
// Tokens of both counters are kept together in this list.
constexpr const char* kSentFile = "qqq_vvv_kkk_magic_use_already_track";

class PlayerProfileBoosterUseTest : public PlayerProfileTest {
protected:
    // Spends the booster that many times, with enough of it owned.
    void use(const std::string& name, int times) {
        // Sets the count instead of adding to it, so the booster ends at 0. The use counters live
        // in files and carry on from one call to the next.
        profile.of_get_magic(name)->count = times;
        for (int i = 0; i < times; ++i)
            ASSERT_EQ(profile.of_use_magic(name), 1) << name << " use " << i + 1;
    }
    static Strings tokens() { return java_texts("of_adjust_track"); }
    // The booster names of the "tool_use" records sent.
    static Strings uses_tracked() {
        Strings names;
        for (const std::string& record : records_of("tool_use"))
            names.push_back(value_of(record, "tool_name"));
        return names;
    }
};

TEST_F(PlayerProfileBoosterUseTest, NothingLeftSpendsNothingAndSavesNothing) {
    // With none left the call has to return before its first side effect, so each of them is
    // checked for absence.
    profile.of_get_magic("hammer")->count = 0;
    EXPECT_EQ(profile.of_use_magic("hammer"), 0);
    EXPECT_EQ(count_of("hammer"), 0);
    EXPECT_FALSE(has_saved(kProfileFile));
    EXPECT_FALSE(has_saved(kGameFile));
    EXPECT_TRUE(uses_tracked().empty());
    EXPECT_EQ(g->tracker->level_tools_used, "");
}

TEST_F(PlayerProfileBoosterUseTest, SpendingOneSavesReportsAndCountsTheUse) {
    profile.of_get_magic("bomb")->count = 3;
    EXPECT_EQ(profile.of_use_magic("bomb"), 1);
    EXPECT_EQ(count_of("bomb"), 2);
    EXPECT_EQ(reloaded().of_get_magic("bomb")->count, 2);
    EXPECT_EQ(uses_tracked(), Strings{"bomb"});
    EXPECT_EQ(g->tracker->level_tools_used, "bomb,");
    // A counter file that does not exist yet counts as 0, so the first use writes "1".
    EXPECT_EQ(saved(kGameFile), "1");
    EXPECT_TRUE(tokens().empty());
}

TEST_F(PlayerProfileBoosterUseTest, AnUnknownNameSpendsTheFirstBoosterAndCountsNothing) {
    // The look-up falls back to the first booster, so a hammer is spent, while the record carries
    // the name that was passed in. That name belongs to neither group, so no counter moves.
    EXPECT_EQ(profile.of_use_magic("rocket"), 1);
    EXPECT_EQ(count_of("hammer"), 0);
    EXPECT_EQ(uses_tracked(), Strings{"rocket"});
    EXPECT_FALSE(has_saved(kGameFile));
    EXPECT_FALSE(has_saved(kBeforeFile));
}

TEST_F(PlayerProfileBoosterUseTest, PreLevelMilestonesAreSentOnceEach) {
    use("beforesame", 4);
    EXPECT_TRUE(tokens().empty());
    use("beforelineline", 1);
    EXPECT_EQ(tokens(), Strings{"front_tool_ck5"}) << "the fifth use of any pre-level booster";
    use("beforebombbomb", 1);
    EXPECT_EQ(tokens(), Strings{"front_tool_ck5"}) << "the sixth sends nothing";
    // The counter stands at 6, and four more uses bring it to exactly 10.
    use("beforesame", 4);
    EXPECT_EQ(tokens(), (Strings{"front_tool_ck5", "front_tool_ck10"}));
    EXPECT_EQ(saved(kBeforeFile), "10");
    EXPECT_EQ(saved(kSentFile), "front_tool_ck5;front_tool_ck10;");
    EXPECT_FALSE(has_saved(kGameFile));
}

TEST_F(PlayerProfileBoosterUseTest, HammerAndBombCountInTheLevelFileSameIsNotCounted) {
    use("hammer", 3);
    // If "same" counted, 3 + 4 = 7 would already have passed the first milestone here.
    use("same", 4);
    EXPECT_TRUE(tokens().empty());
    use("bomb", 2);
    EXPECT_EQ(tokens(), Strings{"level_tool_ck5"});
    EXPECT_EQ(saved(kGameFile), "5");
    EXPECT_FALSE(has_saved(kBeforeFile));
}

TEST_F(PlayerProfileBoosterUseTest, TheMilestoneSteps) {
    struct Case {
        const char* stored;
        const char* token; // "" for none
    };
    // The stored number is the count before the use. From "4" it becomes 5 and reaches the first
    // step; from "18" it becomes 19, still short of 20, so the highest step reached is 10. Just
    // that highest step is sent, not the lower ones passed on the way.
    for (const Case& c : std::vector<Case>{{"", ""},
                                           {"3", ""},
                                           {"4", "front_tool_ck5"},
                                           {"18", "front_tool_ck10"},
                                           {"19", "front_tool_ck20"},
                                           {"48", "front_tool_ck20"},
                                           {"49", "front_tool_ck50"},
                                           {"5000", "front_tool_ck50"},
                                           {"9223372036854775807", "front_tool_ck50"}}) {
        save(kBeforeFile, c.stored);
        // With the list left over from the case before, a token already in it would be held back.
        save(kSentFile, "");
        plat::ScriptedJavaBridge::get().clear_records();
        // Called directly, so no booster has to be owned and just the counting is tested.
        profile.of_add_after_use_tool("beforesame");
        EXPECT_EQ(tokens(), *c.token ? Strings{c.token} : Strings{}) << c.stored;
    }
    EXPECT_EQ(saved(kBeforeFile), "9223372036854775807") << "the count holds at the top";
}

TEST_F(PlayerProfileBoosterUseTest, TheSentListIsRewrittenWithEveryNameFollowedBySemicolons) {
    // Empty names and a missing last semicolon are accepted when reading. The use after "4"
    // reaches 5, whose token is listed, so nothing is sent and the file keeps its untidy form. The
    // use after "9" reaches 10, and adding that token rewrites the list without the empty names.
    save(kSentFile, ";level_tool_ck5;;front_tool_ck10");
    save(kGameFile, "4");
    profile.of_add_after_use_tool("bomb");
    EXPECT_TRUE(tokens().empty()) << "already sent";
    EXPECT_EQ(saved(kSentFile), ";level_tool_ck5;;front_tool_ck10") << "unchanged: nothing sent";
    save(kGameFile, "9");
    profile.of_add_after_use_tool("hammer");
    EXPECT_EQ(tokens(), Strings{"level_tool_ck10"});
    EXPECT_EQ(saved(kSentFile), "level_tool_ck5;front_tool_ck10;level_tool_ck10;");
}

TEST_F(PlayerProfileBoosterUseTest, OnlyASelectedBoosterThatIsUsableCounts) {
    EXPECT_FALSE(profile.is_any_magic_selected());
    BoosterItem* same = profile.of_get_magic("same");
    same->selected = true;
    // The selection stays set while the booster is not usable, so both flags have to be looked at.
    same->usable = false;
    EXPECT_FALSE(profile.is_any_magic_selected());
    same->usable = true;
    EXPECT_TRUE(profile.is_any_magic_selected());
}

TEST_F(PlayerProfileBoosterUseTest, ALevelStartForgetsTheWidgets) {
    plat::Node* button = plat::Node::create();
    // One node serves for every booster, since just the clearing of the pointer matters.
    for (BoosterItem& item : profile.magics)
        item.widget = button;
    profile.of_set_level_config("[magic_charge_color]1[magic_charge_color]");
    for (const BoosterItem& item : profile.magics)
        EXPECT_EQ(item.widget, nullptr) << item.name;
}

} // namespace
