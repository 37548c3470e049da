// The host's "game" lines of the player's progress: the profile with its shop and boosters, the
// day's record, the star tasks with their boxes, and the winning streak with its window, each
// printed as one line.
#include "core/BrimoManager.h"
#include "host/ScriptArgs.h"
#include "host/ScriptRunner.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"

#include <string>

namespace host {
namespace {

// The player's economy: coins, lives, the purchase and video states and the boosters' counts.
std::string profile_text(const PlayerProfile& p) {
    // The two states print as their enum numbers, so renumbering the enumerators changes this
    // output and the scripts' expected text with it.
    std::string text = "coins " + std::to_string(p.money1) + ", lives " + std::to_string(p.lives) +
                       ", buy state " + std::to_string(static_cast<int>(p.buy_state)) +
                       ", video state " + std::to_string(static_cast<int>(p.video_state)) +
                       ", boosters";
    // Boosters follow the profile's own order, and one with a count of 0 is still listed, as in
    // "boosters hammer 3 bomb 0".
    for (const BoosterItem& item : p.magics)
        text += " " + item.name + " " + std::to_string(item.count);
    return text;
}

// Prints the stored counters as they stand, in a fixed order, so two days' lines can be compared
// as text.
std::string daily_text(const DailyState& d) {
    return "goals " + std::to_string(d.goal_1) + " " + std::to_string(d.goal_2) + " " +
           std::to_string(d.goal_3) + " " + std::to_string(d.goal_4) + ", ended " +
           std::to_string(d.levels_ended) + ", won " + std::to_string(d.levels_won) +
           ", boosters " + std::to_string(d.boosters_used) + ", three-star " +
           std::to_string(d.three_star_wins);
}

// The target and reward of the star task are printed only while a task is still open. A result may
// read "star 20 open (coin), wins 3, boxes 5 given 10", where box 5 has been handed out and box 10
// has not.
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

// Reads the event without changing it. The callers run their step first, so the text shows the
// state after that step.
std::string streak_text(const WinStreakEvent& s) {
    return std::string(s.is_active() ? "active" : "closed") + ", streak " +
           std::to_string(s.streak) + ", tier " + std::to_string(s.of_get_tier()) + ", left " +
           s.of_get_left_second_string();
}

} // namespace

// Serves the lines that do_game passes on before it looks for a level. The progress objects must
// exist by then, since they are dereferenced here. The word and the number of words pick the
// branch together, and whatever matches none falls to the usage text.
void ScriptRunner::do_game_progress(const Words& w) {
    const std::string& what = w[0];
    PlayerProfile& profile = *g->player_profile;
    if (what == "profile" && w.size() == 1) return say("game profile: " + profile_text(profile));
    if (what == "buy" && w.size() == 2) {
        // Shop rows count from 0, unlike level numbers. The large limit only bounds the parsing;
        // whether the row exists is left to of_buy.
        const auto index = ScriptArgs::count(w[1], 1000000);
        if (!index) return fail("game buy " + w[1], "a shop row from 0");
        // The result of the purchase is printed as a number and not judged, so a refused purchase
        // is still a normal line for the script to check.
        return say("game buy " + w[1] + ": " + std::to_string(profile.of_buy(*index)));
    }
    if (what == "use-magic" && w.size() == 2)
        return say("game use-magic " + w[1] + ": " + std::to_string(profile.of_use_magic(w[1])));
    if (what == "daily" && w.size() == 1) return say("game daily: " + daily_text(*g->daily_state));
    if (what == "tasks" && w.size() == 1) return say("game tasks: " + tasks_text(*g->task_book));
    WinStreakEvent& streak = *g->win_streak;
    // Reading w[1] only when it exists lets the tests below compare step before they look at the
    // number of words.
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
        // The level goes to of_pass_level as written, counted from 1, while "game start" takes one
        // off before its call.
        if (!level || *level < 1) return fail("game streak pass " + w[2], "a level number from 1");
        // Kept in a local so that the pass has surely happened before streak_text reads the event;
        // inside one expression the order would be easy to lose.
        const bool rose = streak.of_pass_level(*level);
        return say("game streak pass " + w[2] + ": " + streak_text(streak) +
                   (rose ? ", tier rose" : ""));
    }
    fail("game " + what,
         "usage: game profile|buy ROW|use-magic NAME|daily|tasks|streak [start|fail|pass LEVEL]");
}

} // namespace host
