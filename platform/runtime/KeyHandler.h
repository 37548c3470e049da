#pragma once

#include "platform/runtime/InputHandler.h"

#include <functional>

namespace plat {

// Key codes the game handles. The device's back key arrives as `kBack`.
namespace key {
inline constexpr int kBack = 6;
inline constexpr int kEscape = 6;
inline constexpr int kBackspace = 7;
} // namespace key

// A key press or release on its way from the front handler to the back ones.
class KeyEvent {
public:
    explicit KeyEvent(int code) : code_(code) {}
    int code() const { return code_; }
    // Keeps the event from the handlers behind the current one.
    void stop_propagation() { stopped_ = true; }
    bool is_stopped() const { return stopped_; }

private:
    int code_;
    bool stopped_ = false;
};

class KeyHandler : public InputHandler {
public:
    static KeyHandler* create() { return plat::create<KeyHandler>(); }
    bool init() { return true; }

    std::function<void(int code, KeyEvent& event)> on_pressed;
    std::function<void(int code, KeyEvent& event)> on_released;
};

} // namespace plat
