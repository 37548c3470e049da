/*
 * Proves that each entry of a table of level-format features is really used by the bundled level
 * named beside it. For each entry the test starts that level through the manager, bundles the
 * manager with the level's raw file text, and runs the entry's predicate on the pair. Some
 * predicates parse the text again, others look at the model and goals that the start built. The
 * bundle refers to the manager instead of copying it, so it describes whichever level was started
 * last and has to be used before the next start.
 */
#include "core/BrimoManager.h"
#include "core/LevelSetTest.h"
#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelLoader.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Cell = BoardCell;

// Entry k is the script of step 5 * k, so entry 3 belongs to step 15; has_drops_at_step uses the
// same numbering. If kDropSteps grows, a name must be added here, since an entry left out becomes
// a null pointer.
const char* const kDropSections[LevelModel::kDropSteps] = {
    "new_cell_data",         "new_cell_data_step_5",  "new_cell_data_step_10",
    "new_cell_data_step_15", "new_cell_data_step_20", "new_cell_data_step_25",
    "new_cell_data_step_30"};

// What a started level offers to the checks: the manager's level objects and the text of
// its file.
struct Started {
    // A reference, so the next of_start changes what this shows, while file_text stays as it was
    // read. Both must come from the same level.
    const BrimoManager& game;
    std::string file_text;

    const LevelModel& model() const { return *game.level_model; }
    std::string screen() const { return PF::key(leveltext::played_text(file_text), "screen"); }
    // The items of every drop-script line of the level, as written once REPEATs are expanded.
    std::set<std::string> drop_items() const {
        std::set<std::string> items;
        for (const char* section : kDropSections)
            for (std::string line : PF::spilt(PF::key_format(screen(), section), "\n")) {
                // Expands the line in place, which is why the loop takes a copy of each line. It
                // has to come before the split, or the items inside a REPEAT would not be seen one
                // by one.
                LevelLoader::of_load_data_new_replace_repeat(line);
                const std::vector<std::string> pieces = PF::spilt(line, ",");
                // The first two pieces of a line are not items. A line "a,b,T1,4" adds T1 and 4,
                // and one with fewer than three pieces adds nothing.
                for (std::size_t k = 2; k < pieces.size(); ++k)
                    items.insert(pieces[k]);
            }
        return items;
    }
    // True when all wanted items occur somewhere in the level's scripts, not necessarily in the
    // same line or step. The set is built once, because drop_items parses every script again on
    // each call.
    bool has_items(const std::vector<std::string>& wanted) const {
        const std::set<std::string> items = drop_items();
        return std::all_of(wanted.begin(), wanted.end(),
                           [&items](const std::string& item) { return items.count(item) > 0; });
    }
    // Takes the index of a step, not its move count: 2 asks for step 10. It reads the scripts as
    // the model holds them, so a section that is present but yields only empty value lists does
    // not count.
    bool has_drops_at_step(int step) const {
        for (const auto& line : model().new_cell_data[step])
            for (const auto& values : line)
                if (!values.empty()) return true;
        return false;
    }
    // The test sees only playable squares that are spawners, so the predicates below need not
    // check for either.
    bool has_spawner(const std::function<bool(const Cell&)>& test) const {
        return !model()
                    .of_collect([&test](const Cell& s, const GridPos&) {
                        return s.map == 1 && s.is_new && test(s);
                    })
                    .empty();
    }
    std::int64_t goal(TargetSlot slot) const { return game.level_targets->of_get(slot); }
};

// The bear anchors of a level text loaded on one seed.
std::vector<GridPos> bear_anchors(const std::string& text, unsigned seed) {
    // Seeded before the model is built, because bears that move take their places during
    // construction. One text and one seed therefore give one list of anchors.
    RandomSource::seed(seed);
    return LevelModel(text).of_collect(
        [](const Cell& s, const GridPos&) { return s.bear_anchor == 1; });
}

// Bears that move by themselves: the level asks for it, and on some seeds they stand
// elsewhere than the level text places them.
bool bears_move(const Started& level) {
    if (PF::key_format(level.screen(), "jelly_bear_auto_move") != "true") return false;
    // With no bears both lists would be empty and could never differ, so this spares the 21 model
    // builds below.
    if (level.model().of_count_jelly_bear() == 0) return false;
    // A copy with the movement switched off shows where the text itself puts the bears.
    std::string still = leveltext::played_text(level.file_text);
    // The pattern includes the setting's tag, so a "true" belonging to another setting is left
    // alone.
    PF::replaceall(still, "[jelly_bear_auto_move]true[", "[jelly_bear_auto_move]false[");
    const std::vector<GridPos> placed = bear_anchors(still, 1);
    // A single seed may happen to leave the bears where they were, so up to 20 are tried and one
    // difference is enough. This leaves the random source on another seed, which the test undoes
    // by seeding again for each feature.
    for (unsigned seed = 1; seed <= 20; ++seed)
        if (bear_anchors(leveltext::played_text(level.file_text), seed) != placed) return true;
    return false;
}

// One feature of the level format and the bundled level that uses it.
struct Feature {
    const char* name;
    // Counted from 1, as players see it; the test subtracts 1 to get the index, so level 16 is
    // entry 15 of the stage list.
    int level;
    std::function<bool(const Started&)> used;
};

const Feature kFeatures[] = {
    {"drop items of colours: * and digits", 16,
     [](const Started& l) {
         // Items are compared as plain text, so "*" here matches only a written "*" and is no
         // wildcard.
         return l.has_items({"*", "4"});
     }},
    {"drop items of move stones: J, K, O, P, Q", 16,
     [](const Started& l) {
         return l.has_items({"J", "K", "O", "P", "Q"});
     }},
    {"drop items of hard move stones: R to V", 16,
     [](const Started& l) {
         return l.has_items({"R", "S", "T", "U", "V"});
     }},
    {"drop item of bottles: W", 16, [](const Started& l) { return l.has_items({"W"}); }},
    {"drop items of goods: X, Y", 16,
     [](const Started& l) {
         return l.has_items({"X", "Y"});
     }},
    {"drop items of specials: T1 to T12, TA, TB, TC", 16,
     [](const Started& l) {
         return l.has_items({"T1", "T2", "T4", "T6", "T11", "T12", "TA", "TB", "TC"});
     }},
    {"drop items of timer bombs: B, B with moves", 16,
     [](const Started& l) {
         // Whole items are compared, so B30 does not count as a plain B and the level must use
         // both.
         return l.has_items({"B", "B30"});
     }},
    {"drop items of timer bombs with moves below the least", 3,
     [](const Started& l) { return l.has_items({"B8"}); }},
    {"drop script of step 0", 16, [](const Started& l) { return l.has_drops_at_step(0); }},
    {"drop script of step 5", 16, [](const Started& l) { return l.has_drops_at_step(1); }},
    {"drop script of step 10", 16, [](const Started& l) { return l.has_drops_at_step(2); }},
    {"drop script of step 15", 16, [](const Started& l) { return l.has_drops_at_step(3); }},
    {"drop script of step 20", 16, [](const Started& l) { return l.has_drops_at_step(4); }},
    {"drop script of step 25", 16, [](const Started& l) { return l.has_drops_at_step(5); }},
    {"drop script of step 30", 16, [](const Started& l) { return l.has_drops_at_step(6); }},
    {"spawner of goods in sequence mode", 10,
     [](const Started& l) {
         return l.has_spawner([](const Cell& s) { return s.new_type_a == 1 && s.new_sequence; });
     }},
    {"spawner of timer bombs", 3,
     [](const Started& l) {
         // Only new_type_a is looked at; a spawner that has the type just as its new_type_b is not
         // found.
         return l.has_spawner([](const Cell& s) { return s.new_type_a == 2; });
     }},
    {"spawner of move stones", 17,
     [](const Started& l) {
         return l.has_spawner([](const Cell& s) { return s.new_type_a == 3; });
     }},
    {"spawner of chocolate", 17,
     [](const Started& l) {
         return l.has_spawner([](const Cell& s) { return s.new_type_a == 4; });
     }},
    {"spawner in random mode", 16,
     [](const Started& l) {
         return l.has_spawner([](const Cell& s) { return s.new_type_a != 0 && !s.new_sequence; });
     }},
    {"bears that move by themselves", 17, bears_move},
    {"a main level over a hidden one", 18,
     [](const Started& l) {
         // Null when the level has no hidden one, so it is tested before its jelly is counted.
         // Jelly in the hidden model and none in the main one shows that two different boards were
         // built.
         const LevelModel* hidden = l.game.hidden_model;
         return PF::key(l.file_text, "hide_level_data").size() >= 11 && hidden &&
                hidden->of_count_jelly() > 0 && l.model().of_count_jelly() == 0;
     }},
    {"top-half map", 18,
     [](const Started& l) {
         // One value other than 0 is enough; a map of zeros counts as unused.
         const auto& half = l.model().top_half;
         return std::any_of(half.begin(), half.end(), [](int v) { return v != 0; });
     }},
    {"score goal", 18, [](const Started& l) { return l.goal(TargetSlot::target_score) > 0; }},
    {"goal of line + line", 19,
     [](const Started& l) { return l.goal(TargetSlot::target_line_line) > 0; }},
    {"goal of bomb + bomb", 19,
     [](const Started& l) { return l.goal(TargetSlot::target_bomb_bomb) > 0; }},
    {"goal of bomb + line", 19,
     [](const Started& l) { return l.goal(TargetSlot::target_bomb_line) > 0; }},
    {"goal of colour bomb + colour bomb", 19,
     [](const Started& l) { return l.goal(TargetSlot::target_same_same) > 0; }},
    {"goal of colour bomb + line", 19,
     [](const Started& l) { return l.goal(TargetSlot::target_same_line) > 0; }},
    {"goal of colour bomb + bomb", 17,
     [](const Started& l) { return l.goal(TargetSlot::target_same_bomb) > 0; }},
    {"footcloth goal", 15,
     [](const Started& l) { return l.goal(TargetSlot::target_footcloth) > 0; }},
};

class LevelPackFeatureTest : public testsupport::LevelSetTest {
protected:
    void SetUp() override {
        LevelSetTest::SetUp();
        // Must come before the stage list is loaded, so that the list and the levels it names are
        // read from the bundled assets.
        leveltext::use_package_assets();
        g->of_load_stage_model("001");
    }
};

// Each feature of the level format is used by the bundled level named beside it, as the
// level start builds it, so the pack tests that start and refill every level reach it.
TEST_F(LevelPackFeatureTest, EachFeatureIsUsedByItsBundledLevel) {
    for (const Feature& feature : kFeatures) {
        // Seeding for each entry keeps its result independent of its place in the table and of the
        // draws made by earlier predicates.
        RandomSource::seed(29);
        // Stops the test on failure, since the predicate would otherwise be judged against the
        // level of an earlier entry.
        ASSERT_EQ(g->of_start(feature.level - 1), 1) << feature.name;
        const Started level{
            *g, PF::read_asset_string(g->stage_list->entries[feature.level - 1].level_file)};
        // Only an expectation, so one unused feature does not keep the rest of the table from
        // being checked.
        EXPECT_TRUE(feature.used(level)) << "level " << feature.level << ": " << feature.name;
    }
}

} // namespace
