#pragma once

#include "platform/runtime/Application.h"

#include <string>

// The application object the platform drives: the context attributes, the view and frame
// rate at launch, the skeleton set of the package, the home scene as the first scene, and the
// loop and music across the background. One is kept at a time, by the start hook.
class GameApp : public plat::Application {
public:
    // What the platform's start-up calls: deletes the application object kept before, if any,
    // then creates and keeps a new one (so the platform's current application never points at
    // a deleted object). Answers the new one.
    static GameApp* start_hook();
    // Deletes the kept application object (hosts and tests at their end).
    static void drop();
    static GameApp* kept();

    bool on_launch_finished() override;
    void on_enter_background() override;
    void on_enter_foreground() override;
    void init_context_attributes() override;

    // The skeleton set of the package settings' `use_which_spine`: exactly one character
    // from "1" to "3" gives that number, anything else 0.
    static int of_read_spine_set(const std::string& settings);

    static constexpr const char* kViewTitle = "My Game";
    static constexpr const char* kLogTag = "main";
};
