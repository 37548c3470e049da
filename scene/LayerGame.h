#pragma once

#include "board/rules/GridPos.h"
#include "core/CallLog.h"
#include "core/DialogActionListener.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Layer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {
class KeyHandler;
class ParticleBatch;
class Scene;
class TouchHandler;
struct Touch;
} // namespace plat

class BoardCell;
class GameBoard;
class PanelDown;
class PanelFinish;
class PanelUp;

// The scene layer on which one attempt at one level is played: it loads the level layout,
// builds and owns the board and its panels, opens the level's first dialog, runs the start
// sequence, the clock and the pause, answers every dialog of the level and leaves it to a fresh
// layer or to the level map. Named "layer_game_current". Calls into the layer that have no
// work yet are kept in `calls`.
class LayerGame : public plat::Layer, public DialogActionListener {
public:
    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/layer_game.csb";

    // A new scene holding a new layer.
    static plat::Scene* createScene();
    static LayerGame* create() { return plat::create<LayerGame>(); }
    bool init() override;
    const char* type_name() const override { return "LayerGame"; }

    // The first dialog of the level: the snowman, the competition start (not in "zh"), the
    // seven-day login, the level-start dialog, or else the start at once.
    void of_show_first_dialog();
    // Once per layer: the level music, the chosen pre-level boosters on the board, the ready-go
    // of a time level, then play 0.5 s later (the treasure boxes 1 s later while a winning
    // streak runs), 3 s later still when the video start gift plays.
    void of_run_start_sequence();
    // The level starts once: input on, the tracker's level start, the tutorial help, the
    // clock, the streak's last start, the first clear and the per-frame update.
    void of_start();
    // The one-second clock: re-arms itself; while input is on a time level loses a second,
    // and at 0 input goes off and the board's time over runs; then, while input is still on,
    // the board's idle hint counts the second.
    void of_timing();
    // Once started: the board's step, then the lower panel's.
    void update(float dt) override;
    // Entering the stage builds the lower panel's role.
    void on_enter() override;
    // Whether a pause may open now: input on, the board neither locked, passed nor timed out,
    // a move or a second left on a move or time level, no tutorial help showing.
    bool can_pause() const;
    // The pause entry of the pause button, the back key and the return from the background;
    // records its call until the pause dialog exists.
    void do_pause();
    // The booster shop (z 900, the layer listening) and the award view (z 999, no listener)
    // that the lower panel opens; both calls are also recorded.
    void of_open_booster_shop();
    void of_open_award_show();
    // A praise word after a big turn.
    void of_show_praise_word();
    // Level words: fail reasons 0, 1 and 2 and the shuffle; the timer bomb's is empty.
    void of_show_no_more_moves();
    void of_show_out_of_time();
    void of_show_no_more_match();
    void of_show_timer_bomb_word();
    void of_show_shuffling();
    // The level-complete logo with its sound and skeleton; shows the tap-to-continue button,
    // pulsing.
    void of_show_level_complete_logo();
    // Start gifts (LayerGameGifts.cpp). The video start gift: one special flies from a gift box
    // to a free square; true when it plays (the start sequence then waits 3 s longer).
    bool of_play_ad_start_gift();
    // The gift box's opening effect, 1.5 s into the gift.
    void of_play_gift_box_open();
    // The winning streak's treasure box of the current tier; its rewards 3 s later.
    void of_show_treasure_boxes();
    // Puts the tier's specials on the board; play starts 1 s later whatever was placed.
    void of_apply_treasure_rewards();
    // The tools of a winning-streak tier, in order (1 row, 2 column, 4 bomb, 5 colour bomb; a
    // line is a row or a column from the rules' stream), and its tracker entry.
    struct TreasureTools {
        std::vector<int> tools;
        std::vector<const char*> pictures;
        std::string entry;
    };
    static TreasureTools of_treasure_tools(int tier);
    // The video gift's tool from its two draws: a bomb when l % 4 == 0, else a row special for
    // an odd h and a column special for an even one.
    static int of_gift_tool(int h, int l);

    // The tap-to-continue button: stops the success bonus and ends the level.
    void on_tap_continue();
    // The developer's test win: every goal reached, then a clear.
    void on_test_win();
    // Every dialog action of the level (scene/DialogAction.h); a sender is closed first. A
    // closed layer answers nothing more.
    void doDialogAction(DialogPub* dialog, int action) override;
    // The rate dialog, with no listener.
    void of_show_rate_dialog();
    // Leaves the level once. Input and every step of the layer stop at once; a restart then
    // rebuilds on the next frame (teardown, the manager's retry or next level, a fresh layer;
    // the map when that level cannot start), else the loading overlay shows and the map
    // follows 1 s later. Neither runs inside the caller.
    void do_close(bool restart);
    // The layer has left its level (do_close ran); its hand-over is queued or done.
    bool is_closed() const { return closed; }
    // Teardown, every remaining child and unused texture dropped, then the level map.
    void of_go_to_map();
    // Removes every child with clean-up, stops actions and the update, then deletes the
    // finish panel, the upper panel, the lower panel and the board, in this order.
    void of_teardown();

    // Dialog actions the layer answers.
    static constexpr int kRetryLevel = 5;
    static constexpr int kGiveUp = 11;
    static constexpr int kContinueLevel = 12;
    static constexpr int kSkipLevel = 13;
    static constexpr const char* kFromMap = "LayerStageMap_open_LayerGame";
    // The tag of the start sequence's timed steps.
    static constexpr int kStartTag = 41;

    // Input.
    GridPos last_tap_cell{-100, -100};
    double last_tap_time = 0;
    plat::Vec2 touch_down{-100, -100};
    std::uint8_t show_start_dialog = 1;
    std::uint8_t start_begun = 0;
    std::uint8_t input_on = 0;
    std::uint8_t started = 0;
    std::uint8_t drag_pending = 0;
    // Set by the tap-to-continue button: the board's success bonus stops.
    std::uint8_t bonus_skipped = 0;

    GameBoard* board = nullptr;               // owned
    PanelUp* panel_up = nullptr;              // owned
    PanelDown* panel_down = nullptr;          // owned
    PanelFinish* finish_panel = nullptr;      // owned; set by the board's result page
    plat::Node* layout = nullptr;             // the level layout ("panel_up_node_gaming")
    plat::ParticleBatch* particles = nullptr; // the board effects' batch, z 1001
    std::int64_t last_praise_time = 0;
    std::int64_t praise_count = 0;
    CallLog calls;

protected:
    // A layer released without its teardown (its scene replaced, a harness ending) tears down
    // here, so the board and its containers never leak.
    ~LayerGame() override;

private:
    void of_init_layout();
    // The finger on the board: a tap (a double tap on the same square within 0.28 s), one
    // drag past 0.1 cell, or the end of a touch that did not drag.
    void of_init_touch();
    // The back key pauses while input is on; after the level it closes the finish video-box
    // offer.
    void of_init_keys();
    void on_key_released(int code);
    // Whether the level-start dialog opens at entry, from the hand-over text and the level.
    void of_read_hand_over();
    // The level-start dialog when it is to be shown, else the start at once.
    void of_open_start_dialog();
    // The chosen pre-level boosters that were spent, as the tools they put on the board.
    std::vector<int> of_spend_start_boosters();
    void of_place_start_tools(const std::vector<int>& tools);
    // A timed step of the start, tagged `kStartTag`.
    void of_run_start_step(float delay, std::function<void()> step);
    void of_refresh_panels();
    // Asks for a fresh layer of the retried or of the next level.
    void of_request_level(bool next);
    // The next-frame rebuild of a restart.
    void of_rebuild();
    bool on_touch_began(const plat::Touch& touch);
    void on_touch_moved(const plat::Touch& touch);
    void on_touch_ended(const plat::Touch& touch);
    // Whether a forced tutorial booster lets the touch through.
    bool is_forced_booster_ready();
    void of_place_panels();
    void of_init_buttons();
    // A word movie once on the layer with its sound (LayerGameWords.cpp): the layout at the
    // screen's centre line at that height, or a word of the word folder at 0.6 of the height.
    plat::Node* of_play_word(const std::string& layout, const std::string& sound, float y);
    void of_play_word(const char* layout, const char* sound);
    // A square that gets a special before play: its tool, and the bomb state or the
    // colourless kind; the caller colours a square without a kind.
    static void of_set_start_tool(BoardCell& cell, int tool);
    static void of_set_gift_tool(BoardCell& cell, int tool);
    // The square's new look and the special-created movie.
    void of_show_start_tool(GridPos cell);
    void of_arm_clock();
    void of_continue_level();
    void of_play_continue_movie(plat::Node* label);
    void of_tap_continue_award();
    plat::TouchHandler* touch_handler = nullptr; // the layer's, until the close
    plat::KeyHandler* key_handler = nullptr;     // the layer's, until the close
    bool closed = false;
    bool next_requested = false; // the restart moves on to the next level
};
