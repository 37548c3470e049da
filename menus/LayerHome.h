#pragma once

#include "level/LevelAuthoring.h"
#include "platform/runtime/Layer.h"

#include <cstdint>
#include <deque>
#include <string>

namespace plat {
class KeyEvent;
class Node;
class Scene;
} // namespace plat

// The home page, the first scene of every run: building it runs the manager's start-up, then
// the preloader loads one sound or one sprite sheet per step, 0.01 s apart, with its loading
// bar, then every skeleton in one step, and the page shows play. Play opens the loading scene.
// It also opens the privacy notice on a first start and the exit dialog on the back key.
class LayerHome : public plat::Layer {
public:
    static plat::Scene* createScene();
    static LayerHome* create() { return plat::create<LayerHome>(); }
    bool init() override;
    const char* type_name() const override { return "LayerHome"; }

    void of_read_preload_list();
    void of_preload_step();
    void of_finish_preload();
    void init_logo();
    void init_post();
    // Play: the button goes off and the loading scene replaces the home scene; a sender that
    // is no button is ignored.
    void on_play(plat::Node* sender);
    void on_debug_tap();
    void on_policy();
    void onKey(int code, plat::KeyEvent& event);
    void on_enter() override;

    // The level authoring operations, for a developer's build of the page; nothing calls them.
    static void of_create_new_screen_data_encode_level(std::string& text);
    static void of_create_new_screen_data_encode_level_addline(std::string& text,
                                                               const std::string& tag);
    static LevelAuthoring::Writes of_convert_all_levels();
    static LevelAuthoring::Writes of_save_new_level_order();
    static LevelAuthoring::Writes of_save_level_feature_report();
    static void of_get_data_add_string(std::string& list, const std::string& item);
    static void of_test_big_home_map(plat::Node* parent);

    std::int64_t sound_total = 0;
    std::int64_t picture_total = 0;
    std::deque<std::string> pending_sounds;
    std::deque<std::string> pending_pictures;
    plat::Node* layout_root = nullptr;
#ifdef M3_DEVELOPER_SWITCHES
    std::int32_t tap_count = 0;
    static constexpr int kUnlockTaps = 30;
#endif

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/layer_homepage.csb";
    static constexpr const char* kSoundFolder = "qvk_sound/";
    static constexpr const char* kMenuMusic = "qvk_sound/music_menu.mp3";
    static constexpr float kStepDelay = 0.01f;
    static constexpr float kLogoDelay = 0.2f;
    static constexpr int kReadyFirstFrame = 20;
    static constexpr int kReadyLastFrame = 44;
    static constexpr int kDialogZ = 999;
    // At most this many won levels, and the notice still opens on a first start.
    static constexpr int kPrivacyMostWins = 1;

private:
    // A delay of 0.01 s, then the call, on the layer.
    void of_after_step(void (LayerHome::*next)());
    void of_set_bar(float percent);
};
