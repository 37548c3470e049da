#pragma once

#include <functional>
#include <string>

namespace plat {

// The activity's two native methods as the game sees them. The Java side calls them on a
// thread of its own; they only hand the event over, and the game's handler runs on the engine
// thread at the start of the next step, so game state is never touched from another thread.
class JavaNatives {
public:
    using MessageHandler = std::function<void(const std::string& message)>;
    using FailHandler = std::function<void()>;

    // Installed by the game on the engine thread; empty handlers drop the events.
    static void set_handlers(MessageHandler on_buy_item_ok, FailHandler on_buy_item_fail);

    // Any thread: a copy of the message travels to the engine thread.
    static void buy_item_ok(std::string message);
    static void buy_item_fail();
};

} // namespace plat
