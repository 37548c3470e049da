#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "progress/CompetitionState.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/RoleClothes.h"
#include "progress/SnowmanTask.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"

#include <iterator>

namespace fuzz {
namespace {

// A saved file of the game with its owner's load and save, run on the manager's sub-managers.
struct Record {
    std::string file;
    void (*load_and_save)();
};

const Record kRecords[] = {
    {DailyState::kFilePrefix + std::to_string(FuzzWorld::kToday),
     [] {
         g->daily_state->of_load();
         g->daily_state->of_save();
     }},
    {"_qqq_vvv_kkk_ccc_ddd_0692",
     [] {
         g->competition->of_load();
         g->competition->of_save();
     }},
    {"_qqq_vvv_kkk_ccc_ddd_0694",
     [] {
         g->role_clothes->of_load();
         g->role_clothes->of_save();
     }},
    {"_qqq_vvv_kkk_ccc_ddd_0691",
     [] {
         g->snowman_task->of_load();
         g->snowman_task->of_save();
     }},
    {"_qqq_vvv_kkk_ccc_ddd_0690",
     [] {
         g->win_streak->of_load();
         g->win_streak->of_save();
     }},
    {EventTracker::kFileName,
     [] {
         g->tracker->of_load();
         g->tracker->of_save();
     }},
    {TaskRewardBook::kProgressFile,
     [] {
         g->task_book->of_load();
         g->task_book->of_save();
     }},
};

// The owner's load then save of the file as it stands; what the save wrote.
std::string load_and_save(const FuzzWorld& world, const Record& record) {
    BrimoManager::of_rebuild_global();
    record.load_and_save();
    return world.saved(record.file);
}

} // namespace

// The player profile: loaded from the bytes and saved; a second load of what was saved saves
// the same text again, so no field changes on its way through the file.
void run_profile(const std::string& bytes) {
    FuzzWorld world;
    PlayerProfile first;
    world.put_saved(first.file_name, bytes);
    first.of_load();
    first.of_save();
    const std::string once = world.saved(first.file_name);
    PlayerProfile second;
    second.of_load();
    second.of_save();
    check_same(once, world.saved(second.file_name), "the profile reads back as it was saved");
}

// Every other saved record, chosen by the first byte, read back after a write the same way; then
// the manager's start-up over the last-level and fail-count files.
void run_saved_record(const std::string& bytes) {
    FuzzWorld world;
    FuzzBytes in(bytes);
    const std::uint8_t which = in.choice();
    if (which < std::size(kRecords) * 32) {
        const Record& record = kRecords[which % std::size(kRecords)];
        world.put_saved(record.file, in.rest());
        const std::string once = load_and_save(world, record);
        check_same(once, load_and_save(world, record), "a saved record reads back as it was saved");
        return;
    }
    world.put_saved(BrimoManager::kLastStartedLevelFile, in.part());
    world.put_saved(BrimoManager::kLastLevelFailsFile, in.rest());
    g->of_init();
}

} // namespace fuzz
