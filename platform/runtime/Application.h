#pragma once

namespace plat {

// Base of the program's application object, which the platform drives: it asks for the
// context attributes, then reports that launching has finished, and later that the app went
// to the background or came back. One application object is current at a time.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The current application object, or null.
    static Application* instance();

    virtual bool on_launch_finished() = 0;
    virtual void on_enter_background() {}
    virtual void on_enter_foreground() {}
    virtual void init_context_attributes() {}

    // What the platform does at start-up: context attributes, then launch finished.
    bool launch();
};

} // namespace plat
