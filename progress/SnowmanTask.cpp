/*
 * Keeps the event's window and step count in one record file and tests the window against the
 * stage clock. Changing the fields does not write them; of_save must follow.
 */
#include "progress/SnowmanTask.h"

#include "core/PF.h"
#include "platform/runtime/Stage.h"
#include "progress/SavedRecord.h"

namespace {

constexpr const char* kStartKey = "snowman_start_time";
constexpr const char* kEndKey = "snowman_end_time";
constexpr const char* kStepsKey = "snowman_steps";

} // namespace

void SnowmanTask::of_load() {
    std::string text = saved::read_record(file_name);
    if (text.empty()) return;
    start_time = saved::number(text, kStartKey);
    end_time = saved::number(text, kEndKey);
    // Steps are taken as stored, without a limit to kMaxSteps; can_build simply refuses at 12 or
    // more.
    steps = static_cast<int>(saved::number(text, kStepsKey));
}

bool SnowmanTask::is_active() const {
    std::int64_t now = plat::Stage::get().clock().whole_seconds();
    return start_time <= now && now <= end_time;
}

void SnowmanTask::of_save() const {
    PF::write_string(file_name, PF::create_key(kStartKey, start_time) +
                                    PF::create_key(kEndKey, end_time) +
                                    PF::create_key(kStepsKey, steps));
}
