#include "progress/WinStreakEvent.h"

#include "platform/runtime/Stage.h"
#include "progress/SavedRecord.h"

namespace {

constexpr const char* kStartKey = "_qqq_vvv_kkk_item_0713";
constexpr const char* kEndKey = "_qqq_vvv_kkk_item_0737";

} // namespace

void WinStreakEvent::of_load() {
    std::string text = saved::read_record(file_name);
    if (text.empty()) return;
    start_time = saved::number(text, kStartKey);
    end_time = saved::number(text, kEndKey);
}

bool WinStreakEvent::is_active() const {
    std::int64_t now = plat::Stage::get().clock().whole_seconds();
    return start_time <= now && now <= end_time;
}
