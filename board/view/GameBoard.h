#pragma once

#include "board/rules/FallSquares.h"
#include "board/rules/GridPos.h"
#include "core/DestroyProbe.h"
#include "core/PF.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/RefPtr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class Action;
class ClippingNode;
class Node;
class ParticleBatch;
class Sprite;
struct Touch;
} // namespace plat

class BoardCell;
class BoosterItem;
class BoardEffects;
struct ClearRecord;
class LayerGame;
class PanelDown;
class PanelUp;
class PieceSprite;

// The board of one level in play, owned by its level layer: the pictures of every square in
// node layers under the layout's "panel_game", and the turn state that the board's turn cycle
// reads and writes. One class over several sources, one per concern; each section below names
// its source.
class GameBoard {
public:
    // ===== Set-up, layers and lifetime (board/view/GameBoard.cpp) =====

    // Builds the geometry, the layers, the clipping mask, the map, every square's pictures,
    // the footcloth and the effects player from the running level model. Without a
    // "panel_game" below the layer, or with a cell size of 0, no layer and no square is built.
    explicit GameBoard(LayerGame* layer);
    // Deletes the effects player; removes no node (the level layer removes its children
    // first).
    ~GameBoard();
    GameBoard(const GameBoard&) = delete;
    GameBoard& operator=(const GameBoard&) = delete;

    // Whether the layers exist: a board node with a positive cell size.
    bool is_built() const;
    int of_rows() const { return rows_; }
    int of_columns() const { return columns_; }
    // The centre of square (row, col) in the layers' coordinates.
    plat::Vec2 of_cell_center(int row, int col) const;
    // A booster was deselected: nothing to do.
    void of_magic_cancel() {}

    // Runs `fn` on the board node after `seconds`, as a delay followed by a call, so that the
    // step is one of the node's running actions and goes with the node. Nothing without a
    // board node.
    void of_run_later(float seconds, std::function<void()> fn);

    float update_delay = 0; // seconds; the next rebuild's delay of its removals and appearances
    LayerGame* layer_game = nullptr;
    DestroyProbe destroy_probe{"GameBoard"};
    BoardEffects* effects = nullptr;        // owned
    plat::Node* board_node = nullptr;       // "panel_game": the runner of every delayed step
    double last_big_shake = 0;              // clock seconds of the last board shake
    std::int32_t coin_flights = 0;          // coin flights of this board; staggers their starts
    plat::Vec2 origin;                      // lower-left corner of square (0, 0) in the board node
    std::array<float, 2> cell_size{0, 0};   // width and height, always equal
    std::array<float, 2> piece_scale{0, 0}; // cell size / 128 per axis

    // Layers (owned by the scene tree).
    plat::Sprite* map_layer = nullptr;             // z 1
    plat::Sprite* footcloth_layer = nullptr;       // z 1
    plat::Sprite* jelly_layer = nullptr;           // z 2
    plat::Sprite* road_layer = nullptr;            // z 3
    plat::Sprite* stone_layer = nullptr;           // z 4: blockers at z -1
    plat::ClippingNode* clipping = nullptr;        // z 6, holds the piece layer
    plat::Sprite* piece_layer = nullptr;           // pieces z 1, oil z 2, locks z 3
    plat::ParticleBatch* coin_particles = nullptr; // z 7
    plat::ParticleBatch* hetu_particles = nullptr; // z 7
    plat::Sprite* effect_layer = nullptr;          // z 8; movies inside it at z 9
    plat::Node* effect_node = nullptr;             // z 8
    plat::ParticleBatch* tail_particles = nullptr; // z 9

    // Per-square pictures, rows x columns, null where the square shows none.
    Matrix<plat::Node*> footcloth_nodes;
    Matrix<plat::Node*> covering_nodes;
    Matrix<plat::Node*> bigstone_nodes;
    Matrix<plat::Sprite*> jelly_sprites;
    Matrix<plat::Sprite*> bear_frames;
    Matrix<plat::Sprite*> lock_sprites;
    Matrix<plat::Sprite*> oil_sprites;
    Matrix<plat::Sprite*> wind_base_sprites;
    Matrix<plat::Sprite*> wind_sprites;
    Matrix<PieceSprite*> piece_sprites;

    plat::Vec2 timer_bomb_label_pos; // "sp_pos" of the timer-bomb layout
    bool error_reported = false;     // a missing piece picture was reported
    std::uint8_t recolouring = 0;    // the settle step's recolour runs

    // ===== Cell visuals (board/view/GameBoardCell.cpp) =====

    // Makes the pictures of square (row, col) match its record, removing the old ones. Nothing
    // outside the board or for a square not in play.
    void of_init_symbol_single(int row, int col);

    // ===== Map, footcloth, obstacles and help (board/view/GameBoardObstacles.cpp) =====

    // Adds a footcloth movie on every footcloth square that has none.
    void of_footcloth_refresh();
    // Wind pictures of the square: an intact wind turning (2), a loosened one (1), none (0).
    void of_reset_wind_single(int row, int col);
    // The lid of a closed covering anchored at the square.
    void of_covering_ui_refresh(int row, int col, bool animate);
    // The big-stone node anchored at the square while it has hit points.
    void of_bigstone_ui_refresh(int row, int col, bool animate);
    // Blocker pictures over a kind-9 piece, by sub-kind and hit points.
    void of_init_symbol_single_stone_other1(int row, int col, const BoardCell& cell,
                                            PieceSprite* piece);
    // Tutorial help: a highlight over the squares the help lets the player touch.
    void of_help_show();
    void of_help_hide();
    std::vector<plat::Node*> help_nodes;

    // ===== Turn cycle (board/rules/GameBoard*.cpp) =====

    // The per-frame step of the fall.
    void update(float dt);
    // Plays the sound after `delay` seconds on the board node; dropped with the node.
    void of_play_sound_post(const std::string& sound, float delay);
    void of_play_sound_post_do(const std::string& sound);
    // Shakes the board node after `delay`, unless the last shake is less than 2 s ago.
    void play_panel_shake(float delay);
    // Small helpers of the turn cycle (GameBoardTurnHelpers.cpp).
    void do_busy_done();
    void of_refresh_panel_charge();
    void of_reset_wind_all();
    void of_mark_all_pieces();
    // The clock's wall seconds.
    static double of_now();
    // Whether `seconds` have passed since the clock time `since`. Clock times are seconds of
    // the wall clock, whose last bits round differently with the time a level started, so a
    // wait of whole frames counts as over within a microsecond.
    static bool of_waited(double since, double seconds);
    // The level layer's panels; null without them.
    PanelUp* of_panel_up() const;
    PanelDown* of_panel_down() const;

    // The clear phase (GameBoardClear.cpp): clears what the clear records plan, then fires the
    // next round of queued tools and runs again after its delay, or ends the phase and starts
    // the fall after a pause. `swap_class` passes unchanged along the chain.
    void do_clear(int swap_class);
    void do_same_pending_done();
    // Starts the fall at the hand-over of a clear chain; only resumes a running fall.
    void do_down_start();

    // Clearing the planned squares (GameBoardClearCells.cpp).
    void do_clear_symbol(std::vector<GridPos>& eggs, std::vector<GridPos>& luck_eggs);
    // Queues the tool a cleared special leaves; true when it queued one.
    bool do_clear_symbol_add_needing(const BoardCell& before, const BoardCell& after, int row,
                                     int col, const ClearRecord& record);
    void do_clear_break_eggs(const std::vector<GridPos>& eggs,
                             const std::vector<GridPos>& luck_eggs);
    // A square the match plan turns into a special, with its colour before the clear.
    struct NewSpecial {
        GridPos at;
        int color = -1;
    };
    // The squares the match plan turns into specials, in board order.
    std::vector<NewSpecial> of_new_specials() const;
    void do_clear_combine(const std::vector<NewSpecial>& specials, float& pause);

    // Tool rounds (GameBoardTools.cpp): fires one round of mode 1 (ordinary), 2 (fish) or 3
    // (colour) tools, last queued first; returns how many fired.
    int do_tool_need_doing_new(int mode);
    void do_clear_same_same_wipe();

    // Rolling wheels (GameBoardWheels.cpp): 0 when no wheel rolled (the settle step goes on),
    // 1 when the first queued wheel rolls and will start the clear phase itself.
    int do_tool_need_ending();
    void do_tool_need_ending_wheel_do(int row, int col, int kind, int direction, bool footcloth);
    // The squares a rolling wheel of `kind` visits from (row, col) in `direction`, on the board.
    std::vector<GridPos> of_wheel_path(int row, int col, int kind, int direction) const;

    // Obstacles the clear feeds (GameBoardObstacleClear.cpp).
    void do_clear_bigstone_redirect_hits();
    bool do_clear_bigstone_break();
    bool do_clear_charge_tool();
    void do_clear_charge_screen_end(int row, int col, int tool, int color);
    void do_clear_factory_create(float& pause);
    void do_clear_bubble_charge(float& pause);
    void do_clear_symbol_add_charge(const BoardCell& before, const BoardCell& after, int row,
                                    int col);
    void of_covering_collect(const BoardCell& before, const BoardCell& after, int row, int col);
    bool of_covering_check_and_clear_single();
    void of_covering_reveal();
    // Hands out up to n specials `tool` (0: plain pieces of `color`) on squares drawn by the
    // level model, avoiding the mask's squares; returns the squares used.
    std::vector<GridPos> of_create_symbol_or_tool(int n, int color, int tool, Matrix<int>& mask);

    // The fall (GameBoardFall.cpp): the next square a piece at (row, col) falls into, or
    // (-1, -1) when it stays. Changes no square; may draw from the random source.
    GridPos dd_find_pos_to(int row, int col) const;

    // ===== Fall, settle step and end of turn (board/rules/GameBoardDown.cpp,
    // GameBoardSettle.cpp, GameBoardTurnSteps.cpp) =====

    // The frame step of the fall; update_downing is the same entry.
    void update_downing(float dt);
    void update_downing_step1();
    void update_downing_step2(float dt);
    // The settle step after a fall, and the end-of-turn check it ends in.
    void do_down_end();
    void do_turn_end_check();
    // Once-per-turn steps; each reports whether it changed the board.
    bool do_wind_move();
    bool do_road_move();
    bool do_bug_move();
    void do_cake_bomb_blast();
    void do_energy_mode_tool();
    bool do_gift_drop();
    // Exchanges the contents of two squares and moves the sprites that stand there.
    void do_exchange(GridPos a, GridPos b, float duration = 0.18f);
    // Removes the bug at the square; the ghost flies away.
    void do_kill_bug(int row, int col);
    // Level end entries (GameBoardShuffle.cpp, GameBoardFail.cpp, GameBoardFinish.cpp); each
    // records its call on the level layer.
    void do_finish_down_reset_screen_array(bool repeat);
    void do_finish_fail(int reason);
    void do_finish_time_over();
    void do_finish_succ();
    // Portal pass hook at a square: phase 1 entering, 2 leaving.
    void of_map_play_through(int, int, int) {}
    // Unlocked, not falling and no delayed step pending on the board node.
    bool is_idle() const;

    // ===== Shuffle, failure, continue, success and level end (board/rules/GameBoardShuffle.cpp,
    // GameBoardFail.cpp, GameBoardFinish.cpp) =====

    // Three positions of the list in a line of three, the first row run in (row, col) order,
    // else the first column run; empty when none.
    std::vector<GridPos> find_3_cells_near(const std::vector<GridPos>& cells) const;
    // Three plain pieces of one colour among the list, of the first colour in (row, col) order
    // that has three; empty when none.
    std::vector<GridPos> find_3_cells_same_color(const std::vector<GridPos>& cells) const;
    static void erase_same_cell_from_two_vector(const std::vector<GridPos>& used,
                                                std::vector<GridPos>& list);
    static void erase_a_cell_from_array(std::vector<GridPos>& list, GridPos p);
    // After a shuffle that left a move: waits for the pieces, puts them in place and clears.
    void do_shuffle_done();
    // Stops every piece on its square's centre and rebuilds a square whose sprite does not
    // show its piece; true when none needed it.
    bool is_all_pieces_in_place();
    // The continue offer for a failure, and the continue itself once the player accepted.
    void do_finish_fail_ask_goon(int reason);
    void do_finish_fail_goon();
    // The success bonus: one special per position, 0.1 s apart.
    void do_finish_succ_step2(std::vector<GridPos> list);
    void do_finish_succ_refresh_tool_create_one(int row, int col);
    // The level end, once per level, and the result page it leads to.
    void do_finish_end();
    void of_show_result_page();

    // Clear chains running (from a first call to the hand-over to the fall).
    std::int32_t clear_chains = 0;
    // Settle steps tried on every settle step whose last clear made no progress: skipped until
    // the end of the turn.
    enum SettleGuard { guard_cascade, guard_mushroom, guard_cake, guard_count };
    std::array<std::uint8_t, guard_count> settle_skipped{};

    // Turn fields.
    std::uint8_t locked = 0;
    std::uint8_t passed = 0;
    std::uint8_t time_over = 0;
    std::uint8_t fail_pending = 1; // a failure is still to be reported
    std::uint8_t end_done = 0;     // the level end has run
    std::uint8_t slow_clear = 0;
    std::uint8_t falling = 0; // the fall runs
    // Once per turn: recoloured, road moved, wind moved, bugs moved, energy used, gift drop
    // pending.
    enum OncePerTurn { once_recolor, once_road, once_wind, once_bugs, once_energy, once_gift };
    std::array<std::uint8_t, 6> once_per_turn{};
    std::uint8_t gift_box_ready = 0; // cleared when the gift box is pressed
    std::int32_t move_made = 0;
    std::array<std::int32_t, 2> chocolate_counters{};
    plat::Vec2 touch_start;
    std::vector<GridPos> selected;
    std::int64_t idle_ticks = 0;
    plat::Node* touch_light = nullptr;
    std::int64_t wave_size = 0;
    std::int32_t same_pending = 0;
    float same_round_delay = 1.7f;
    std::int32_t tool_round = 0;
    std::int32_t last_combo_sound = 0;
    Matrix<double> vacated_at; // clock seconds each square was last emptied
    // The landing squash kept on each square, with the landing point (x, y) and piece scale it
    // was built for, as bits: a finished one is run again by the next piece landing there with
    // the same bits, as it would be built the same. One slot per square, row by row, so that a
    // landing finds it without a search.
    struct LandSlot {
        std::array<std::uint32_t, 3> key{};
        plat::RefPtr<plat::Action> action;
    };
    std::vector<LandSlot> land_actions;
    // The slot of the square the point lies in; null off the board.
    LandSlot* of_land_slot(plat::Vec2 p);
    std::int64_t busy = 0;
    std::int64_t arrows_in_flight = 0;
    std::int64_t frame_count = 0;
    std::int64_t refills = 0; // pieces the spawners have made
    double fall_check_time = 0;
    std::uint8_t mid_match_pending = 0;
    double mid_match_due = 0;
    std::int32_t turn = 0;
    std::int32_t shuffle_tries = 0;
    std::vector<GridPos> shuffle_cells;
    std::uint8_t success_started = 0;
    std::uint8_t complete_logo_shown = 0;
    std::int32_t wheel_hits_pending = 0;
    std::int32_t special_pairs = 0; // pairs of specials swapped this turn
    // Cleared pieces counted toward each covering, at its anchor square.
    Matrix<std::int32_t> covering_counts;
    std::vector<GridPos> coverings_opened; // squares uncovered since the last reveal
    std::vector<GridPos> factories_hit;    // factories hit in this clear phase

    // ===== Touch and swap, boosters, idle hint (board/rules/GameBoardTouch.cpp,
    // GameBoardSwap.cpp, GameBoardMagic.cpp, GameBoardHint.cpp) =====

    // The square of a touch, or of a world point, truncated toward zero in the piece layer;
    // (-1, -1) on a board without a cell size. No bounds check.
    GridPos of_get_cellpoint_by_touch(const plat::Touch& touch) const;
    GridPos of_get_cellpoint_by_world_postion(plat::Vec2 point) const;
    // The level layer's touch: a begin (moved false), a drag past its threshold or an end
    // (moved true); tap_special fires the touched square's special where it stands.
    void do_touch_apptype_1(const plat::Touch& touch, bool moved, bool tap_special);
    // Offers the touched square to each booster of the player's list; true when one acted.
    bool do_touch_apptype_1_magic(int row, int col, bool moved);
    // Uses the booster on the square; true when it was spent.
    bool do_magic_clicked(BoosterItem* booster, int row, int col, bool moved);
    void do_unlock() { locked = 0; }
    // Plays the effect of a special pair; returns the delay before its clear phase.
    float play_big_tool_effect(GridPos a, GridPos b, int swap_class);
    bool is_any_piece_animating() const;
    void of_remove_touch_light();
    // One second of the level clock: wiggles the hint move once the player has been idle.
    void of_idle_hint_tick();

private:
    // The square of a point in the piece layer.
    GridPos of_cell_of_point(plat::Vec2 p) const;
    bool is_out_of_budget() const;
    // The neighbour a drag of the selected square aims at; (-1, -1) for a touch that did not
    // travel.
    GridPos of_swipe_target(GridPos from, GridPos hit, plat::Vec2 p) const;
    bool is_tap_special_stuck(GridPos at) const;
    void of_play_refused(GridPos at);
    void of_drop_selection();
    void of_play_swap(GridPos a, GridPos b, bool tap_special);
    void of_play_move(GridPos a, GridPos b, int swap_class, bool tap_special);
    void of_move_bookkeeping(GridPos a, GridPos b, int swap_class, bool tap_special);
    void of_show_fish_markers(float delay);
    void of_reset_turn_counters() const;
    void of_movie_pictures(plat::Node* movie, GridPos a, GridPos b, int swap_class) const;
    // Boosters: each returns whether it acted; `delay` below 0 means no clear follows.
    bool of_magic_exchange(int row, int col, float& delay);
    bool of_magic_same(int row, int col, float& delay);
    bool of_magic_bomb(int row, int col, float& delay);
    bool of_magic_hammer(int row, int col, float& delay);
    void of_magic_spend(BoosterItem& booster);
    void of_magic_play_movie(const std::string& file, int row, int col);
    void of_add_cross_skeleton(const std::string& animation, plat::Vec2 at);
    void of_help_remove_nodes();

private:
    // Shuffle and success helpers.
    bool is_any_piece_jumping() const;
    void of_fail_later(float seconds);
    void of_shuffle_place();
    void of_shuffle_exchange(GridPos a, GridPos b);
    void of_finish_match_or_end(float clear_wait);

    // Fall, settle and turn-step helpers (board/rules/GameBoardDown.cpp,
    // GameBoardSettle.cpp, GameBoardTurnSteps.cpp).
    void of_down_start_when_free();
    void of_clear_continue(int swap_class);
    PieceSprite* of_down_move(GridPos from, GridPos to);
    void of_down_refill(int row, int col);
    void of_down_from(GridPos at);
    void of_down_launch(PieceSprite* piece, GridPos from, GridPos to);
    GridPos of_down_step_piece(GridPos at, PieceSprite* piece, float dt, int& ended);
    bool is_down_ended() const;
    void of_mid_fall_check(int ended);
    void of_settle_clear_after(float seconds);
    void of_settle_guarded_clear(SettleGuard guard, float seconds);
    void of_settle_guard_start(SettleGuard guard);
    void of_settle_guard_check();
    bool of_settle_once_per_turn();
    bool of_settle_chocolate_and_more();
    bool of_settle_passed();
    void of_lotus_regrowth();
    void of_timer_countdown();
    void of_empty_square(BoardCell& cell) const;
    bool clear_continuing = false;
    // The falling pieces of the frame's second fall step; kept so a frame allocates nothing.
    std::vector<std::pair<GridPos, PieceSprite*>> in_air_;
    // The squares as the frame's first fall step sees them.
    FallSquares fall_squares_;

    std::int32_t guarded_step = -1;
    std::vector<BoardCell> guarded_cells;

    // Set-up steps (GameBoard.cpp).
    void of_init_layout();
    void of_init_center();
    void of_init_green_video();
    void of_init_layers();
    void of_init_clipping();
    void of_init_symbols();
    plat::Sprite* of_init_back_create_batch_new(const std::string& name, int z, bool flag);
    plat::Sprite* make_layer_sprite() const;
    plat::ParticleBatch* add_particles(const std::string& texture, int z);
    void create_matrices();

    // Map builder (GameBoardObstacles.cpp).
    void of_init_map();

    // Clear phase steps (GameBoardClear.cpp, GameBoardClearCells.cpp).
    void of_run_rounds(int swap_class, float pause);
    void of_end_clear_phase(int swap_class, float pause);
    void of_refresh_footcloth_progress();
    bool is_any_piece_bouncing() const;
    // Score and goal pictures of one square's change; the score is returned.
    std::int64_t of_score_square(const BoardCell& before, const BoardCell& after, int row, int col);
    void of_add_turn_score(std::int64_t score);
    bool of_free_bears(std::int64_t& total);
    void of_play_clear_sound(bool bears, int pieces, bool plain);
    void of_queue_follow_tool(const ClearRecord& record);
    void of_queue_wheel(const BoardCell& before, GridPos at);
    // Obstacle steps (GameBoardObstacleClear.cpp).
    void of_open_covering(int row, int col);
    void of_break_bigstone(int row, int col);

    // Cell visual steps (GameBoardCell.cpp).
    bool is_playable_square(int row, int col) const;
    void rebuild_jelly(int row, int col, const BoardCell& cell, float d);
    void rebuild_bear(int row, int col, const BoardCell& cell);
    bool remove_old_piece(int row, int col, const BoardCell& cell, float d);
    void build_piece(int row, int col, const BoardCell& cell, float d, bool recolored);
    void decorate_piece(PieceSprite* piece, const BoardCell& cell, bool recolored);
    void add_piece_skeleton(PieceSprite* piece, const BoardCell& cell, const std::string& spine);
    void rebuild_layer_sprite(Matrix<plat::Sprite*>& matrix, int row, int col, const char* stem,
                              int layers, int old_z, int z, float d);
    void report_missing_picture();

    int rows_ = 0;
    int columns_ = 0;
};
