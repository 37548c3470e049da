#pragma once

#include "platform/runtime/RefPtr.h"
#include "platform/runtime/Scene.h"

#include <string>

// The scene between the home page and the game: one of five help pictures in a small animated
// layout. At the end of its intro it builds where the player goes (the level map once a level
// is passed, else level 1) and at the end of its outro it is replaced by it.
class LoadingScene : public plat::Scene {
public:
    static LoadingScene* create() { return plat::create<LoadingScene>(); }
    bool init() override;
    const char* type_name() const override { return "LoadingScene"; }

    void of_choose_next_scene();
    void of_replace_scene();

    // The help picture shown, from 0 to 4 (drawn with the platform's random helper).
    int help_picture() const { return help; }
    plat::Scene* next_scene() const { return next.get(); }

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/node_loading_help.csb";
    static constexpr const char* kHelpPicture = "spr_loading_help";
    static constexpr const char* kLayoutName = "csb";
    static constexpr const char* kOpenSound = "music/sound_ui_leaf_open.mp3";
    static constexpr int kPictures = 5;
    static constexpr int kLayoutZ = 2000;
    static constexpr int kIntroLast = 18;
    static constexpr int kOutroLast = 77;
    // The tags of the two timelines on the layout.
    static constexpr int kIntroTag = 1;
    static constexpr int kOutroTag = 2;

private:
    // The level that cannot start leads to the map instead.
    plat::Scene* of_make_first_level();

    plat::RefPtr<plat::Scene> next;
    int help = 0;
};
