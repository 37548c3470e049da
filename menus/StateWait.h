#pragma once

#include <functional>
#include <string>

namespace plat {
class Node;
} // namespace plat

// Reads a state that the Java side sets (a purchase, a video) every 0.1 s on the node's own
// schedule, so that the wait ends with the node, and at most a given number of times.
class StateWait {
public:
    // The read answers whether it has acted on the state, which ends the wait; `last` is true
    // on the final read allowed, after which the wait ends anyway.
    using Read = std::function<bool(bool last)>;

    void start(plat::Node* node, const std::string& key, int most_reads, Read read);
    void stop();
    bool is_waiting() const { return reads_left > 0; }

    static constexpr float kReadInterval = 0.1f;

private:
    void of_read();

    plat::Node* node = nullptr;
    std::string key;
    int reads_left = 0;
    Read read;
};
