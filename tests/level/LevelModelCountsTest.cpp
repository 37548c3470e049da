/*
 * Checks the counts LevelModel takes from a board and the level goals it derives from them. The
 * fixture builds a board of plain pieces, and the tests write into its cells and shadow cells
 * before they call the counting methods. An automatic goal is counted and stored only when the
 * level text has its marker, while a collect goal is stored on every call. The last tests fill a
 * LevelTargets from the board and the text, then read back which goals are shown.
 */
#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "level/LevelTestText.h"
#include "platform/runtime/FileUtils.h"
#include "support/BoardFixture.h"
#include "support/Squares.h"

#include <gtest/gtest.h>

#include <functional>

using namespace leveltext;

namespace {

using Cell = BoardCell;
using AutoGoal = int (LevelModel::*)(const std::string&, std::int64_t&) const;

// A 5 x 8 board, every square playable and holding a plain piece.
class LevelModelCountsTest : public ::testing::Test {
protected:
    // The case loops also call this by hand to start each case on a fresh board, since marks left
    // by one case would add to the next count. It replaces the model, so cells must be fetched
    // again through at() afterwards.
    void SetUp() override {
        RandomSource::seed(3);
        model = std::make_unique<LevelModel>(
            level(5, 8, 4, rec("map", uniform(5, "11111111")) + rec("symbol", uniform(5, "0"))));
    }
    void TearDown() override { plat::FileUtils::get().reset(); }

public: // the board-building lambdas of the case tables reach these
    Cell& at(int row, int col) { return testsupport::cell_at(*model, row, col); }
    Cell& shadow(int row, int col) { return *model->shadow_cells[row][col]; }
    void blocker(int row, int col, int sub_kind, int hp) {
        testsupport::set_blocker(at(row, col), sub_kind, hp);
    }
    void stone(int row, int col, int type, int layers) {
        testsupport::set_stone(at(row, col), type, layers);
    }

    std::unique_ptr<LevelModel> model;
};

TEST_F(LevelModelCountsTest, JellyCountsEachPlayableSquareOnce) {
    for (int col = 0; col < 8; ++col)
        at(0, col).jelly = 1;
    at(1, 0).jelly = 3;
    at(1, 1).jelly = 2;
    at(1, 2).jelly = 1;
    at(1, 3).jelly = 1;
    at(1, 4).jelly = 5;
    at(1, 4).map = 0; // out of play
    // Eight squares in row 0 and four in row 1 make 12. Layers are not added up, which would give
    // 15, and (1,4) is out of play.
    EXPECT_EQ(model->of_count_jelly(), 12);
}

TEST_F(LevelModelCountsTest, BearsCountByTheirAnchors) {
    at(0, 0).bear_anchor = 1;
    at(0, 1).bear_origin = GridPos(0, 0);
    at(3, 3).bear_anchor = 1;
    at(4, 7).bear_anchor = 1;
    // A map value of 2 is not enough for this count, so this anchor is left out. (0,1) only
    // belongs to the bear at (0,0), which leaves (0,0) and (3,3).
    at(4, 7).map = 2;
    EXPECT_EQ(model->of_count_jelly_bear(), 2);
}

TEST_F(LevelModelCountsTest, FootclothGoalIsEveryPlayableSquareOnceAnyHasIt) {
    EXPECT_EQ(model->of_count_footcloth_target(), 0);
    EXPECT_EQ(model->of_count_footcloth(), 0);
    at(0, 0).footcloth = 1;
    at(2, 5).footcloth = 1;
    at(4, 7).footcloth = 1;
    // A single cloth makes the goal all 5 x 8 = 40 squares, while the other count tells how many
    // are laid.
    EXPECT_EQ(model->of_count_footcloth_target(), 40);
    EXPECT_EQ(model->of_count_footcloth(), 3);
    at(1, 1).map = 0;
    EXPECT_EQ(model->of_count_footcloth_target(), 39);
}

TEST_F(LevelModelCountsTest, CollectGoalsAreAlwaysStored) {
    at(0, 0).collect_type = 2;
    at(1, 1).collect_type = 2;
    at(2, 2).covered = 1; // the shadow square decides
    at(2, 2).collect_type = 2;
    shadow(2, 2).collect_type = 3;
    // No count here gives 99, so the checks show that the goal is overwritten, even with 0 for a
    // type the board lacks. The covered square (2,2) counts for type 3, from its shadow, and not
    // for type 2.
    std::int64_t goal = 99;
    EXPECT_EQ(model->of_cal_target_collect(2, goal), 2);
    EXPECT_EQ(goal, 2);
    EXPECT_EQ(model->of_cal_target_collect(3, goal), 1);
    EXPECT_EQ(goal, 1);
    EXPECT_EQ(model->of_cal_target_collect(4, goal), 0);
    EXPECT_EQ(goal, 0);
}

TEST_F(LevelModelCountsTest, AutomaticGoalsCountOnlyWithTheirMarker) {
    // operation points to the counting method under test, so one loop can run them all. board
    // prepares the fixture, and count is both the expected return value and the expected goal.
    struct Case {
        const char* name;
        AutoGoal operation;
        const char* marker;
        std::function<void(LevelModelCountsTest&)> board;
        int count;
    };
    const Case cases[] = {
        {"lock marker, no locks", &LevelModel::of_cal_target_lock, "target_lock_auto", [](auto&) {},
         0},
        {"locks on any content", &LevelModel::of_cal_target_lock, "target_lock_auto",
         [](auto& t) {
             // Locks of 1, 3 and 2 layers count as three squares, not as six layers, and the stone
             // under the last one makes no difference.
             t.at(0, 0).lock = 1;
             t.at(0, 1).lock = 3;
             t.stone(0, 2, Cell::STONE_MOVE, 1);
             t.at(0, 2).lock = 2;
         },
         3},
        {"oil", &LevelModel::of_cal_target_oil, "target_oil_auto",
         [](auto& t) { t.at(3, 3).oil = 2; }, 1},
        {"two fireflies sum their hit points", &LevelModel::of_cal_target_firefly,
         "target_firefly_auto",
         [](auto& t) {
             // Fireflies add up their hp, 200 + 150 = 350, where the stone goals below count
             // squares. The hardstone adds nothing.
             t.blocker(1, 1, Cell::BLOCKER_FIREFLY, 200);
             t.blocker(2, 6, Cell::BLOCKER_FIREFLY, 150);
             t.blocker(3, 6, Cell::BLOCKER_HARDSTONE, 5);
         },
         350},
        {"stones", &LevelModel::of_cal_target_stone_0, "target_stone_0_auto",
         [](auto& t) {
             // The oil stone is not counted here; it belongs to the next goal.
             t.blocker(0, 0, Cell::BLOCKER_STONE, 3);
             t.blocker(0, 1, Cell::BLOCKER_OIL_STONE, 1);
         },
         1},
        {"covered oil stone counts through the shadow grid", &LevelModel::of_cal_target_stone_1,
         "target_stone_1_auto",
         [](auto& t) {
             // The shadow square decides for a covered one: (2,2) counts, and (2,3) does not
             // because its shadow is out of play. The uncovered stone at (4,4) makes it 2.
             t.blocker(2, 2, Cell::BLOCKER_COVERING, 1);
             t.at(2, 2).covered = 1;
             t.shadow(2, 2).kind = Cell::KIND_BLOCKER;
             t.shadow(2, 2).sub_kind = Cell::BLOCKER_OIL_STONE;
             t.blocker(2, 3, Cell::BLOCKER_COVERING, 1);
             t.at(2, 3).covered = 1;
             t.shadow(2, 3).kind = Cell::KIND_BLOCKER;
             t.shadow(2, 3).sub_kind = Cell::BLOCKER_OIL_STONE;
             t.shadow(2, 3).map = 0; // an unplayable shadow square is not counted
             t.blocker(4, 4, Cell::BLOCKER_OIL_STONE, 1);
             t.at(4, 4).covered = 0;
         },
         2},
        {"2x2 stones count their anchors only", &LevelModel::of_cal_target_stone_10,
         "target_stone_10_auto",
         [](auto& t) {
             // Sub-kinds 10 to 13 are the four parts of one stone, so counting squares would give
             // 4.
             for (int sub = 10; sub <= 13; ++sub)
                 t.blocker(0, sub - 10, sub, 3);
         },
         1},
        {"2x2 big stones count their anchors only", &LevelModel::of_cal_target_stone_20,
         "target_stone_20_auto",
         [](auto& t) {
             // Four parts of one big stone and then a lone first part at (2,0): five squares, but
             // two anchors.
             for (int sub = 20; sub <= 23; ++sub)
                 t.blocker(1, sub - 20, sub, 6);
             t.blocker(2, 0, Cell::BLOCKER_BIG4_FIRST, 6);
         },
         2},
        {"move stones whatever their layers", &LevelModel::of_cal_target_movestone,
         "target_movestone_auto",
         [](auto& t) {
             // A move stone with 0 layers still counts, unlike a bottle, which needs at least one.
             t.stone(0, 0, Cell::STONE_MOVE, 0);
             t.stone(0, 1, Cell::STONE_MOVE, 4);
             t.stone(0, 2, Cell::STONE_GHOST, 1);
         },
         2},
        {"chocolate with layers", &LevelModel::of_cal_target_chocolate, "target_chocolate_auto",
         [](auto& t) {
             // Kind and layers are both required: (0,1) has the kind without layers, and (0,2) has
             // a layer on another kind.
             t.at(0, 0).kind = Cell::KIND_CHOCOLATE;
             t.at(0, 0).chocolate_layers = 2;
             t.at(0, 1).kind = Cell::KIND_CHOCOLATE;
             t.at(0, 2).chocolate_layers = 1; // a piece
         },
         1},
        {"move static stones", &LevelModel::of_cal_target_move_static_stone,
         "target_move_static_stone_auto",
         [](auto& t) { t.stone(1, 1, Cell::STONE_MOVE_STATIC, 3); }, 1},
        {"hard move stones", &LevelModel::of_cal_target_hard_move_stone,
         "target_hard_move_stone_auto",
         [](auto& t) {
             t.stone(1, 1, Cell::STONE_HARD_MOVE, 3);
             t.stone(1, 2, Cell::STONE_HARD_MOVE, 1);
         },
         2},
        {"hardstones", &LevelModel::of_cal_target_hardstone1, "target_hardstone1_auto",
         [](auto& t) { t.blocker(4, 0, Cell::BLOCKER_HARDSTONE, 2); }, 1},
        {"bottles need a layer", &LevelModel::of_cal_target_bottle, "target_bottle_auto",
         [](auto& t) {
             t.stone(0, 0, Cell::STONE_BOTTLE, 2);
             t.stone(0, 1, Cell::STONE_BOTTLE, 0);
         },
         1},
    };
    for (const Case& c : cases) {
        SetUp();
        c.board(*this);
        const std::string tag = std::string("[") + c.marker + "]";
        // 77 matches no expected count, so a goal left alone differs from one set to 0, as in the
        // first case, which has the marker but no locks.
        std::int64_t goal = 77;
        EXPECT_EQ((model.get()->*c.operation)("[target_x]5[target_x]", goal), 0) << c.name;
        EXPECT_EQ(goal, 77) << c.name << ": without the marker the goal stays";
        EXPECT_EQ((model.get()->*c.operation)("[" + std::string(c.marker) + "x]", goal), 0);
        EXPECT_EQ(goal, 77) << c.name << ": the marker is matched exactly";
        // The 0 between the tags is not used as the goal: the marker only turns the count on.
        EXPECT_EQ((model.get()->*c.operation)("header" + tag + "0" + tag, goal), c.count) << c.name;
        EXPECT_EQ(goal, c.count) << c.name;
    }
}

TEST_F(LevelModelCountsTest, LoadedCoveringAndFireflyCountThroughTheShadowGrid) {
    std::string screen =
        rec("map", uniform(5, "11111")) +
        rec("symbol",
            grid({"0,0,0,0,0", "0,0,0,0,0", "0,910,910,0,0", "0,910,0,0,0", "0,0,0,0,0"})) +
        rec("firefly", grid({"M0000", "00000", "00000", "00000", "00009"})) +
        rec("covering", "\r\n1,1,2,2,3,100\r\n");
    // The three 910 symbols are at (1,1), (2,1) and (2,2), all under the 2x2 covering, so they are
    // found in the shadow grid. The fireflies stand outside it: M at (4,0) gives 200 and the 9 at
    // (0,4) gives 9, together 209.
    LevelModel loaded(level(5, 5, 4, screen));
    ASSERT_EQ(loaded.cells[1][1]->sub_kind, Cell::BLOCKER_COVERING);
    std::int64_t goal = 0;
    EXPECT_EQ(loaded.of_cal_target_stone_1("[target_stone_1_auto]", goal), 3);
    EXPECT_EQ(loaded.of_cal_target_firefly("[target_firefly_auto]", goal), 209);
}

class GoalFillingTest : public LevelModelCountsTest {
protected:
    // Lets the model fill the targets, then returns the pictures in the order they are shown, so
    // one comparison checks both which goals appear and their order.
    std::vector<std::string> fill(const std::string& text, LevelTargets& targets) {
        model->of_fill_level_targets(text, targets);
        std::vector<std::string> shown;
        for (const TargetItem& item : targets.of_shown_target_list())
            shown.push_back(item.picture);
        return shown;
    }
};

TEST_F(GoalFillingTest, BearsHideTheJellyGoal) {
    for (int col = 0; col < 4; ++col)
        at(0, col).jelly = 1;
    at(0, 0).bear_anchor = 1;
    at(0, 2).bear_anchor = 1;
    // Four squares have jelly, but with two bears on the board the jelly goal stays 0 and only the
    // bears are shown.
    LevelTargets targets("");
    EXPECT_EQ(fill("", targets), (std::vector<std::string>{"target_bear.png"}));
    EXPECT_EQ(targets.of_get(TargetSlot::target_bear), 2);
    EXPECT_EQ(targets.of_get(TargetSlot::target_jelly), 0);
}

TEST_F(GoalFillingTest, ScoreGoalIsDroppedBesideAnotherGoal) {
    struct Case {
        const char* name;
        std::string text;
        bool jelly_on_board;
        std::vector<std::string> shown;
        std::int64_t score_goal;
    };
    // A colour goal from the text and jelly found on the board both push the score goal out. Its
    // slot becomes 0, so it is not merely hidden from the list.
    const Case cases[] = {
        {"score alone", rec("target_score", "5000"), false, {"target_score.png"}, 5000},
        {"score and a colour",
         rec("target_score", "5000") + rec("target_s1", "20"),
         false,
         {"f1.png"},
         0},
        {"score and board jelly", rec("target_score", "5000"), true, {"jelly1.png"}, 0},
        {"two goals, no score",
         rec("target_s1", "20") + rec("target_s2", "20"),
         false,
         {"f1.png", "f2.png"},
         0},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.jelly_on_board) at(2, 2).jelly = 2;
        LevelTargets targets(c.text);
        EXPECT_EQ(fill(c.text, targets), c.shown) << c.name;
        EXPECT_EQ(targets.of_get(TargetSlot::target_score), c.score_goal) << c.name;
    }
}

TEST_F(GoalFillingTest, BoardGoalsMarkedGoalsAndCollectGoalsAreFilled) {
    at(0, 0).footcloth = 1;
    at(1, 1).lock = 1;
    at(1, 2).lock = 2;
    at(3, 3).oil = 1;
    at(4, 4).collect_type = 9;
    const std::string text = rec("target_lock", "7") + rec("target_lock_auto", "0") +
                             rec("target_oil", "5") + rec("target_collect9", "4");
    // The lock goal has its marker, so the two locked squares replace the written 7. Oil has none,
    // so its 5 stays although one square has oil. The collect goal needs no marker, and the one
    // square on the board replaces the written 4.
    LevelTargets targets(text);
    EXPECT_EQ(fill(text, targets),
              (std::vector<std::string>{"lock1.png", "oil1.png", "footcloth.png",
                                        "target_collect9.png"}));
    EXPECT_EQ(targets.of_get(TargetSlot::target_lock), 2);
    EXPECT_EQ(targets.of_get(TargetSlot::target_oil), 5);
    EXPECT_EQ(targets.of_get(TargetSlot::target_footcloth), 40);
    EXPECT_EQ(targets.of_get(TargetSlot::count_footcloth), 1);
    EXPECT_EQ(targets.of_get(TargetSlot::target_collect9), 1);
}

} // namespace
