#include "core/BrimoManager.h"

#include "core/LevelSetTest.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/StageLevelList.h"

#include <gtest/gtest.h>

namespace {

class LevelPackStartTest : public testsupport::LevelSetTest {
protected:
    void SetUp() override {
        LevelSetTest::SetUp();
        leveltext::use_package_assets();
        RandomSource::seed(17);
        g->of_load_stage_model("001");
    }
};

// Every level of the main set starts, and each of its spawners takes a new cell on every
// refill, at every drop-script step, until its scripts and the spawner rules are used up.
TEST_F(LevelPackStartTest, EveryLevelStartsAndFillsItsSpawners) {
    ASSERT_GT(g->stage_list->of_count(), 0);
    for (int index = 0; index < g->stage_list->of_count(); ++index) {
        ASSERT_EQ(g->of_start(index), 1) << "level " << index + 1;
        LevelModel& model = *g->level_model;
        int spawners = 0;
        for (g->moves_used = 0; g->moves_used <= 40; g->moves_used += 5) {
            for (int row = 0; row < model.row_count; ++row) {
                for (int col = 0; col < model.column_count; ++col) {
                    if (!model.cells[row][col]->is_new) continue;
                    ++spawners;
                    for (int k = 0; k < 12; ++k) {
                        auto cell = g->of_create_refill_cell(row, col);
                        ASSERT_NE(cell, nullptr) << "level " << index + 1 << " at " << row << ","
                                                 << col << " after " << g->moves_used;
                        EXPECT_GE(cell->kind, 0) << "level " << index + 1;
                        EXPECT_LE(cell->kind, BoardCell::KIND_GOODS_13) << "level " << index + 1;
                    }
                }
            }
        }
        EXPECT_GT(spawners, 0) << "level " << index + 1;
    }
}

} // namespace
