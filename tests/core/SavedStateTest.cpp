/*
 * Starts the game, saves, drops the global manager and starts again, to show which state survives
 * on disk and what happens when a save cannot be read or written. The fixture supplies three small
 * levels, and play_a_run drives the manager and its owners through their saves so that kSavedFiles
 * can then be checked name by name. of_rebuild_global ends a run in memory, so a value from the
 * earlier run that is seen after it and of_init came from a file. The writable directory and any
 * planted files must be in place before the of_init that reads them.
 */
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "level/StageLevelList.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Log.h"
#include "progress/CompetitionState.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/RoleClothes.h"
#include "progress/SnowmanTask.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"
#include "support/Unreadable.h"
#include "tests/core/LevelSetTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::Unreadable;

const std::string kProfileFile = "_qqq_vvv_kkk_ccc_ddd_0689";
const std::string kRewardCountFile = "_qqq_vvv_kkk_ccc_ddd_0676";
// Every file a start-up, a map build, a level start and the owners' saves write.
constexpr std::int64_t kToday = 20261231;
// The daily entry carries the day in its name, so it matches the file the game uses only while the
// Java side answers kToday.
const std::string kSavedFiles[] = {kProfileFile,
                                   "_qqq_vvv_kkk_ccc_ddd_0683001",
                                   BrimoManager::kLastStartedLevelFile,
                                   BrimoManager::kLastLevelFailsFile,
                                   kRewardCountFile,
                                   DailyState::kFilePrefix + std::to_string(kToday),
                                   TaskRewardBook::kProgressFile,
                                   TaskRewardBook::kWinCountFile,
                                   TaskRewardBook::kMagicUseCountFile,
                                   TaskRewardBook::kVideoCountFile,
                                   "_qqq_vvv_kkk_ccc_ddd_0690",
                                   "_qqq_vvv_kkk_ccc_ddd_0691",
                                   "_qqq_vvv_kkk_ccc_ddd_0692",
                                   "_qqq_vvv_kkk_ccc_ddd_0694",
                                   EventTracker::kFileName};

// Runs the test from another working directory and comes back, whatever happens.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& dir) { std::filesystem::current_path(dir); }
    ~WorkingDirectory() { std::filesystem::current_path(previous_); }

private:
    // Initialised before the constructor's body changes the directory, so it holds the place to
    // return to.
    std::filesystem::path previous_ = std::filesystem::current_path();
};

class SavedStateTest : public testsupport::LevelSetTest {
protected:
    void SetUp() override {
        LevelSetTest::SetUp();
        // Three levels make 0 to 2 the valid indexes; the tests below go up to index 2.
        use_levels({board_level(), board_level(), board_level()});
    }

    // Sets the coins of one grant and the number of grants: 50 and 2 give 100 coins in all,
    // however many map builds follow in that run.
    void coin_reward(int award, int times) const {
        asset("config/apple_setting_coin_reward",
              leveltext::rec("award_count", std::to_string(award)) +
                  leveltext::rec("time_count", std::to_string(times)));
    }

    // What a run does with its saved state: start-up, the map build, a level start, a level
    // opened, and every owner's save.
    static void play_a_run() {
        plat::ScriptedJavaBridge::get().answer_long("of_get_today_number", kToday);
        g->of_init();
        g->of_apply_package_settings();
        // A failed assertion here leaves only this helper; the calling test still goes on to its
        // own checks.
        ASSERT_EQ(g->of_start(0), 1);
        g->stage_list->of_open_level(1);
        g->player_profile->of_save();
        g->daily_state->of_raise(&DailyState::levels_won);
        g->task_book->of_add_win_count();
        g->task_book->of_add_magic_use_count();
        g->task_book->of_add_video_count();
        g->win_streak->of_start();
        g->snowman_task->of_save();
        g->competition->of_save();
        g->role_clothes->of_save();
    }
};

// The relative path is set while the temporary directory is current, and everything after that
// runs from the old one. The saves must still land under the temporary directory, so the path has
// to be fixed when it is set, not when a file is opened.
TEST_F(SavedStateTest, ARelativeWritableDirectoryKeepsTheSavesOfTheLastRun) {
    {
        WorkingDirectory there(dir_path());
        std::filesystem::create_directories("saves/run");
        plat::FileUtils::get().set_writable_dir("saves/run");
    }
    g->of_init();
    g->player_profile->money1 = 777;
    g->player_profile->of_save();
    g->stage_list->of_open_level(2);
    ASSERT_EQ(g->of_start(1), 1);

    BrimoManager::of_rebuild_global();
    g->of_init();
    EXPECT_EQ(g->player_profile->money1, 777);
    EXPECT_TRUE(g->stage_list->entries[2].opened);
    // of_start takes an index from 0 while the stored level counts from 1, so index 1 is kept as
    // 2.
    EXPECT_EQ(g->last_started_level, 2);
    EXPECT_TRUE(std::filesystem::exists(dir_path() + "saves/run/" + kProfileFile));
}

// A save that is there but cannot be read is no first run: the run goes on with the defaults
// and every file stays as it was.
TEST_F(SavedStateTest, SavesThatCannotBeReadAreNeverWrittenOver) {
    coin_reward(50, 1);
    for (Unreadable kind : testsupport::kUnreadableKinds) {
        // Each kind gets a directory of its own, so no file planted for one kind is met by the
        // next.
        const std::string saves = dir_path() + testsupport::name_of(kind) + "/";
        std::filesystem::create_directory(saves);
        plat::FileUtils::get().set_writable_dir(saves);
        for (const std::string& name : kSavedFiles)
            testsupport::plant(saves + name, kind);
        BrimoManager::of_rebuild_global();
        // Cleared for each kind, or the message of an earlier kind would satisfy the log check
        // below.
        plat::Log::get().clear();
        play_a_run();
        for (const std::string& name : kSavedFiles)
            EXPECT_TRUE(testsupport::is_planted(saves + name, kind))
                << name << " as a " << testsupport::name_of(kind);
        // The default 100 coins plus one grant of 50; an unreadable counter file does not block
        // the reward.
        EXPECT_EQ(g->player_profile->money1, 150) << "the defaults and this run's reward";
        EXPECT_EQ(g->player_profile->tiger_time, 0) << "no first run";
        EXPECT_EQ(g->last_started_level, 1);
        EXPECT_EQ(g->daily_state->goal_1 + g->daily_state->goal_2 + g->daily_state->goal_3 +
                      g->daily_state->goal_4,
                  0)
            << "no day begun";
        EXPECT_TRUE(plat::Log::get().contains(kProfileFile + " cannot be read"));
    }
}

TEST_F(SavedStateTest, ACoinRewardCounterThatCannotBeWrittenGrantsEachCountOncePerRun) {
    coin_reward(50, 2);
    // A directory under the counter's name makes each write of that file fail, while the profile
    // beside it can still be saved.
    std::filesystem::create_directory(dir_path() + kRewardCountFile);
    g->of_init();
    for (int build = 0; build < 4; ++build)
        g->of_apply_package_settings();
    // 100 at the start plus 2 grants of 50: builds three and four add nothing, because the count
    // is also kept in memory.
    EXPECT_EQ(g->player_profile->money1, 200);

    // The next start reads the counter file again.
    BrimoManager::of_rebuild_global();
    g->of_init();
    for (int build = 0; build < 4; ++build)
        g->of_apply_package_settings();
    // The saved 200 plus 2 more grants of 50. The count in memory went with the old manager and
    // none reached the disk, so the new run grants both again.
    EXPECT_EQ(g->player_profile->money1, 300);
}

} // namespace
