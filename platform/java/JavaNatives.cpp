#include "platform/java/JavaNatives.h"

#include "platform/runtime/Stage.h"

namespace plat {
namespace {

// Read and written on the engine thread only.
struct Handlers {
    JavaNatives::MessageHandler on_ok;
    JavaNatives::FailHandler on_fail;
};

Handlers& handlers() {
    static Handlers installed;
    return installed;
}

} // namespace

void JavaNatives::set_handlers(MessageHandler on_buy_item_ok, FailHandler on_buy_item_fail) {
    handlers() = {std::move(on_buy_item_ok), std::move(on_buy_item_fail)};
}

void JavaNatives::buy_item_ok(std::string message) {
    post_to_engine_thread([message = std::move(message)] {
        const auto handler = handlers().on_ok; // it may replace the handlers while it runs
        if (handler) handler(message);
    });
}

void JavaNatives::buy_item_fail() {
    post_to_engine_thread([] {
        const auto handler = handlers().on_fail;
        if (handler) handler();
    });
}

} // namespace plat
