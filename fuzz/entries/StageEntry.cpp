#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "level/StageLevelList.h"

namespace fuzz {
namespace {

// The list of the main levels from the model text, overlaid with the saved progress.
StageLevelList loaded(const std::string& model_text) {
    StageLevelList list("001");
    list.of_init(model_text);
    list.of_load();
    return list;
}

} // namespace

// A stage model and a progress file: the list is built, loaded and saved; a second load of
// what was saved gives the same list, and the queries stay inside it.
void run_stage(const std::string& bytes) {
    FuzzWorld world;
    FuzzBytes in(bytes);
    const std::string model_text = in.part();
    StageLevelList probe("001");
    world.put_saved(probe.of_get_progress_file(), in.rest());

    StageLevelList first = loaded(model_text);
    check(first.of_count() <= StageLevelList::kMaxLevels, "the level count is held to its cap");
    check(first.of_get_last_opened() < std::max<std::int64_t>(first.of_count(), 1),
          "the last opened level is in the list");
    check(first.of_get_next_level() < first.of_count(), "the next level is in the list");
    first.of_is_boss_stage(first.of_get_next_level() + 1);
    first.of_save();
    const std::string once = world.saved(first.of_get_progress_file());

    StageLevelList second = loaded(model_text);
    second.of_save();
    check_same(once, world.saved(second.of_get_progress_file()),
               "saved progress reads back as it was written");
}

} // namespace fuzz
