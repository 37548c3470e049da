/*
 * Cuts the save of each listed file short at every step it goes through and checks what the next
 * start-up reads. A table supplies, per file, a change that ends in a save and a function that
 * loads one number back. The fixture arms a hook in SaveSteps to stop at a chosen step, and
 * rebuilds the game's owners between phases so that state passes only through the disk. Snapshots
 * of the directory give each simulated crash the same starting point.
 */
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/SaveSteps.h"
#include "level/StageLevelList.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "progress/CompetitionState.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/RoleClothes.h"
#include "progress/SnowmanTask.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"
#include "tests/core/LevelSetTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;
using Step = SaveSteps::Step;

// Each write call of a save writes at most this many bytes, so every text makes several
// partial writes.
constexpr std::size_t kPiece = 64;
constexpr std::int64_t kToday = 20261231;

// One saved file of the game: a change its owner saves, from the state a start-up loads, and
// the saved value as the next start-up loads it.
struct SavedFile {
    const char* what;
    std::function<void()> change_and_save;
    // The number must differ after each change, or the old and new states could not be told apart.
    std::function<std::int64_t()> load;
};

// How far into its save a crash came.
const char* name_of(Step step) {
    // The names are indexed by the value of the step, so their order and number must match the
    // Step enumeration.
    static const char* const names[] = {"started", "temp created", "partial write",
                                        "flushed", "synced",       "closed",
                                        "renamed", "folder synced"};
    return names[static_cast<int>(step)];
}

// A start-up's owners, freshly built over the files in the writable directory.
void restart() {
    // Disarming comes first so that a hook left from an earlier save cannot act during the
    // rebuild.
    SaveSteps::disarm();
    BrimoManager::of_rebuild_global();
    // The day is answered again after each rebuild and stays the same, so day-bound state is not
    // loaded under another date.
    plat::ScriptedJavaBridge::get().answer_long("of_get_today_number", kToday);
}

StageLevelList loaded_stage_list() {
    StageLevelList list("001");
    // The list is built from the packaged model first, and the saved progress is then loaded into
    // it.
    list.of_init(PF::read_asset_string("qvk_guan_qia/pei_zhi/model_001"));
    list.of_load();
    return list;
}

std::int64_t rewarded_star_tasks() {
    std::int64_t count = 0;
    for (const auto& [target, task] : g->task_book->star_tasks)
        count += task.have_reward;
    return count;
}

const std::vector<SavedFile>& saved_files() {
    // The lambdas capture nothing and read g when they run, so the table can be built once and
    // still work on the owners of the latest restart.
    static const std::vector<SavedFile> files = {
        {"profile",
         [] {
             // Loading first makes the change build on the saved state rather than on a fresh
             // object.
             g->player_profile->of_load();
             g->player_profile->money1 += 7;
             g->player_profile->of_save();
         },
         [] {
             g->player_profile->of_load();
             return g->player_profile->money1;
         }},
        {"stage progress",
         [] {
             StageLevelList list = loaded_stage_list();
             list.entries[1].best_score += 7;
             list.of_save();
         },
         [] { return loaded_stage_list().entries[1].best_score; }},
        {"last started level",
         [] {
             g->of_init();
             // The stored level counts from 1 and of_start from 0, so passing the stored number
             // starts the following level. Saves go 1, 2, 3, and then 3 % 3 = 0 wraps back to the
             // first of the three levels.
             ASSERT_EQ(g->of_start(std::max(g->last_started_level, 0) % 3), 1);
         },
         [] {
             g->of_init();
             return std::int64_t{g->last_started_level};
         }},
        {"fail count of the last level",
         [] {
             g->of_init();
             g->last_level_fails += 1;
             // Starting the level already recorded as the last one is what writes the raised
             // count, so there is no separate save call.
             ASSERT_EQ(g->of_start(std::max(g->last_started_level - 1, 0)), 1);
         },
         [] {
             g->of_init();
             return std::int64_t{g->last_level_fails};
         }},
        {"daily record",
         [] {
             g->daily_state->of_load();
             // of_raise both changes the counter and saves it, as of_add_win_count does for the
             // win count below.
             g->daily_state->of_raise(&DailyState::levels_won);
         },
         [] {
             g->daily_state->of_load();
             return g->daily_state->levels_won;
         }},
        {"star-task progress",
         [] {
             g->task_book->of_load();
             for (auto& [target, task] : g->task_book->star_tasks)
                 if (!task.have_reward) {
                     task.have_reward = true;
                     // Only one task is marked per call, so the number of rewarded tasks grows by
                     // one with each save.
                     break;
                 }
             g->task_book->of_save();
         },
         [] {
             g->task_book->of_load();
             return rewarded_star_tasks();
         }},
        {"win count",
         [] {
             g->task_book->of_load();
             g->task_book->of_add_win_count();
         },
         [] {
             g->task_book->of_load();
             return std::int64_t{g->task_book->of_get_win_count()};
         }},
        {"win streak",
         [] {
             g->win_streak->of_load();
             g->win_streak->streak += 1;
             g->win_streak->of_save();
         },
         [] {
             g->win_streak->of_load();
             return std::int64_t{g->win_streak->streak};
         }},
        {"snowman task",
         [] {
             g->snowman_task->of_load();
             g->snowman_task->steps += 1;
             g->snowman_task->of_save();
         },
         [] {
             g->snowman_task->of_load();
             return std::int64_t{g->snowman_task->steps};
         }},
        {"competition",
         [] {
             g->competition->of_load();
             g->competition->count += 1;
             g->competition->of_save();
         },
         [] {
             g->competition->of_load();
             return g->competition->count;
         }},
        {"outfit",
         [] {
             g->role_clothes->of_load();
             g->role_clothes->clothes += 1;
             g->role_clothes->of_save();
         },
         [] {
             g->role_clothes->of_load();
             return std::int64_t{g->role_clothes->of_get_clothes()};
         }},
        {"tracker state",
         [] {
             g->tracker->of_load();
             g->tracker->max_level += 1;
             g->tracker->of_save();
         },
         [] {
             g->tracker->of_load();
             return g->tracker->max_level;
         }},
    };
    return files;
}

class SaveCrashTest : public testsupport::LevelSetTest,
                      public ::testing::WithParamInterface<SavedFile> {
protected:
    void SetUp() override {
        LevelSetTest::SetUp();
        leveltext::use_package_assets();
        // Three levels, to match the % 3 in the change for the last started level.
        use_levels({board_level(), board_level(), board_level()});
        restart();
    }
    void TearDown() override { SaveSteps::disarm(); }

    std::int64_t loaded() const {
        restart();
        return GetParam().load();
    }
    // Runs the change with the seam armed; the steps it went through.
    std::vector<Step> save_stopping_at(std::size_t stop) const {
        // The hook below holds a reference to this local, so it must be disarmed before the
        // function returns.
        std::vector<Step> steps;
        restart();
        SaveSteps::arm(
            [&steps, stop](Step step) {
                steps.push_back(step);
                // True asks for the crash. A stop of 0 cuts at the first step, when the size is 1.
                // For SIZE_MAX, stop + 1 wraps to 0, which the size never equals after a push, so
                // the save runs to its end.
                return steps.size() == stop + 1;
            },
            kPiece);
        GetParam().change_and_save();
        SaveSteps::disarm();
        return steps;
    }

    // Every file of the writable directory with its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> all;
        for (const auto& entry : fs::directory_iterator(dir_path()))
            all[entry.path().filename().string()] = saved(entry.path().filename().string());
        return all;
    }
    void put_back(const std::map<std::string, std::string>& all) const {
        // Clearing the directory first also removes files the snapshot lacks, such as a temporary
        // file left by the previous crash.
        for (const auto& entry : fs::directory_iterator(dir_path()))
            fs::remove_all(entry.path());
        for (const auto& [name, bytes] : all)
            save(name, bytes);
    }
};

// Whatever step of the save a crash cuts it after, the next start-up loads the state before
// the save or the one after it, never the defaults nor anything else; once a crash leaves the
// new state, every later one does too, and the last ones do.
TEST_P(SaveCrashTest, ACrashAtEveryStepLeavesTheOldStateOrTheNew) {
    const std::int64_t defaults = loaded();
    // Two whole saves make the old state a saved one, distinct from the defaults. For the profile,
    // money is 14 above the default before the tested save and 21 above it afterwards.
    save_stopping_at(SIZE_MAX);
    save_stopping_at(SIZE_MAX);
    const std::int64_t before = loaded();
    ASSERT_NE(before, defaults) << "the old state is not the defaults";
    const std::map<std::string, std::string> old_files = files();
    // This uncut run gives both the new state and the list of steps at which the loop then
    // crashes.
    const std::vector<Step> steps = save_stopping_at(SIZE_MAX);
    const std::int64_t after = loaded();
    ASSERT_NE(after, before);
    // Guards against a loop that proves little because the save reported hardly any steps.
    ASSERT_GT(steps.size(), 4u);

    bool is_new = false;
    for (std::size_t stop = 0; stop < steps.size(); ++stop) {
        // Each pass starts from the old files, since the previous one may already have put the new
        // state in place.
        put_back(old_files);
        save_stopping_at(stop);
        const std::int64_t state = loaded();
        const std::string where = std::string(GetParam().what) + ", a crash after step " +
                                  std::to_string(stop) + " (" + name_of(steps[stop]) + ")";
        EXPECT_TRUE(state == before || state == after) << where << " loads " << state;
        if (is_new) {
            EXPECT_EQ(state, after) << where;
        }
        // Once set it stays set, so a later crash point that falls back to the old state fails the
        // check above.
        is_new = is_new || state == after;
    }
    EXPECT_TRUE(is_new);

    // The next whole save after a crash puts the new state in place.
    put_back(old_files);
    // The crash may leave either state, so the whole save after it ends one or two changes past
    // the old one. That is why only a difference from the old state is checked.
    save_stopping_at(steps.size() / 2);
    save_stopping_at(SIZE_MAX);
    EXPECT_NE(loaded(), before);
}

INSTANTIATE_TEST_SUITE_P(EverySavedFile, SaveCrashTest, ::testing::ValuesIn(saved_files()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "star-task progress" becomes star_task_progress. Two entries must
                             // not become equal this way, because the names have to be unique.
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
