#pragma once

#include "platform/java/JavaSignature.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class Node;
}
namespace plat::testkit {
class Harness;
}

class DialogActionListener;
class LayerGame;

namespace host {

class LevelSimulator;

// Plays host script lines against the running platform: time, input, Java answers and
// messages, expectations and dumps. Every line it runs is printed with the clock time since
// the start; expectations are tallied, and a line that cannot be run (unknown command, wrong
// arguments) counts as a failed expectation, so a broken script never passes.
class ScriptRunner {
public:
    using Words = std::vector<std::string>;

    // `launch` starts the app; it runs once, before the first line that needs the app
    // running (every line but the Java set-up lines and "echo"), or at `finish`.
    ScriptRunner(plat::testkit::Harness& harness, std::ostream& out, std::function<void()> launch);

    // Every line of the stream, numbered from 1.
    void run(std::istream& script);
    void run_line(const std::string& line, int number);
    // Launches when no line has, then prints the tally line.
    void finish();

    // The seeds `game init` seeds the game's two random streams with again, after the
    // manager's start-up has seeded them from the clock (the host's --seed and
    // --effects-seed; 1 and 1 unless set).
    void set_seeds(unsigned rules, unsigned effects);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    struct Command;
    static const std::vector<Command>& commands();

    // Arguments as script words, for dumps and for matching `expect java`.
    static Words words_of(const plat::JavaArgs& args);

    void launch_once();
    // A node by a path of names, "a/b/c", each found under the one before; null when any is
    // missing. With `front`, each name is the front-most shown node of that name (what a
    // finger would tap when two dialogs share a button name).
    plat::Node* find_path(const std::string& path, bool front = false) const;
    // The text of a label node of any kind; none for another node.
    static std::optional<std::string> label_text(const plat::Node* node);
    void say(const std::string& text);
    // A failed line or expectation; `detail` says why.
    void fail(const std::string& what, const std::string& detail);
    void expect(bool ok, const std::string& what, const std::string& detail = "");

    // Handlers; the words after the command name.
    void do_launch(const Words& w);
    void do_advance(const Words& w);
    void do_step(const Words& w);
    void do_skip(const Words& w);
    void do_tap(const Words& w);
    void do_drag(const Words& w);
    void do_click(const Words& w);
    void do_back(const Words& w);
    void do_background(const Words& w);
    void do_foreground(const Words& w);
    void do_java(const Words& w);
    void do_expect(const Words& w);
    void do_dump(const Words& w);
    void do_echo(const Words& w);
    // Writes a file of the writable directory, before or after the launch.
    void do_file(const Words& w);
    // The game's start-up, level start and what it built (ScriptRunnerGame.cpp).
    void do_game(const Words& w);
    // "game plan" and "game clear" on the running board.
    void do_game_turn(const Words& w, LayerGame& layer);
    // "game panels": both panels of the running level layer as text.
    void do_game_panels(const LayerGame& layer);
    // The level layer of the running scene; null when none runs.
    static LayerGame* running_layer();
    // The level's board as "game board" prints it.
    void write_game_board();
    // "game idle" and "game status": the turn run until the board is idle, the turn state
    // (ScriptRunnerTurn.cpp).
    void do_game_settle(const Words& w, LayerGame& layer);
    // "game swap", "game tap" and "game booster": a finger on the level layer, a booster
    // chosen as the lower panel's button does (ScriptRunnerTouch.cpp).
    void do_game_touch(const Words& w, LayerGame& layer);
    // "game seed", "game bot", "game hash", "game trace", "game gift" and "expect hash"
    // (ScriptRunnerSim.cpp).
    void do_game_sim(const Words& w);
    void expect_hash(const Words& args);
    LevelSimulator& simulator();
    // "game answer CODE" and "game win" (ScriptRunnerFinish.cpp).
    void do_game_finish(const Words& w, LayerGame& layer);
    // The turn state's fields by name, in the order "game status" prints them.
    static std::vector<std::pair<std::string, std::string>> turn_status(const LayerGame& layer);
    void expect_status(const std::string& field, const std::string& value);
    // The level layer recorded a call of that name (or none).
    void expect_layer_call(const std::string& name, bool called);
    // The activity states: the daily record, the star tasks and boxes, the winning streak
    // (ScriptRunnerProgress.cpp).
    void do_game_progress(const Words& w);
    // Analytics records and the advertisement services (ScriptRunnerTrack.cpp).
    void do_track(const Words& w);
    void do_ad(const Words& w);
    // Dialogs, banners, overlays and the manager's screen services (ScriptRunnerUi.cpp).
    void do_ui(const Words& w);
    // The menus' dialogs over the running scene (ScriptRunnerMenu.cpp).
    void do_menu(const Words& w);

    plat::testkit::Harness& harness_;
    std::ostream& out_;
    std::function<void()> launch_;
    bool launched_ = false;
    std::string line_; // the line being run, for messages
    int passed_ = 0;
    int failed_ = 0;
    // Hears the menus' dialogs opened by "menu" lines; made by the first of them.
    std::shared_ptr<DialogActionListener> menu_listener_;
    unsigned rules_seed_ = 1;
    unsigned effects_seed_ = 1;
    // Plays the running level for the simulation lines; made by the first of them.
    std::shared_ptr<LevelSimulator> simulator_;
};

} // namespace host
