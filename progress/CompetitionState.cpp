/*
 * Loads and saves one competition as key records and tells from its flag and time window whether
 * it is running now.
 */
#include "progress/CompetitionState.h"

#include "core/PF.h"
#include "platform/runtime/Stage.h"
#include "progress/SavedRecord.h"

namespace {

constexpr const char* kCountKey = "competition_count";
constexpr const char* kActiveKey = "competition_active";
constexpr const char* kStartKey = "competition_start_time";
constexpr const char* kEndKey = "competition_end_time";

} // namespace

void CompetitionState::of_load() {
    std::string text = saved::read_record(file_name);
    if (text.empty()) return;
    count = saved::number(text, kCountKey);
    // Any stored number other than 1 loads as not active.
    active = saved::number(text, kActiveKey) == 1;
    start_time = saved::number(text, kStartKey);
    end_time = saved::number(text, kEndKey);
}

bool CompetitionState::is_running() const {
    std::int64_t now = plat::Stage::get().clock().whole_seconds();
    return active && start_time <= now && now <= end_time;
}

void CompetitionState::of_save() const {
    // The file is rewritten whole from these four fields; the mode, the points and the start
    // levels are left out.
    PF::write_string(file_name,
                     PF::create_key(kCountKey, count) + PF::create_key(kActiveKey, active) +
                         PF::create_key(kStartKey, start_time) + PF::create_key(kEndKey, end_time));
}
