// The host's "game" lines of the activity states: the day's record, the star tasks with their
// boxes, and the winning streak with its window, each printed as one line.
#include "core/BrimoManager.h"
#include "host/ScriptArgs.h"
#include "host/ScriptRunner.h"
#include "progress/DailyState.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"

#include <string>

namespace host {
namespace {

std::string daily_text(const DailyState& d) {
    return "goals " + std::to_string(d.goal_1) + " " + std::to_string(d.goal_2) + " " +
           std::to_string(d.goal_3) + " " + std::to_string(d.goal_4) + ", ended " +
           std::to_string(d.levels_ended) + ", won " + std::to_string(d.levels_won) +
           ", boosters " + std::to_string(d.boosters_used) + ", three-star " +
           std::to_string(d.three_star_wins);
}

std::string tasks_text(const TaskRewardBook& book) {
    const StarTaskInfo open = book.of_is_star_task_finished();
    std::string text = open.all_rewarded ? "star none open"
                                         : "star " + std::to_string(open.target) + " open (" +
                                               open.reward_content + ")";
    text += ", wins " + std::to_string(book.of_get_win_count()) + ", boxes";
    for (const auto& [level, box] : book.of_get_succ_box_data())
        text += " " + std::to_string(level) + (box.have_reward ? " given" : "");
    return text;
}

std::string streak_text(const WinStreakEvent& s) {
    return std::string(s.is_active() ? "active" : "closed") + ", streak " +
           std::to_string(s.streak) + ", tier " + std::to_string(s.of_get_tier()) + ", left " +
           s.of_get_left_second_string();
}

} // namespace

void ScriptRunner::do_game_progress(const Words& w) {
    const std::string& what = w[0];
    if (what == "daily" && w.size() == 1) return say("game daily: " + daily_text(*g->daily_state));
    if (what == "tasks" && w.size() == 1) return say("game tasks: " + tasks_text(*g->task_book));
    WinStreakEvent& streak = *g->win_streak;
    const std::string step = w.size() > 1 ? w[1] : "";
    if (what == "streak" && w.size() == 1) return say("game streak: " + streak_text(streak));
    if (what == "streak" && step == "start" && w.size() == 2) {
        streak.of_start();
        return say("game streak start: " + streak_text(streak));
    }
    if (what == "streak" && step == "fail" && w.size() == 2) {
        streak.of_fail();
        return say("game streak fail: " + streak_text(streak));
    }
    if (what == "streak" && step == "pass" && w.size() == 3) {
        const auto level = ScriptArgs::count(w[2], 1000000);
        if (!level || *level < 1) return fail("game streak pass " + w[2], "a level number from 1");
        const bool rose = streak.of_pass_level(*level);
        return say("game streak pass " + w[2] + ": " + streak_text(streak) +
                   (rose ? ", tier rose" : ""));
    }
    fail("game " + what, "usage: game daily|tasks|streak [start|fail|pass LEVEL]");
}

} // namespace host
