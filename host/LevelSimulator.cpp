/*
 * Finds the running game layer, feeds it touches and steps the harness until the board comes to
 * rest. play loops over play_move, which picks a swap, sends it as a touch and calls wait_settled;
 * end_level takes over once the level is won or a continue is offered. wait_settled is the loop
 * the others rest on: after each frame it compares a new Watch with the previous one, adds to the
 * counters and the trace and, unless switched off, checks the invariants. A wait that fails goes
 * through break_run, which stores the outcome and the error text. attach has to come first, since
 * these steps read the retained layer.
 */
#include "host/LevelSimulator.h"

#include "board/rules/MatchRules.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"
#include "level/LevelModelDump.h"
#include "level/LevelTargets.h"
#include "platform/content/Sprite.h"
#include "platform/content/Widget.h"
#include "platform/runtime/InputDispatcher.h"
#include "platform/runtime/MissRecord.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "platform/testkit/Harness.h"
#include "progress/PlayerProfile.h"
#include "scene/DialogContinue.h"
#include "scene/LayerGame.h"
#include "scene/PanelDown.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string_view>

namespace host {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr std::size_t kDumpTraceLines = 16;
// The codes answer_continue passes to the layer's dialog action; they have to agree with what the
// layer expects there.
constexpr int kContinueCode = 12;
constexpr int kGiveUpCode = 11;
constexpr float kSwipeCells = 0.5f;
constexpr const char* kTapContinue = "button_tap_continue";
// Compared several times a frame: a view, so its length is known.
constexpr std::string_view kLayerName = "layer_game_current";

// The whole frames a wait of `seconds` may step.
int frames_in(double seconds) {
    // Rounds up, so 0.51 s gives 31 frames. The small amount taken off first keeps a quotient that
    // lands a hair above a whole number from costing an extra frame: 0.5 s stays at 30.
    return static_cast<int>(std::ceil(seconds / kFrame - 1e-9));
}

// The random bot's own draws, so that choosing a move never takes a draw from the game's
// streams.
std::minstd_rand& bot_engine() {
    // One engine for the whole process, shared by all simulators; seed_streams sets it back to a
    // known state.
    static std::minstd_rand engine(1);
    return engine;
}

// A trace line's time: the seconds with three decimals, right-aligned in nine characters, and a
// space (as "%9.3f " prints them; a line is written for nearly every frame's event).
std::string time_column(double seconds) {
    constexpr std::size_t kWidth = 9;
    char digits[32];
    const char* end =
        std::to_chars(digits, digits + sizeof digits, seconds, std::chars_format::fixed, 3).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    // 12.5 prints as "12.500", six characters, so three spaces go in front. The length test keeps
    // the unsigned subtraction from wrapping when a time is longer than the column; such a time is
    // written in full.
    std::string text(length < kWidth ? kWidth - length : 0, ' ');
    text.append(digits, length);
    text += ' ';
    return text;
}

std::string square(GridPos p) {
    return "(" + std::to_string(p.row) + "," + std::to_string(p.col) + ")";
}

// Zero while no level targets exist, so a Watch or a hash can be taken then as well.
std::int64_t target(TargetSlot slot) {
    return g->level_targets ? g->level_targets->of_get(slot) : 0;
}

// Takes a distance in cells to a direction. One cell over gives about 1 or -1, and the half-cell
// dead zone turns rounding noise on the other axis into 0.
int sign(float v) {
    return v > 0.5f ? 1 : v < -0.5f ? -1 : 0;
}

// The piece sprites as the fall sees them, top row first: "." none, "o" at rest, "F" falling,
// "W" falling and waiting for its next square, "w" at rest and waiting.
void of_write_sprites(std::ostream& out, const GameBoard& board) {
    out << "sprites:\n";
    // The row is signed so that an empty board starts at -1 and skips the loop; an unsigned
    // counter would never drop below 0.
    for (int row = static_cast<int>(board.piece_sprites.size()) - 1; row >= 0; --row) {
        out << " " << row << " |";
        for (const PieceSprite* piece : board.piece_sprites[static_cast<std::size_t>(row)]) {
            const char mark = !piece           ? '.'
                              : piece->downing ? (piece->is_downing_hold() ? 'W' : 'F')
                                               : (piece->is_downing_hold() ? 'w' : 'o');
            out << " " << mark;
        }
        out << "\n";
    }
}

// The legal swaps of every square with its right and next-row neighbour, in row order; only the
// first one when `first_only`.
std::vector<std::pair<GridPos, GridPos>> legal_swaps(LevelModel& model, bool first_only) {
    // Looking only right and to the next row lists each pair of neighbours once. The colours are
    // fetched once and handed to the rules for every pair, so the model must not change during the
    // scan.
    const MatchRules& rules = *model.match_rules;
    Matrix<int> colors = model.of_get_color_matrix();
    std::vector<std::pair<GridPos, GridPos>> legal;
    const auto can_touch = [&](int r, int c) {
        return model.of_check_help_region_can_clicked(r, c);
    };
    for (int r = 0; r < model.row_count; ++r)
        for (int c = 0; c < model.column_count; ++c)
            for (const GridPos n : {GridPos(r, c + 1), GridPos(r + 1, c)}) {
                // The bounds test comes first, so can_touch is never asked about a square off the
                // board: with 9 columns, (0,8) has the right neighbour (0,9), which is dropped
                // here.
                if (!model.is_inside(n.row, n.col) || !can_touch(r, c) || !can_touch(n.row, n.col))
                    continue;
                if (rules.of_get_action(colors, r, c, n.row, n.col, true) == SWAP_NONE) continue;
                legal.emplace_back(GridPos(r, c), n);
                if (first_only) return legal;
            }
    return legal;
}

} // namespace

// What the frame before showed of the turn state.
struct LevelSimulator::Watch {
    std::int64_t clears = 0;
    std::int64_t settles = 0;
    std::int32_t rounds = 0;
    std::int32_t chains = 0;
    std::int32_t turn = 0;
    std::int32_t shuffles = 0;
    std::uint8_t falling = 0;
    // Runs the other way round from its name: a drop to 0 marks a failure, and a rise from 0 marks
    // that failure being taken back.
    std::uint8_t fail_pending = 1;
    std::uint8_t passed = 0;
    std::uint8_t end_done = 0;

    // Copies plain values, so the snapshot stays as it was while the board moves on. observe_frame
    // takes one per frame and compares it with the last.
    explicit Watch(const GameBoard& b)
        : clears(target(TargetSlot::combo_count)), settles(target(TargetSlot::fall_rounds)),
          rounds(b.tool_round), chains(b.clear_chains), turn(b.turn), shuffles(b.shuffle_tries),
          falling(b.falling), fail_pending(b.fail_pending), passed(b.passed), end_done(b.end_done) {
    }
};

LevelSimulator::LevelSimulator(plat::testkit::Harness& harness) : harness_(harness) {}

LevelSimulator::~LevelSimulator() {
    detach();
}

// Gives back the reference that attach took. Clearing the pointer makes a second call do nothing,
// which matters as the destructor calls this even after an explicit detach.
void LevelSimulator::detach() {
    if (layer_) layer_->release();
    layer_ = nullptr;
}

void LevelSimulator::seed_streams(unsigned rules, unsigned effects) {
    RandomSource::seed(rules);
    RandomSource::seed_effects(effects);
    bot_engine().seed(rules);
}

LayerGame* LevelSimulator::running_layer() {
    plat::MissRecord::Quiet probe; // the bot's look-ups are not the game's
    plat::Scene* scene = plat::Stage::get().running_scene();
    // The cast also gives null when a node of that name is of another type.
    return scene ? dynamic_cast<LayerGame*>(scene->find(std::string(kLayerName))) : nullptr;
}

std::uint64_t LevelSimulator::board_hash() {
    if (!g->level_model) return 0;
    // Hashed after every move: the text keeps its room between calls.
    static std::string text;
    text.clear();
    LevelModelDump::of_append(text, "", *g->level_model);
    // The spaces keep neighbouring numbers apart: without them 12 moves and 3 seconds would hash
    // like 1 move and 23 seconds.
    text += std::to_string(g->moves_left) + ' ' + std::to_string(g->time_left) + ' ' +
            std::to_string(target(TargetSlot::score));
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    // Read as unsigned char, since a signed char above 127 would spread its sign bits over the
    // hash and make it differ between platforms. The multiplication wraps at 64 bits, as the hash
    // intends.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string LevelSimulator::hash_text(std::uint64_t hash) {
    char text[24];
    // Padded to 16 digits, so 255 becomes "00000000000000ff" and hashes line up in a trace; with
    // the closing zero that takes 17 of the 24 characters.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Sends the whole gesture without stepping a frame and reports nothing back, so callers look at
// the board or the move count afterwards to learn whether it was taken.
void LevelSimulator::touch_square(const GameBoard& board, GridPos at, float dx, float dy,
                                  bool swipe) {
    if (!board.piece_layer) return;
    // Works out the point in the piece layer's own units before converting it to world space. With
    // dx 1, 0.5 cells and a cell 80 wide, the finger ends 40 to the right of the centre.
    auto world = [&](float cells) {
        const plat::Vec2 c = board.of_cell_center(at.row, at.col);
        return board.piece_layer->convert_to_world_space(
            {c.x + dx * cells * board.cell_size[0], c.y + dy * cells * board.cell_size[1]});
    };
    plat::InputDispatcher& input = plat::Stage::get().input();
    input.touch_began(0, world(0));
    const plat::Vec2 end = world(swipe ? kSwipeCells : 0);
    if (swipe) input.touch_moved(0, end);
    input.touch_ended(0, end);
}

const char* LevelSimulator::outcome_name(Outcome outcome) {
    switch (outcome) {
    case Outcome::passed:
        return "passed";
    case Outcome::failed:
        return "failed";
    case Outcome::stuck:
        return "stuck";
    case Outcome::watchdog:
        return "watchdog";
    case Outcome::broken:
        return "invariant";
    case Outcome::playing:
        break;
    }
    return "playing";
}

bool LevelSimulator::attach() {
    LayerGame* layer = running_layer();
    if (!layer || !layer->board) return false;
    // Attaching again to the same layer keeps the trace, the moves and the outcome; only a new
    // layer starts them over.
    if (layer == layer_) return true;
    detach();
    layer_ = layer;
    layer_->retain();
    // Set before the first note, whose time is counted from here.
    start_ = harness_.now();
    trace_.clear();
    last_note_ = 0;
    moves_.clear();
    error_.clear();
    outcome_ = Outcome::playing;
    continue_taken_ = false;
    booster_forced_ = false;
    invariants_.of_reset(*layer_->board, true);
    note("level " + std::to_string(g->current_level) + " attached, hash " +
         hash_text(board_hash()));
    return true;
}

// Asked several times a frame: the attached layer is walked up to the running scene instead of
// searching the scene for the layer's name.
bool LevelSimulator::is_attached() const {
    // Besides a missing board, a changed name ends the attachment, so a layer renamed while still
    // in the scene no longer counts as the current one.
    if (!layer_ || !layer_->board || layer_->name() != kLayerName) return false;
    const plat::Node* scene = plat::Stage::get().running_scene();
    const plat::Node* at = layer_;
    while (at && at != scene)
        at = at->parent();
    // With no running scene the walk ends at null, which would equal the null scene; testing the
    // scene first makes that case false.
    return scene && at == scene;
}

double LevelSimulator::since_start() const {
    return harness_.now() - start_;
}

void LevelSimulator::note(const std::string& text) {
    // Kept apart from the text so that the watchdog message can tell how long nothing has been
    // noted.
    last_note_ = since_start();
    trace_.push_back(time_column(last_note_) + text);
}

// A layer that has left the running scene counts as ended. The order matters: the board may be
// read only once is_attached has held.
bool LevelSimulator::has_ended() const {
    return !is_attached() || layer_->board->end_done;
}

bool LevelSimulator::is_continue_offered() const {
    return is_attached() && is_continue_shown();
}

// Asked every frame of a wait: the dialog is looked for only once the failure is handled.
bool LevelSimulator::is_continue_shown() const {
    if (layer_->board->fail_pending != 0) return false;
    plat::MissRecord::Quiet probe;
    return layer_->child_by_name(DialogContinue::kName);
}

bool LevelSimulator::is_tap_continue_shown() const {
    plat::MissRecord::Quiet probe;
    const plat::Node* tap = layer_->layout ? layer_->layout->find(kTapContinue) : nullptr;
    return tap && tap->is_visible();
}

// The level's end finishes either kind of wait. With `until_end` an idle board or an open dialog
// does not, so the caller must already have set off what leads to the end.
bool LevelSimulator::is_wait_over(bool until_end) const {
    const GameBoard& board = *layer_->board;
    if (board.end_done) return true;
    if (until_end) return false;
    // The board takes no touch while a piece still moves, so the bot waits for that too.
    return (board.is_idle() && !board.is_any_piece_animating()) || is_continue_shown() ||
           (board.passed && is_tap_continue_shown());
}

// Finds events by comparing two snapshots, so several within one frame come out as one line: a
// clear count going from 3 to 5 adds 2 and notes "clear x2". Lines of the same frame follow the
// order of the tests below, not the order in which things happened.
void LevelSimulator::observe_frame(Watch& w, MoveCounters& counters) {
    const GameBoard& b = *layer_->board;
    const Watch now(b);
    ++counters.frames;
    if (now.clears > w.clears) {
        counters.clears += static_cast<int>(now.clears - w.clears);
        note("clear" + (now.clears - w.clears > 1 ? " x" + std::to_string(now.clears - w.clears)
                                                  : std::string()));
    }
    if (now.rounds > w.rounds) {
        counters.rounds += now.rounds - w.rounds;
        note("round " + std::to_string(now.rounds));
    }
    // Only a rise counts as cascades. When the number drops, the change is noted below but nothing
    // is taken off the total.
    if (now.chains > w.chains) counters.cascades += now.chains - w.chains;
    if (now.chains != w.chains) note("clear chains " + std::to_string(now.chains));
    if (now.falling != w.falling) note(now.falling ? "fall start" : "fall end");
    if (now.settles > w.settles) {
        counters.settles += static_cast<int>(now.settles - w.settles);
        note("settle step");
    }
    if (now.shuffles > w.shuffles) {
        counters.shuffles += now.shuffles - w.shuffles;
        note("shuffle " + std::to_string(now.shuffles));
    }
    if (now.turn > w.turn) {
        counters.turn_ends += now.turn - w.turn;
        note("end of turn " + std::to_string(now.turn));
    }
    if (now.fail_pending < w.fail_pending) note("failure");
    if (now.fail_pending > w.fail_pending) note("failure taken back");
    if (now.passed && !w.passed) note("success");
    if (now.end_done && !w.end_done) note("level end");
    // The new snapshot becomes the base for the next frame; without this the same change would be
    // counted again every frame.
    w = now;
}

// Returns false in every case, so a caller can end with "return break_run(...)". The text is built
// at once, while the board still shows the state that failed.
bool LevelSimulator::break_run(Outcome outcome, const std::string& why) {
    outcome_ = outcome;
    std::ostringstream text;
    text << why << "\n  last trace lines:\n";
    // Keeps the last 16 lines: with 20 in the trace it starts at index 4. Shorter traces start at
    // 0, as the unsigned subtraction would wrap.
    const std::size_t from = trace_.size() > kDumpTraceLines ? trace_.size() - kDumpTraceLines : 0;
    for (std::size_t i = from; i < trace_.size(); ++i)
        text << "  " << trace_[i] << "\n";
    if (g->level_model) LevelModelDump::of_write(text, "board", *g->level_model);
    // One of the callers reports that no layer is attached, so the board's fields are read only
    // after asking again.
    if (is_attached()) {
        const GameBoard& b = *layer_->board;
        const plat::Node* node = b.board_node;
        text << "  locked " << int(b.locked) << ", falling " << int(b.falling) << ", busy "
             << b.busy << ", clear chains " << b.clear_chains << ", same pending " << b.same_pending
             << ", arrows " << b.arrows_in_flight << ", steps pending on the board node "
             << (node ? node->running_action_count() : 0) << "\n";
        of_write_sprites(text, b);
    }
    error_ = text.str();
    return false;
}

// Steps one frame at a time until is_wait_over holds, then stores the counters in last_wait_ for
// the move being recorded. A board already at rest costs no frame and leaves counters of zero. The
// number of frames is bounded, so a board that never settles ends in a watchdog error and not in
// an endless loop.
bool LevelSimulator::wait_settled(double limit, bool until_end) {
    if (!is_attached()) return break_run(Outcome::stuck, "no level layer");
    error_.clear();
    invariants_.of_reset(*layer_->board, false);
    Watch watch(*layer_->board);
    MoveCounters counters;
    const std::uint64_t draws = RandomSource::draws();
    const double started = harness_.now();
    const int most = frames_in(limit);
    int frame = 0;
    // The layer is attached at every test: checked above and after each frame.
    for (; !is_wait_over(until_end); ++frame) {
        // Tested after is_wait_over, so a board that settles on the very last frame still passes.
        // The default 120 s allow 7200 frames.
        if (frame >= most) {
            // The wait's own counts and the quiet time since the last event tell a cascade
            // that goes on from a turn-cycle step that never returns.
            char why[256];
            std::snprintf(why, sizeof why,
                          "watchdog: the board did not settle in %.0f s\n  in this wait: %d "
                          "clears, %d tool rounds, %d settle steps, %d cascades; last event "
                          "%.3f s ago",
                          limit, counters.clears, counters.rounds, counters.settles,
                          counters.cascades, since_start() - last_note_);
            return break_run(Outcome::watchdog, why);
        }
        harness_.step(1);
        // A step can replace the scene, so this has to come before anything reads the board.
        // Losing the layer ends the wait as a success; has_ended then tells the caller that the
        // level is over.
        if (!is_attached()) break;
        observe_frame(watch, counters);
        if (!checks_) continue;
        const std::string broken = invariants_.of_check_frame(*layer_->board, continue_taken_);
        if (!broken.empty())
            return break_run(Outcome::broken, "invariant: " + broken + " (frame " +
                                                  std::to_string(frame + 1) + " of the wait)");
        // The accepted continue has raised the failure flag again.
        if (layer_->board->fail_pending) continue_taken_ = false;
    }
    counters.seconds = harness_.now() - started;
    // The stream's counter runs on over the whole run, so the value read at the start is taken off
    // to leave this wait's share.
    counters.draws = RandomSource::draws() - draws;
    last_wait_ = counters;
    if (!checks_ || !is_attached()) return true;
    const GameBoard& board = *layer_->board;
    if (const std::string broken = invariants_.of_check_settled(board); !broken.empty())
        return break_run(Outcome::broken, "invariant: " + broken + " (settled at frame " +
                                              std::to_string(frame) + " of the wait)");
    // A wait may also end at the level's end, at the continue dialog or at the tap button, where
    // the board need not be idle; the idle rules are checked only when it is.
    if (!board.is_idle()) return true;
    const std::string broken = TurnInvariants::of_check_idle(board);
    if (!broken.empty()) return break_run(Outcome::broken, "invariant at idle: " + broken);
    return true;
}

// Tells the invariants first, so the turn end this event causes is already expected when the next
// frame is checked.
void LevelSimulator::on_turn_event(const std::string& what, bool on_clear) {
    invariants_.of_event(on_clear);
    note(what);
}

void LevelSimulator::on_continue_accepted() {
    continue_taken_ = true;
    // Only a continue that changed the board clears, and that clear ends a turn.
    on_turn_event("continue accepted", true);
}

// Gives false only when neither a legal swap nor a hint exists. The hint driver goes straight to
// the hint; the other two fall back on it when the list is empty.
bool LevelSimulator::pick_move(BotDriver driver, GridPos& a, GridPos& b, int& swap_class) const {
    LevelModel& model = *g->level_model;
    MatchRules& rules = *model.match_rules;
    if (driver != BotDriver::hint) {
        const std::vector<std::pair<GridPos, GridPos>> legal =
            legal_swaps(model, driver == BotDriver::first);
        if (!legal.empty()) {
            // The random driver takes one draw and reduces it by the list's length: a draw of 17
            // over 5 swaps picks index 2. An empty list never gets here, so the modulo has no zero
            // divisor.
            const std::size_t pick = driver == BotDriver::first ? 0 : bot_engine()() % legal.size();
            a = legal[pick].first;
            b = legal[pick].second;
            swap_class = rules.of_get_action(a.row, a.col, b.row, b.col);
            return true;
        }
    }
    const std::vector<GridPos> hint = rules.of_get_hint_move();
    if (hint.empty()) return false;
    a = hint.front();
    // A hint of one square is a tap: both ends are set to it, and play_move sends no swipe when
    // they are equal.
    b = hint.size() > 1 ? hint[1] : hint.front();
    swap_class = rules.of_get_action(a.row, a.col, b.row, b.col);
    return true;
}

// A level whose tutorial forces a booster: the booster is chosen, then its square tapped.
bool LevelSimulator::play_forced_booster() {
    LevelModel& model = *g->level_model;
    if (booster_forced_ || model.helping_magic_gaming.empty() ||
        model.helping_magic_gaming_points.empty() || !g->player_profile || !layer_->panel_down)
        return false;
    BoosterItem* item = g->player_profile->of_get_magic(model.helping_magic_gaming);
    if (!item || item->count < 1) return false;
    if (!item->selected) layer_->panel_down->on_magic(model.helping_magic_gaming);
    const GridPos at = model.helping_magic_gaming_points.front();
    touch_square(*layer_->board, at, 0, 0, false);
    // A lock right after the tap, before any frame is stepped, is the sign that the board took it.
    // Otherwise booster_forced_ stays false and the next move may try again.
    if (!layer_->board->locked) return false;
    booster_forced_ = true;
    on_turn_event("booster " + item->name + " at " + square(at), true);
    if (!wait_settled()) return false;
    moves_.push_back({static_cast<int>(moves_.size()) + 1, at, at, 0, last_wait_, board_hash()});
    return true;
}

bool LevelSimulator::play_move(BotDriver driver) {
    if (!is_attached()) return break_run(Outcome::stuck, "no level layer");
    if (has_ended()) return false;
    if (play_forced_booster()) return true;
    // play_forced_booster also gives false when its wait broke the run, and no further move may
    // follow then. An outcome other than playing lasts until attach meets a new layer.
    if (outcome_ != Outcome::playing) return false;
    GridPos a, b;
    int swap_class = 0;
    const std::int64_t used = g->moves_used;
    bool accepted = false;
    // At most two tries: the driver's choice, then the hint. When the driver is the hint itself,
    // the test in the loop ends it after one.
    for (BotDriver each : {driver, BotDriver::hint}) {
        if (!pick_move(each, a, b, swap_class)) break;
        const GameBoard& board = *layer_->board;
        const plat::Vec2 from = board.of_cell_center(a.row, a.col);
        const plat::Vec2 to = board.of_cell_center(b.row, b.col);
        // The direction comes from the two cell centres, so it holds whichever way rows run on
        // screen. For a neighbour one column to the right the quotients are about 1 and 0, giving
        // a swipe along (1, 0).
        touch_square(board, a, static_cast<float>(sign((to.x - from.x) / board.cell_size[0])),
                     static_cast<float>(sign((to.y - from.y) / board.cell_size[1])), !(a == b));
        // Compared with the count from before both tries and read before any frame is stepped, so
        // the layer has to count a move while it handles the touch.
        accepted = g->moves_used > used;
        if (accepted || each == BotDriver::hint) break;
        // The refused swap locks the board for a moment; the hint is tried once it settles.
        if (!wait_settled()) return false;
    }
    if (!accepted) {
        note("no move the board accepts");
        outcome_ = Outcome::stuck;
        return false;
    }
    // Numbered and noted before the wait, so the move's line stands above the events it sets off;
    // the record follows afterwards, as it needs the wait's counters and the settled hash.
    const int number = static_cast<int>(moves_.size()) + 1;
    // The ledger counts the move from the moves used.
    note("move " + std::to_string(number) + " " + square(a) + "-" + square(b) + " class " +
         std::to_string(swap_class));
    const bool settled = wait_settled();
    moves_.push_back({number, a, b, swap_class, last_wait_, board_hash()});
    return settled;
}

bool LevelSimulator::answer_continue(int code) {
    DialogPub* dialog = nullptr;
    {
        // The probe lives only for this look-up, so look-ups made by the dialog's own action below
        // are recorded as usual.
        plat::MissRecord::Quiet probe;
        dialog = dynamic_cast<DialogPub*>(layer_->child_by_name(DialogContinue::kName));
    }
    // The acceptance is noted before the action runs, so the frames checked in the wait already
    // know of it. Giving up waits for the level's end; a continue waits only until play can go on.
    if (code == kContinueCode)
        on_continue_accepted();
    else
        note("give up");
    layer_->doDialogAction(dialog, code);
    return wait_settled(kWatchdogSeconds, code == kGiveUpCode);
}

// Takes the continue once, then gives up; taps to continue after a win; then runs to the
// level end.
bool LevelSimulator::end_level(int& continues) {
    if (is_continue_offered()) {
        // The counter belongs to play: the first offer finds 0 and takes the continue, a later one
        // finds 1 or more and gives up.
        if (continues++ == 0) return answer_continue(kContinueCode);
        if (!answer_continue(kGiveUpCode)) return false;
    }
    if (is_attached() && layer_->board->passed && is_tap_continue_shown()) {
        auto* tap = dynamic_cast<plat::Widget*>(layer_->layout->find(kTapContinue));
        note("tap to continue");
        if (tap) plat::testkit::click_failure(harness_, tap);
    }
    // Returns at once when giving up has already brought the level to its end.
    return wait_settled(kWatchdogSeconds, true);
}

// Runs from any attached state: it first lets the board settle, then handles either an ending or a
// move on each pass. The continue count is local, so every call may take one continue of its own.
LevelSimulator::Result LevelSimulator::play(BotDriver driver, int moves) {
    int continues = 0;
    const std::size_t first = moves_.size();
    bool ok = wait_settled();
    while (ok && !has_ended()) {
        const GameBoard& board = *layer_->board;
        // Asked before the move limit, so a level won or lost on the last permitted move is still
        // played out to its end.
        if (is_continue_offered() || board.passed) {
            ok = end_level(continues);
            continue;
        }
        // Counts only this call's moves: with 4 already recorded and a limit of 3, it stops at 7.
        // The outcome then stays at playing.
        if (moves > 0 && moves_.size() - first >= static_cast<std::size_t>(moves)) break;
        ok = play_move(driver);
    }
    if (ok && has_ended()) {
        // Once the layer has left the scene its board no longer speaks for the run, so the result
        // comes from the game's global state.
        const bool won = is_attached() ? layer_->board->passed : g->level_passed;
        outcome_ = won ? Outcome::passed : Outcome::failed;
        note(won ? "result passed" : "result failed");
    }
    return {outcome_, static_cast<int>(moves_.size() - first), since_start(), board_hash()};
}

// Looks up the running layer afresh every frame and needs no attach. It returns at once if no
// layer runs or the layer is not closed, and gives up without an error after 7200 frames.
void LevelSimulator::finish_hand_over() {
    const int most = frames_in(kWatchdogSeconds);
    for (int frame = 0; frame < most; ++frame) {
        const LayerGame* layer = running_layer();
        if (!layer || !layer->is_closed()) return;
        harness_.step(1);
    }
}

} // namespace host
