#pragma once

#include "platform/runtime/Application.h"

namespace host {

// The application object of the demo: a headless view, 1/60 s frames, the demo scene; the
// frame loop and the music stop in the background and start again in the foreground.
class DemoApp : public plat::Application {
public:
    bool on_launch_finished() override;
    void on_enter_background() override;
    void on_enter_foreground() override;
};

} // namespace host
