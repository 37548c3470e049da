#pragma once

#include <cstdint>
#include <string>

namespace plat {

class Node;
struct ContentPhase;

// Content whose own time advances once a frame in the stage's content-time phase (skeletal
// animation, particle emitters). A node registers itself at creation and unregisters when it
// is destroyed; it is advanced only while it is in the running scene. Nodes registered during a
// frame are first advanced in the next one; each is kept alive for its own advance.
class ContentTime {
public:
    virtual void advance_content_time(float dt) = 0;

protected:
    ContentTime() = default;
    ~ContentTime();
    ContentTime(const ContentTime&) = delete;
    ContentTime& operator=(const ContentTime&) = delete;

    // `phase` names the stage phase ("skeleton", "emitter"); `self` is the node itself.
    void register_content_time(const std::string& phase, Node* self);

private:
    std::uint64_t serial_ = 0;
    ContentPhase* phase_ = nullptr;
};

} // namespace plat
