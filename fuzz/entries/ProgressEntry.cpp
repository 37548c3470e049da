#include "core/BrimoManager.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "platform/java/TextCodec.h"
#include "progress/PlayerProfile.h"
#include "progress/TaskRewardBook.h"
#include "progress/TaskRewardJson.h"

#include <sstream>

namespace fuzz {

// A message of the Java side: through the text codec both ways, then to the profile's purchase
// and reward dispatcher, as the native entry hands it over.
void run_java_message(const std::string& bytes) {
    const std::string valid = plat::TextCodec::to_valid_utf8(bytes);
    check(plat::TextCodec::to_valid_utf8(valid) == valid, "valid text stays as it is");
    check(plat::TextCodec::utf16_to_utf8(plat::TextCodec::utf8_to_utf16(valid)) == valid,
          "valid text survives the trip through UTF-16");
    FuzzWorld world;
    g->of_init();
    g->player_profile->buy_state = PurchaseState::pending;
    g->player_profile->of_buy_succ(bytes);
}

// The task table and its saved progress: read, written and read back to the same text, and the
// book's queries over what it loaded.
void run_task_table(const std::string& bytes) {
    FuzzBytes in(bytes);
    const std::string table = in.part();
    const std::string progress = in.rest();
    RewardTaskMap star, boxes;
    TaskRewardJson::of_read_table(table, star, boxes);
    for (const RewardTaskMap* tasks : {&star, &boxes})
        for (const auto& [target, task] : *tasks)
            check(task.target == target, "a task sits under its own target");
    TaskRewardJson::of_apply_progress(progress, star, boxes);
    const std::string written = TaskRewardJson::of_write_progress(star, boxes);
    RewardTaskMap star_again = star, boxes_again = boxes;
    TaskRewardJson::of_apply_progress(written, star_again, boxes_again);
    check_same(written, TaskRewardJson::of_write_progress(star_again, boxes_again),
               "written progress reads back the same");

    FuzzWorld world;
    world.supply(TaskRewardBook::kConfigAsset, table);
    world.put_saved(TaskRewardBook::kProgressFile, progress);
    TaskRewardBook& book = *g->task_book;
    book.of_load();
    const StarTaskInfo open = book.of_is_star_task_finished();
    check((open.all_rewarded == 1) == book.is_all_star_task_rewarded(),
          "the ladder's summary agrees with its tasks");
    book.of_get_max_rewarded_star_target();
}

} // namespace fuzz
