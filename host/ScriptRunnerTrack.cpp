// The host's "track" and "ad" lines: the game's analytics records, attribution answers and
// tokens, and the rewarded-video and interstitial services, against the scripted Java side.
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "host/ScriptLine.h"
#include "host/ScriptRunner.h"
#include "platform/java/ScriptedJavaBridge.h"

#include <functional>
#include <map>

namespace host {
namespace {

using Words = std::vector<std::string>;

// A handler indexes its words without checking them, so args has to equal the number of words its
// lambda reads. do_track compares the count before it calls run.
struct TrackLine {
    std::size_t args;
    std::function<void(const Words&)> run;
};

// Each event by its script name, with the count of words it takes.
const std::map<std::string, TrackLine>& track_lines() {
    // Built once, on the first call. The lambdas capture nothing and read g when they run, so the
    // table never holds on to one manager.
    static const std::map<std::string, TrackLine> kLines = {
        {"level_start", {0, [](const Words&) { g->tracker->of_track_level_start(); }}},
        {"level_succ", {0, [](const Words&) { g->tracker->of_track_level_succ(); }}},
        {"level_fail", {0, [](const Words&) { g->tracker->of_track_level_fail(); }}},
        {"level_retry", {0, [](const Words&) { g->tracker->of_track_level_retry(); }}},
        {"level_exit", {0, [](const Words&) { g->tracker->of_track_level_exit(); }}},
        {"tool_use", {1, [](const Words& w) { g->tracker->of_add_magic_used(w[0]); }}},
        {"money2_use",
         {2, [](const Words& w) { g->tracker->of_track_money2_use(PF::to_int64(w[0]), w[1]); }}},
        {"function", {1, [](const Words& w) { g->of_track_function(w[0]); }}},
        {"event_time", {1, [](const Words& w) { g->of_adjust_event_time(w[0]); }}},
        {"error", {1, [](const Words& w) { g->tracker->of_track_error_event(w[0]); }}},
        {"ad", {1, [](const Words& w) { g->tracker->of_track_ad(w[0]); }}},
        {"purchase", {1, [](const Words& w) { g->tracker->of_track_purchase_verified(w[0]); }}},
        {"adjust", {1, [](const Words& w) { g->tracker->of_set_adjust_user_info(w[0]); }}},
        {"continue", {0, [](const Words&) { g->tracker->of_track_continue_count(); }}},
        {"money1_use",
         {2, [](const Words& w) { g->tracker->of_track_money1_use(w[0], 1, PF::to_int64(w[1])); }}},
    };
    return kLines;
}

// The total since the bridge began recording, not the count for one line. do_track takes it twice
// and prints the difference.
std::size_t record_count() {
    return plat::ScriptedJavaBridge::get().calls_of("of_satcic_ostrel_track").size();
}

} // namespace

// Needs at least one word, the event's script name. The line passes whatever number of records the
// event makes, and the number is only printed.
void ScriptRunner::do_track(const Words& w) {
    const std::string what = "track " + ScriptLine::joined(w);
    const auto line = track_lines().find(w[0]);
    // The name is counted in w, so "money2_use 5 gift" has three words and matches args 2. The
    // end() test comes first, as an unknown name has no entry to read args from.
    if (line == track_lines().end() || line->second.args != w.size() - 1)
        return fail(what, "usage: track level_start|level_succ|level_fail|level_retry|"
                          "level_exit|continue | tool_use NAME | money1_use TOOL AMOUNT | "
                          "money2_use AMOUNT REASON | function NAME | event_time NAME | "
                          "error INFO | ad MESSAGE | purchase MESSAGE | adjust MESSAGE");
    // Taken before the event runs: with 4 records before and 6 after, the line reports 2.
    const std::size_t before = record_count();
    // The name is dropped, so w[0] inside a handler is the first argument.
    line->second.run(Words(w.begin() + 1, w.end()));
    say(what + ": " + std::to_string(record_count() - before) + " records");
}

// A refusal is an answer here, not a failed line: "no" and "not shown" are printed through say,
// and only an unknown form reaches fail.
void ScriptRunner::do_ad(const Words& w) {
    const std::string what = "ad " + ScriptLine::joined(w);
    if (w[0] == "video-can") return say(what + ": " + (g->of_video_can_play(w[1]) ? "yes" : "no"));
    if (w[0] == "video-play") {
        // Prints no outcome, unlike the two other forms, so the line shows only that the call was
        // made.
        g->of_video_play(w[1]);
        return say(what);
    }
    if (w[0] == "inter") return say(what + ": " + (g->of_inter_play(w[1]) ? "shown" : "not shown"));
    fail(what, "usage: ad video-can|video-play|inter PLACEMENT");
}

} // namespace host
