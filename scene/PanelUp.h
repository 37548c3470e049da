#pragma once

#include "board/rules/GridPos.h"
#include "core/CallLog.h"
#include "core/DestroyProbe.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class BitmapText;
class Node;
class Sprite;
} // namespace plat

class LayerGame;

// The upper panel of the level scene: level number, moves or time, the goal slots with their
// counts and check marks, the coin award of the success sequence and the mascots inside the
// goal icons. A plain object over nodes of the level layout, which the layer's tree owns. The
// calls the board makes into it are also kept in `calls`; the goal flights hold nothing on the
// board.
class PanelUp {
public:
    // One shown goal.
    struct Slot {
        plat::Node* holder = nullptr; // hidden once the goal is complete, when set
        plat::Sprite* icon = nullptr;
        plat::BitmapText* label = nullptr; // "label_real"
        plat::Node* check = nullptr;       // "sp_right"
        std::int32_t word = 0;
        std::int64_t shown = -1; // the displayed count; -1 until first refreshed
    };

    explicit PanelUp(LayerGame* layer);
    PanelUp(const PanelUp&) = delete;
    PanelUp& operator=(const PanelUp&) = delete;

    void of_init();
    void of_refresh_moves_and_time();
    // Redraws the slots; with count_down, the slot whose picture is `name` counts one down.
    void of_refresh_target(bool count_down, const std::string& name);
    // Goal pictures flying from square (row, col) to their slots; each counts its slot down
    // when it arrives. A ";" suffix is dropped; a picture naming no slot does not fly.
    void of_play_target_add(const std::vector<std::string>& pictures, int row, int col);
    // The bugs at the exit show their escape before the level fails.
    void of_play_fail_bug_up(const std::vector<GridPos>& cells);
    // Coins flying from square (row, col) to the award counter. Each adds to the award at
    // once, so none is lost in flight; the label counts up as each arrives.
    void of_play_coin_add(int row, int col, int count);
    void of_play_coin_add_one(int row, int col, int index);
    void of_on_coin_arrived();
    // Coins granted without a flight (tap to continue): the award and its label rise together.
    void of_add_coin_award(std::int64_t coins);
    void of_play_role_smile_clap();
    void of_play_role_smile();
    void of_play_role_clap();
    // An energy-mode special was handed out.
    void of_on_charge_tool_created();
    // The success sequence's wait before its logo, by the first unfinished goal's picture:
    // 1.2 for "f12.png" or "f13.png", 2.0 for "target_firefly.png" or "target_bear.png", 0.8
    // for any other; 0 when every goal is done.
    float of_get_first_open_target_scale() const;
    // The coin award replaces the goals in the panel.
    void of_show_coin_award();
    // The moves and time labels jump once.
    void of_jump_moves_and_time();

    // "m:ss" up to 3599 s, else "h:mm:ss".
    static std::string of_time_text(std::int64_t seconds);
    // The mood stage the goals give now, before the rise-only rule.
    static int of_mood_of(const std::vector<std::int64_t>& goals,
                          const std::vector<std::int64_t>& progress);

    LayerGame* layer_game = nullptr;
    DestroyProbe destroy_probe{"PanelUp"};
    std::uint8_t bigstone_idle = 1;
    plat::Node* root = nullptr;             // "node_ui_gaming"
    plat::Node* target_container = nullptr; // the container for the shown goal count
    std::vector<Slot> slots;
    plat::BitmapText* label_level = nullptr;
    plat::BitmapText* label_moves = nullptr;
    plat::BitmapText* label_time = nullptr;
    std::vector<std::string> unused_names;
    std::int32_t mood_stage = 0; // 0..3, rises only
    float moves_scale_x = 1;
    float moves_scale_y = 1;
    std::int64_t coin_award = 0;  // starts at the manager's count; raised at each launch
    std::int64_t coins_shown = 0; // what the label shows; raised at each arrival
    plat::BitmapText* label_coin_award = nullptr;
    plat::Node* panel_up = nullptr;
    plat::Node* fire_progress = nullptr;
    CallLog calls;

private:
    // The moves and seconds the texts below were formatted for.
    std::int64_t moves_text_of = std::numeric_limits<std::int64_t>::min();
    std::int64_t time_text_of = std::numeric_limits<std::int64_t>::min();
    std::string moves_text;     // the moves left, as the label shows them
    std::string time_text;      // of_time_text(time_text_of)
    std::string moves_and_time; // the refresh's record: moves and seconds left

    void of_init_slots();
    void of_init_icon(plat::Node* symbol, const std::string& picture, Slot& slot);
    void of_refresh_slot(Slot& slot, const std::string& picture, bool count_down,
                         const std::string& name);
    void of_play_collect(Slot& slot, const std::string& picture);
    void of_refresh_mood();
    void of_refresh_coin_label();
    void of_mascot_loop();
    int of_slot_of(std::string_view picture) const;
    bool is_slots_matching() const;
};
