#pragma once

#include "core/DialogActionListener.h"
#include "platform/runtime/Layer.h"

#include <string>

namespace plat {
class KeyEvent;
class Scene;
} // namespace plat

class PanelPubInfo;

// The level map: one button per level of the level set, with its number and its star picture
// or lock and a mark where a success box waits, and the info panel. An opened level starts
// through the level-start dialog; its play opens the level layer. The back key asks whether
// to leave the game.
class LayerStageMap : public plat::Layer, public DialogActionListener {
public:
    static plat::Scene* createScene();
    static LayerStageMap* create() { return plat::create<LayerStageMap>(); }
    bool init() override;
    const char* type_name() const override { return "LayerStageMap"; }

    // A tap on the level at the 0-based index: an opened level that can start opens the
    // level-start dialog; a locked one, or one that cannot start, does nothing.
    void on_level(int index);
    void doDialogAction(DialogPub* dialog, int action) override;
    void onKey(int code, plat::KeyEvent& event);

    // The name of a level's button, by its number from 1.
    static std::string of_button_name(std::int64_t number);

    PanelPubInfo* info_panel = nullptr;

    static constexpr const char* kName = "layer_stage_map";
    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/layer_stage_map.csb";
    static constexpr const char* kLevelList = "lsv_levels";
    static constexpr const char* kMenuMusic = "qvk_sound/music_menu.mp3";
    static constexpr const char* kStarPicture = "sprite_level_star";
    static constexpr const char* kBoxMark = "sprite_level_box";
    static constexpr const char* kNumberLabel = "label_level_number";
    static constexpr int kInfoZ = 10;
    static constexpr int kDialogZ = 999;

private:
    void of_add_level_buttons();

    bool leaving = false;
};
