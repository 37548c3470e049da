/*
 * Runs a script line by line against the harness. Each line is split, its first word is looked up
 * in the command table, the number of remaining words is checked, the app is launched if the
 * command needs it, and the handler is called through a member pointer. Handlers parse their
 * arguments, act on the harness or the stage, and report through say, fail or expect, which share
 * the output stream, the current line label and the two tallies. Node lookups by path, used by
 * clicks and by the checks, are here too.
 */
#include "host/ScriptRunner.h"

#include "host/ScriptArgs.h"
#include "host/ScriptLine.h"
#include "platform/content/Widget.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "platform/testkit/Harness.h"

#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>

namespace host {

struct ScriptRunner::Command {
    const char* name;
    // Handlers index their words on the strength of these two bounds without testing the size
    // again, so lowering min_words or raising max_words means revisiting the handler.
    std::size_t min_words; // after the name
    std::size_t max_words;
    void (ScriptRunner::*run)(const Words&);
    const char* usage;
    // False for lines that set things up before the app starts (Java answers, say).
    bool needs_app = true;
};

namespace {

// The largest size_t, so the test against max_words can never fail for these commands.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);
constexpr double kLongestAdvance = 3600; // beyond that, "skip" moves the clock without frames

} // namespace

// Built on the first call and shared by all runners. Rows that leave out the last value get
// needs_app = true; only java, echo and file turn it off. A name must appear once, as the lookup
// stops at the first match.
const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
    static const std::vector<Command> kTable = {
        {"launch", 0, 0, &ScriptRunner::do_launch, "launch"},
        {"advance", 1, 1, &ScriptRunner::do_advance, "advance SECONDS"},
        {"step", 0, 1, &ScriptRunner::do_step, "step [FRAMES]"},
        {"skip", 1, 1, &ScriptRunner::do_skip, "skip SECONDS"},
        {"tap", 2, 2, &ScriptRunner::do_tap, "tap X Y"},
        {"drag", 4, 5, &ScriptRunner::do_drag, "drag X1 Y1 X2 Y2 [MOVES]"},
        {"click", 1, 1, &ScriptRunner::do_click, "click NODE"},
        {"back", 0, 0, &ScriptRunner::do_back, "back"},
        {"background", 0, 0, &ScriptRunner::do_background, "background"},
        {"foreground", 0, 0, &ScriptRunner::do_foreground, "foreground"},
        {"java", 1, kAny, &ScriptRunner::do_java, "java answer|text|missing|present|ok|fail ...",
         false},
        {"expect", 1, kAny, &ScriptRunner::do_expect, "expect WHAT ..."},
        {"dump", 0, 2, &ScriptRunner::do_dump, "dump [scene [NODE]|java|sounds|file NAME|log]"},
        {"echo", 0, kAny, &ScriptRunner::do_echo, "echo TEXT...", false},
        {"file", 2, 2, &ScriptRunner::do_file, "file NAME TEXT", false},
        {"game", 1, 5, &ScriptRunner::do_game,
         "game init|start LEVEL|board|hint|layer|sprites|calls|panels|plan R1 C1 R2 C2|clear "
         "CLASS|effect KIND ROW COL|swap R C up|down|left|right|tap R C|booster NAME|answer "
         "CODE|win|idle [SECONDS]|status|daily|tasks|streak [start|fail|pass LEVEL]|profile|buy "
         "ROW|use-magic NAME|seed RULES [EFFECTS]|bot first|random|hint "
         "[MOVES]|hash|trace|gift|live|leave"},
        {"track", 1, kAny, &ScriptRunner::do_track, "track EVENT [ARG...]"},
        {"ad", 2, 2, &ScriptRunner::do_ad, "ad video-can|video-play|inter PLACEMENT"},
        {"ui", 1, 3, &ScriptRunner::do_ui,
         "ui dialog FILE [BACK_BUTTON]|close|open-count N|banner TEXT|loading|country LANGUAGE|"
         "sound PATH|first-use"},
        {"menu", 1, 2, &ScriptRunner::do_menu,
         "menu award|chest TEXT|select|buy-magic NAME|shop|sale|rate|privacy|exit|snowman|"
         "rank-start|competition-result|sevenday|role|activity-panel"},
    };
    return kTable;
}

// The harness and the stream are held by reference and must outlive the runner; the launch
// function is moved in.
ScriptRunner::ScriptRunner(plat::testkit::Harness& harness, std::ostream& out,
                           std::function<void()> launch)
    : harness_(harness), out_(out), launch_(std::move(launch)) {}

void ScriptRunner::run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        run_line(line, number);
        // The app asked to end (its exit dialog): the run ends here, with its tally so far.
        if (plat::Stage::get().is_end_requested()) return say("the app ended its run");
    }
}

void ScriptRunner::run_line(const std::string& line, int number) {
    std::string error;
    const auto words = ScriptLine::split(line, error);
    // Set before the first possible fail, which puts this label in its message.
    line_ = "line " + std::to_string(number);
    if (!words) return fail(line, error);
    // Blank and comment lines end here, so they neither launch the app nor touch the tallies,
    // though they still use up a line number.
    if (words->empty()) return;
    const std::string& name = words->front();
    for (const Command& c : commands()) {
        if (name != c.name) continue;
        const Words rest(words->begin() + 1, words->end());
        // Checked before the launch, so a line with the wrong number of words fails without
        // starting the app.
        if (rest.size() < c.min_words || rest.size() > c.max_words)
            return fail(line, std::string("usage: ") + c.usage);
        if (c.needs_app) launch_once();
        return (this->*c.run)(rest);
    }
    fail(line, "unknown command " + ScriptLine::quote(name));
}

void ScriptRunner::finish() {
    launch_once();
    out_ << passed_ << " passed, " << failed_ << " failed\n";
}

void ScriptRunner::launch_once() {
    if (launched_) return;
    // Set before launch_ runs, so a call that comes back here during the launch returns at once
    // instead of launching again.
    launched_ = true;
    say("launch");
    launch_();
}

void ScriptRunner::say(const std::string& text) {
    char time[32];
    // Pads the time to nine columns so the texts line up: 12.5 prints as three spaces, 12.500 and
    // two more spaces.
    std::snprintf(time, sizeof time, "%9.3f  ", plat::Stage::get().clock().elapsed());
    out_ << time << text << '\n';
}

// Adds to the failed tally whatever the cause, be it a wrong expectation or a line that could not
// run.
void ScriptRunner::fail(const std::string& what, const std::string& detail) {
    ++failed_;
    say("FAIL " + line_ + ": " + what + (detail.empty() ? "" : " (" + detail + ")"));
}

// Adds one to exactly one of the two tallies; the detail is printed only on failure.
void ScriptRunner::expect(bool ok, const std::string& what, const std::string& detail) {
    if (!ok) return fail(what, detail);
    ++passed_;
    say("pass " + what);
}

// The launch itself happens before any line that needs the app (see run_line).
void ScriptRunner::do_launch(const Words&) {}

void ScriptRunner::do_advance(const Words& w) {
    const auto seconds = ScriptArgs::seconds(w[0], kLongestAdvance);
    if (!seconds) return fail("advance " + w[0], "seconds from 0 to 3600");
    const int frames = harness_.advance(*seconds);
    say("advance " + w[0] + " (" + std::to_string(frames) + " frames)");
}

void ScriptRunner::do_step(const Words& w) {
    // With no word the count is 1 and w[0] is not read. The failure text below may read w[0],
    // because only a given word can produce an empty result.
    const auto frames = w.empty() ? std::optional<int>(1) : ScriptArgs::count(w[0], 216000);
    if (!frames) return fail("step " + w[0], "frames from 0 to 216000");
    harness_.step(*frames);
    say("step " + std::to_string(*frames));
}

void ScriptRunner::do_skip(const Words& w) {
    const auto seconds = ScriptArgs::seconds(w[0], 1e9);
    if (!seconds) return fail("skip " + w[0], "seconds from 0 up");
    // Moves only the stage clock and asks the harness for no frames, unlike advance and step.
    plat::Stage::get().clock().advance(*seconds);
    say("skip " + w[0] + " s of wall clock");
}

void ScriptRunner::do_tap(const Words& w) {
    const auto point = ScriptArgs::point(w[0], w[1]);
    if (!point) return fail("tap " + w[0] + " " + w[1], "needs two numbers");
    harness_.tap(*point);
    say("tap " + w[0] + " " + w[1]);
}

void ScriptRunner::do_drag(const Words& w) {
    const auto from = ScriptArgs::point(w[0], w[1]);
    const auto to = ScriptArgs::point(w[2], w[3]);
    const auto moves = w.size() > 4 ? ScriptArgs::count(w[4], 1000) : std::optional<int>(4);
    // count accepts 0, so the lower limit of one move is tested here. Without a fifth word the
    // drag uses 4 moves.
    if (!from || !to || !moves || *moves < 1)
        return fail("drag", "needs four numbers, moves 1-1000");
    harness_.drag(*from, *to, *moves);
    say("drag " + w[0] + " " + w[1] + " -> " + w[2] + " " + w[3]);
}

void ScriptRunner::do_click(const Words& w) {
    const std::string what = "click " + ScriptLine::quote(w[0]);
    // Asks for the front-most shown node at each step of the path, so a button in an open dialog
    // is chosen over one of the same name on the page below.
    plat::Node* node = find_path(w[0], true);
    // A widget must take the click as a finger's; any other node is tapped in its middle.
    auto* widget = dynamic_cast<plat::Widget*>(node);
    // An empty reason means success. When the path finds nothing the cast gives null as well, so
    // that case goes through harness_.tap and not through the widget check.
    const std::string why = widget               ? plat::testkit::click_failure(harness_, widget)
                            : harness_.tap(node) ? ""
                                                 : "no such node shown";
    if (!why.empty()) return fail(what, why);
    say(what);
}

namespace {

// The branch of the tree the node is in: its ancestor right under the root (or itself).
const plat::Node* branch_of(const plat::Node* node) {
    // Stops at the node whose parent has no parent itself. The root and its direct children are
    // returned as they are, because the condition is false at once for them.
    while (node->parent() && node->parent()->parent())
        node = node->parent();
    return node;
}

// Of the nodes found (in tree order), the first shown one of the front-most branch that holds
// one: a dialog opened over a page wins over the page's node of the same name, and within one
// dialog the first of its nodes wins. The first node found when none is shown.
plat::Node* front_most(const std::vector<plat::Node*>& all) {
    // Two passes. The first overwrites front for every shown node, so the last one in tree order
    // decides the branch. The second returns the first shown node in that branch. With shown nodes
    // page/ok, dialog/ok, dialog/box/ok the first pass picks dialog and the second returns
    // dialog/ok.
    const plat::Node* front = nullptr;
    for (const plat::Node* node : all)
        if (node->is_visible_in_tree()) front = branch_of(node);
    for (plat::Node* node : all)
        if (front && node->is_visible_in_tree() && branch_of(node) == front) return node;
    return all.empty() ? nullptr : all.front();
}

} // namespace

plat::Node* ScriptRunner::find_path(const std::string& path, bool front) const {
    plat::Node* node = nullptr;
    std::size_t from = 0;
    // The <= makes an empty path search once, for an empty name, and a trailing slash adds such a
    // search too. For "a/bc", of size 4, slash is 1 and then 4, the names are a and bc, and from
    // ends at 5, which stops the loop.
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        // The first name is searched through the harness and later ones below the node found
        // before. The choice at each step is final: if the next name is not under that node, no
        // other candidate is tried.
        if (front)
            node = front_most(node ? node->find_all(name) : harness_.find_all(name));
        else
            node = node ? node->find(name) : harness_.find(name);
        if (!node) return nullptr;
        from = slash + 1;
    }
    return node;
}

void ScriptRunner::do_back(const Words&) {
    harness_.back();
    say("back");
}

void ScriptRunner::do_background(const Words&) {
    harness_.to_background();
    say("background");
}

void ScriptRunner::do_foreground(const Words&) {
    harness_.to_foreground();
    say("foreground");
}

// Prints the words without quoting them again, so runs of blanks between words shrink to one,
// while blanks inside a quoted word stay.
void ScriptRunner::do_echo(const Words& w) {
    std::string text;
    for (const auto& word : w) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    say(text);
}

} // namespace host
