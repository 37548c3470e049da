#include "progress/TaskRewardBook.h"

#include "core/PF.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* kVideoCountFile = "_qqq_vvv_kkk_ccc_ddd_0684";
constexpr const char* kMagicUseCountFile = "_qqq_vvv_kkk_ccc_ddd_0685";

// A counter file holds one decimal number; missing, negative or non-numeric reads as 0.
int read_counter(const char* file) {
    return static_cast<int>(
        std::clamp<std::int64_t>(PF::to_int64(PF::read_string(file)), 0, INT_MAX));
}

void raise_counter(int& counter, const char* file) {
    if (counter < INT_MAX) ++counter;
    PF::write_string(file, PF::tostring(counter));
}

} // namespace

void TaskRewardBook::of_load() {
    of_load_video_count();
    of_load_magic_use_count();
}

void TaskRewardBook::of_load_video_count() {
    video_count = read_counter(kVideoCountFile);
}

void TaskRewardBook::of_add_video_count() {
    raise_counter(video_count, kVideoCountFile);
}

void TaskRewardBook::of_load_magic_use_count() {
    magic_use_count = read_counter(kMagicUseCountFile);
}

void TaskRewardBook::of_add_magic_use_count() {
    raise_counter(magic_use_count, kMagicUseCountFile);
}
