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
    if (what == "daily" || what == "tasks" || what == "streak") return do_game_progress(w);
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
    fail("game " + what, "usage: game init|start LEVEL|board|hint|daily|tasks|streak ...");
}

} // namespace host
