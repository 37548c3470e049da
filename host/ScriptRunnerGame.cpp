// The host's "game" lines: the game's own start-up and level start on the running platform,
// and what a level start built, as text.
#include "board/rules/MatchRules.h"
#include "core/BrimoManager.h"
#include "host/ScriptArgs.h"
#include "host/ScriptRunner.h"
#include "level/LevelModel.h"
#include "level/LevelModelDump.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "progress/PlayerProfile.h"

#include <ostream>
#include <sstream>

namespace host {
namespace {

std::string goals_text(const LevelTargets& targets) {
    std::string text;
    for (const TargetItem& item : targets.of_shown_target_list())
        text += " " + item.picture + " " + std::to_string(item.of_get_left());
    return text.empty() ? " none" : text;
}

std::string budget_text() {
    return g->time_total > 0 ? std::to_string(g->time_total) + " s"
                             : std::to_string(g->moves_total) + " moves";
}

// The player's economy in one line: coins, lives, the purchase and video states and the
// boosters' counts.
std::string profile_text(const PlayerProfile& p) {
    std::string text = "coins " + std::to_string(p.money1) + ", lives " + std::to_string(p.lives) +
                       ", buy state " + std::to_string(static_cast<int>(p.buy_state)) +
                       ", video state " + std::to_string(static_cast<int>(p.video_state)) +
                       ", boosters";
    for (const BoosterItem& item : p.magics)
        text += " " + item.name + " " + std::to_string(item.count);
    return text;
}

} // namespace

void ScriptRunner::do_game(const Words& w) {
    const std::string& what = w[0];
    if (what == "init" && w.size() == 1) {
        g->of_init();
        const std::int64_t levels = g->stage_list ? g->stage_list->of_count() : 0;
        return say("game init: level set " + g->mode + ", " + std::to_string(levels) + " levels");
    }
    if (what == "start" && w.size() == 2) {
        const auto level = ScriptArgs::count(w[1], 1000000);
        if (!level || *level < 1) return fail("game start " + w[1], "a level number from 1");
        if (g->of_start(*level - 1) != 1) return fail("game start " + w[1], "the level refused");
        const LevelModel& m = *g->level_model;
        return say("game start " + w[1] + ": " + std::to_string(m.row_count) + "x" +
                   std::to_string(m.column_count) + ", " + std::to_string(m.color_count) +
                   " colours, " + budget_text() + ", goals" + goals_text(*g->level_targets));
    }
    PlayerProfile& profile = *g->player_profile;
    if (what == "profile" && w.size() == 1) return say("game profile: " + profile_text(profile));
    if (what == "buy" && w.size() == 2) {
        const auto index = ScriptArgs::count(w[1], 1000000);
        if (!index) return fail("game buy " + w[1], "a shop row from 0");
        return say("game buy " + w[1] + ": " + std::to_string(profile.of_buy(*index)));
    }
    if (what == "use-magic" && w.size() == 2)
        return say("game use-magic " + w[1] + ": " + std::to_string(profile.of_use_magic(w[1])));
    if (!g->level_model) return fail("game " + what, "no level started");
    if (what == "board" && w.size() == 1) {
        std::ostringstream text;
        LevelModelDump::of_write(text, "level " + std::to_string(g->current_level),
                                 *g->level_model);
        say("game board");
        out_ << text.str();
        return;
    }
    if (what == "hint" && w.size() == 1) {
        std::string move;
        for (const GridPos& p : g->level_model->match_rules->of_get_hint_move())
            move += " (" + std::to_string(p.row) + "," + std::to_string(p.col) + ")";
        return say("game hint:" + (move.empty() ? std::string(" none") : move));
    }
    fail("game " + what, "usage: game init|start LEVEL|board|hint|profile|buy ROW|use-magic NAME");
}

} // namespace host
