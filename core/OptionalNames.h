#pragma once

#include <set>
#include <string>

// The names the game looks up only to see whether they are there, where a miss is normal play:
// nodes a layout may leave out, dialogs looked for when none may be open, the empty name of a
// back button that a dialog does not set. Every other failed look-up by name is an asset the
// package lacks (plat::MissRecord).
struct OptionalNames {
    static const std::set<std::string>& of_all() {
        static const std::set<std::string> kNames = {
            "node_top_pos_95",
            "node_logo_spine",
            "node_logo_container",
            "node_effect_smoke_light",
            "node_name_dialog_exit_game_csb",
            "dialognode_PanelPubButtonActivity",
            "csb_dialog_finish_show_video_box",
            "up_spine_panda_target_name",
            "layer_game_current",
            "dialog_continue_csb",
            "",
        };
        return kNames;
    }
};
