/*
 * Passes game events to the tracker and ad requests to the platform through PFJava, each ad
 * request carrying its placement and the current level. Videos take two steps, as of_video_play
 * does not itself ask of_video_can_play, while of_inter_play checks and plays in one call.
 */
#include "core/BrimoManager.h"

#include "core/EventTracker.h"
#include "core/PFJava.h"
#include "platform/runtime/Stage.h"
#include "progress/PlayerProfile.h"
#include "progress/TaskRewardBook.h"

namespace {

constexpr const char* kEventTimeFile = "event_time_";
// The end-of-level video waits until the player knows the game a little.
constexpr const char* kFinishVideo = "n_video_finish_ad_play";
constexpr int kFinishVideoFirstLevel = 5;

} // namespace

void BrimoManager::of_track_function(const std::string& name) {
    tracker->of_track_function_event(name);
}

void BrimoManager::of_adjust_event_time(const std::string& name) {
    EventTracker::of_raise_counter_file(kEventTimeFile + name);
    of_track_function(name);
}

std::int64_t BrimoManager::of_today_number() const {
    return is_tiny_screen() ? kTinyScreenDay : PFJava::of_get_today_number();
}

bool BrimoManager::of_video_can_play(const std::string& placement) const {
    // Level 4 is refused here without asking the platform; from level 5 on the platform decides.
    if (placement == kFinishVideo && current_level < kFinishVideoFirstLevel) return false;
    return PFJava::cpp_func_of_can_play_ad_video(placement, current_level) == 1;
}

void BrimoManager::of_video_play(const std::string& placement) {
    // State and start time are set before the platform call, so code run by that call already
    // finds them. The video is counted when it starts, not when it ends.
    player_profile->video_state = VideoState::playing;
    player_profile->video_start_time = plat::Stage::get().clock().whole_seconds();
    task_book->of_add_video_count();
    PFJava::cpp_func_of_play_ad_video(placement, current_level);
}

bool BrimoManager::of_inter_play(const std::string& placement) {
    if (PFJava::cpp_func_of_can_play_ad_inter(placement, current_level) != 1) return false;
    PFJava::cpp_func_of_play_inter_pub(placement, current_level);
    // True means the ad was requested, not that it has been watched.
    return true;
}
