#pragma once

#include "core/CallLog.h"
#include "core/DestroyProbe.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class BitmapLabel;
class Node;
class SkeletonNode;
} // namespace plat

class LayerGame;

// The lower panel of the level scene: the three boosters, the pause button, the role's charge
// bubble with its have/need number, the gift-box video and the role with its short acts. A
// plain object over nodes of the level layout, which the layer's tree owns. The calls the
// board makes into it are also kept in `calls`.
class PanelDown {
public:
    // The gift-box poll reads the video state at most this often (every 0.1 s), then counts
    // the video as ended without reward.
    static constexpr int kVideoPollCap = 600;

    explicit PanelDown(LayerGame* layer);
    PanelDown(const PanelDown&) = delete;
    PanelDown& operator=(const PanelDown&) = delete;

    // The charge the bubble asks for at a level number: 35 up to 100, 30 up to 500, else 28.
    static int of_charge_need(int level);
    // The bubble's state 0..6 for `have` charges of `need`.
    static int of_charge_state(int have, int need);
    // The current role's entry of the manager's charge counts: 1 dog, 2 hamster, else 0 (cat).
    static int of_role_index();

    void of_init();
    // Every booster's count view.
    void of_refresh();
    void on_magic(const std::string& name);
    void on_pause();
    void on_video_box();
    void of_video_box_wait();
    void of_init_role_spine();
    // Keeps the charge label on its bone.
    void update(float dt);
    void of_refresh_charge();
    void of_play_act_list(const std::vector<std::string>& acts);
    void of_play_role_happy_idle();
    void of_play_role_happy();
    void of_play_role_happy_then_idle();
    void of_play_role_sad();
    void of_play_role_think();

    LayerGame* layer_game = nullptr;
    DestroyProbe destroy_probe{"PanelDown"};
    plat::Node* panel_node = nullptr;       // "node_panel_down"
    plat::Node* charge_container = nullptr; // "node_role_charge_container"
    plat::SkeletonNode* charge_spine = nullptr;
    plat::BitmapLabel* charge_label = nullptr;
    int charge_bone = -1; // the label's bone in the charge skeleton, found once
    std::array<std::int32_t, 3> shown_charges{-1, -1, -1}; // cat, dog, hamster
    plat::SkeletonNode* role_spine = nullptr;
    double last_act_time = 0;
    int video_polls = 0; // reads of the current gift-box wait
    CallLog calls;

private:
    void of_init_boosters();
    void of_init_charge();
    void of_init_video_box();
    void of_video_rewarded();
    void of_place_charge_label();
    plat::Node* of_video_button() const;
};
