/*
 * Polls through a node's schedule, counting reads_left down until the read answers true or none
 * are left.
 */
#include "menus/StateWait.h"

#include "platform/runtime/Node.h"

void StateWait::start(plat::Node* on, const std::string& name, int most_reads, Read on_read) {
    if (!on || most_reads <= 0) return;
    node = on;
    key = name;
    reads_left = most_reads;
    read = std::move(on_read);
    node->schedule(key, kReadInterval, [this](float) { of_read(); });
}

void StateWait::stop() {
    if (node) node->unschedule(key);
    reads_left = 0;
}

void StateWait::of_read() {
    // Counted down before the call, so with most_reads at 3 the read gets last as false, false,
    // true.
    --reads_left;
    // A copy: the read may stop the wait.
    const Read current = read;
    if (current(reads_left <= 0) || reads_left <= 0) stop();
}
