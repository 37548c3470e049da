#include "board/rules/MatchRules.h"
#include "core/BrimoManager.h"
#include "core/LevelSetTest.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/CellGenerator.h"
#include "level/DropCode.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cell = BoardCell;

// The square a goal counts: under a covering, the one in the shadow grid.
const Cell& effective(const LevelModel& model, int row, int col) {
    const Cell& square = *model.cells[row][col];
    return square.covered == 1 ? *model.shadow_cells[row][col] : square;
}

template <class Test> int count_effective(const LevelModel& model, Test test) {
    int n = 0;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const Cell& square = effective(model, row, col);
            n += square.map == 1 && test(square) ? 1 : 0;
        }
    return n;
}

// Squares that no rule ever empties: a colour factory keeps its last hit point, a charge
// block and a ghost take no hit at all. Footcloth, laid only on emptied squares, never
// reaches them.
bool is_never_emptied(const Cell& s) {
    const bool fixed_blocker =
        s.kind == Cell::KIND_BLOCKER &&
        (s.sub_kind == Cell::BLOCKER_FACTORY || s.sub_kind == Cell::BLOCKER_CHARGE);
    return fixed_blocker || s.is_ghost();
}

// The playable squares of a footcloth level that its footcloth goal counts but that can never
// take footcloth; none in a level without footcloth.
std::vector<GridPos> unreachable_footcloth_squares(const LevelModel& model) {
    if (model.of_count_footcloth_target() == 0) return {};
    return model.of_collect([&model](const Cell& square, const GridPos& p) {
        return square.map == 1 &&
               (is_never_emptied(square) || is_never_emptied(effective(model, p.row, p.col)));
    });
}

// Goals on things that enter the board in play: the squares they count, and the spawn type
// that brings more (none when no spawner makes them).
struct Material {
    TargetSlot goal;
    bool (*is)(const Cell&);
    int spawn_type;
};

const Material kMaterials[] = {
    {TargetSlot::target_s12, [](const Cell& s) { return s.kind == Cell::KIND_GOODS_12; },
     Cell::SPAWN_GOODS},
    {TargetSlot::target_s13, [](const Cell& s) { return s.kind == Cell::KIND_GOODS_13; },
     Cell::SPAWN_GOODS},
    {TargetSlot::target_movestone,
     [](const Cell& s) { return s.kind == Cell::KIND_STONE && s.stone_type == Cell::STONE_MOVE; },
     Cell::SPAWN_MOVE_STONE},
    {TargetSlot::target_hard_move_stone,
     [](const Cell& s) {
         return s.kind == Cell::KIND_STONE && s.stone_type == Cell::STONE_HARD_MOVE;
     },
     Cell::SPAWN_NONE},
    {TargetSlot::target_bottle, [](const Cell& s) { return s.is_bottle(); }, Cell::SPAWN_NONE},
    {TargetSlot::target_chocolate, [](const Cell& s) { return s.kind == Cell::KIND_CHOCOLATE; },
     Cell::SPAWN_CHOCOLATE},
};

// Goals counted on the board alone, with the marker that makes the level model count them.
struct BoardGoal {
    TargetSlot goal;
    const char* marker;
    int (LevelModel::*count)(const std::string&, std::int64_t&) const;
};

const BoardGoal kBoardGoals[] = {
    {TargetSlot::target_stone_0, "[target_stone_0_auto]", &LevelModel::of_cal_target_stone_0},
    {TargetSlot::target_stone_1, "[target_stone_1_auto]", &LevelModel::of_cal_target_stone_1},
    {TargetSlot::target_stone_10, "[target_stone_10_auto]", &LevelModel::of_cal_target_stone_10},
    {TargetSlot::target_lock, "[target_lock_auto]", &LevelModel::of_cal_target_lock},
    {TargetSlot::target_oil, "[target_oil_auto]", &LevelModel::of_cal_target_oil},
    {TargetSlot::target_firefly, "[target_firefly_auto]", &LevelModel::of_cal_target_firefly},
    {TargetSlot::target_move_static_stone, "[target_move_static_stone_auto]",
     &LevelModel::of_cal_target_move_static_stone},
    {TargetSlot::target_hardstone1, "[target_hardstone1_auto]",
     &LevelModel::of_cal_target_hardstone1},
};

class LevelPackPlayableTest : public testsupport::LevelSetTest {
protected:
    void SetUp() override {
        LevelSetTest::SetUp();
        leveltext::use_package_assets();
        g->of_load_stage_model("001");
    }

    LevelModel& model() const { return *g->level_model; }
    std::int64_t goal(TargetSlot slot) const { return g->level_targets->of_get(slot); }

    // What the drop scripts bring of a material.
    int dropped(const Material& material) const {
        int n = 0;
        for (const auto& step : model().new_cell_data)
            for (const auto& line : step)
                for (const auto& values : line)
                    for (int value : values) {
                        auto cell = DropCode::of_create_cell(value);
                        n += cell && material.is(*cell) ? 1 : 0;
                    }
        return n;
    }

    // Whether play brings a material without end: a spawner of its type, the refill
    // generator's chance of it, goods topped up by the refill, chocolate that grows.
    bool endless(const Material& material) const {
        const bool spawner =
            !model()
                 .of_collect([&material](const Cell& s, const GridPos&) {
                     return s.map == 1 && s.is_new && material.spawn_type != Cell::SPAWN_NONE &&
                            (s.new_type_a == material.spawn_type ||
                             (!s.new_sequence && s.new_type_b == material.spawn_type));
                 })
                 .empty();
        if (spawner) return true;
        const bool goods = material.spawn_type == Cell::SPAWN_GOODS;
        const int fruit = material.goal == TargetSlot::target_s12
                              ? g->refill_generator->radio_fruit_12
                              : g->refill_generator->radio_fruit_13;
        if (goods && !model().has_goods_spawner && fruit >= 0) return true; // the top-up
        if (material.goal == TargetSlot::target_chocolate && count_effective(model(), material.is))
            return true;
        for (int i = 0; i < 3000; ++i)
            if (material.is(*g->refill_generator->of_create_cell_by_new(model().color_count, 30,
                                                                        goods, goods)))
                return true;
        return false;
    }
};

// Every bundled level, on several seeds, starts on a board that holds no run of three and no
// 2x2 block, and offers a move to play.
TEST_F(LevelPackPlayableTest, EveryLevelStartsWithoutAMatchAndWithAHintMove) {
    for (unsigned seed : {3u, 17u, 101u, 2024u}) {
        RandomSource::seed(seed);
        for (int index = 0; index < g->stage_list->of_count(); ++index) {
            ASSERT_EQ(g->of_start(index), 1) << index + 1;
            EXPECT_FALSE(model().match_rules->is_have_match())
                << "seed " << seed << " level " << index + 1;
            EXPECT_FALSE(model().match_rules->of_get_hint_move().empty())
                << "seed " << seed << " level " << index + 1;
        }
    }
}

// Each goal of every bundled level can be reached: its colour is in play, the board holds
// enough of what it counts, or the drop scripts, spawners and refills bring enough.
TEST_F(LevelPackPlayableTest, EveryGoalHasWhatItNeedsInPlay) {
    RandomSource::seed(7);
    for (int index = 0; index < g->stage_list->of_count(); ++index) {
        ASSERT_EQ(g->of_start(index), 1) << index + 1;
        const std::string level = "level " + std::to_string(index + 1);
        for (int color = 0; color <= Cell::KIND_COLOR_LAST; ++color)
            if (goal(slot_after(TargetSlot::target_s0, color)) > 0) {
                EXPECT_LT(color, model().color_count) << level << " colour " << color;
            }
        for (const Material& material : kMaterials) {
            if (goal(material.goal) <= 0 || endless(material)) continue;
            EXPECT_LE(goal(material.goal),
                      count_effective(model(), material.is) + dropped(material))
                << level << " goal slot " << static_cast<int>(material.goal);
        }
        if (goal(TargetSlot::target_s12) > 0 || goal(TargetSlot::target_s13) > 0) {
            EXPECT_GT(count_effective(model(), [](const Cell& s) { return s.exit == 1; }), 0)
                << level << ": goods need an exit";
        }
        for (const BoardGoal& board : kBoardGoals) {
            std::int64_t on_board = 0;
            (model().*board.count)(board.marker, on_board);
            EXPECT_LE(goal(board.goal), on_board) << level << " " << board.marker;
        }
        for (int type = 1; type <= 8; ++type) {
            int hit_points = 0;
            for (const auto& line : model().cells)
                for (const auto& square : line)
                    if (square->bigstone_anchor && square->bigstone_type == type)
                        hit_points += square->bigstone_hp;
            EXPECT_LE(goal(slot_after(TargetSlot::target_bigstone_type1, type - 1)), hit_points)
                << level << " big stone type " << type;
        }
    }
}

// A footcloth goal counts every playable square, so every one of them must be able to take
// footcloth: none may be a square that is never emptied.
TEST_F(LevelPackPlayableTest, EveryFootclothGoalSquareCanBeEmptied) {
    RandomSource::seed(11);
    int footcloth_levels = 0;
    for (int index = 0; index < g->stage_list->of_count(); ++index) {
        ASSERT_EQ(g->of_start(index), 1) << index + 1;
        footcloth_levels += goal(TargetSlot::target_footcloth) > 0 ? 1 : 0;
        for (const GridPos& p : unreachable_footcloth_squares(model()))
            ADD_FAILURE() << "level " << index + 1 << ": footcloth can never reach " << p.row << ","
                          << p.col;
    }
    EXPECT_GT(footcloth_levels, 0);
}

// The check itself: on a footcloth board, a colour factory, a charge block, a ghost and a
// ghost under a covering are found; a board without footcloth asks nothing.
TEST_F(LevelPackPlayableTest, SquaresThatNeverTakeFootclothAreFound) {
    using namespace leveltext;
    const std::string screen =
        rec("map", uniform(5, "11111")) +
        rec("symbol", grid({"*,*,*,*,n", "*,*,*,*,*", "n,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*"})) +
        rec("factory_symbol", grid({"ZZZZZ", "ZZZZZ", "ZZZZZ", "ZZZZZ", "1ZZZZ"})) +
        rec("charge_need_color", grid({"ZZZZZ", "ZZZZZ", "ZZZZZ", "ZZZZZ", "ZZZZ2"})) +
        rec("charge_tool", uniform(5, "00000")) + rec("covering", "\r\n4,4,1,1,1,1\r\n");
    const std::string footcloth =
        rec("footcloth", grid({"00000", "00000", "00100", "00000", "00000"}));
    RandomSource::seed(5);
    LevelModel with_footcloth(level(5, 5, 4, screen + footcloth));
    ASSERT_EQ(with_footcloth.cells[4][4]->covered, 1);
    EXPECT_EQ(unreachable_footcloth_squares(with_footcloth),
              (std::vector<GridPos>{GridPos(0, 0), GridPos(0, 4), GridPos(2, 0), GridPos(4, 4)}));
    LevelModel without(level(5, 5, 4, screen));
    EXPECT_TRUE(unreachable_footcloth_squares(without).empty());
}

} // namespace
