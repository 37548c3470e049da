#pragma once

namespace plat {
class Scene;
}

namespace host {

// The platform's demo scene, which the host runs until the game provides its start hook. It
// uses a little of everything a script can drive: a timed reveal ("demo_ready" shows after
// 1 s), a button ("demo_button": a click sound, a toast through the Java side and the
// "demo_badge" toggled), the back key ("demo_exit" shows), and the purchase messages from the
// Java side ("demo_purchase_ok" with the message saved as "demo_purchase", or
// "demo_purchase_failed"). At start it saves the Java side's day number as "demo_day" and
// plays its music in a loop.
class DemoScene {
public:
    static constexpr const char* kMusic = "sound/demo_music.mp3";
    static constexpr const char* kClickSound = "sound/demo_click.mp3";

    static plat::Scene* create();
};

} // namespace host
