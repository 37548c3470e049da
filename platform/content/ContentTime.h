#pragma once

#include <cstdint>
#include <string>

namespace plat {

class Node;
struct ContentPhase;

// Content whose own time advances once a frame in the stage's content-time phase (skeletal
// animation, particle emitters). A node registers itself at creation and unregisters when it
// is destroyed; it is advanced only while it is in the running scene. Nodes registered during a
// frame are first advanced in the next one; each is kept alive for its own advance. The phase
// calls the class's `advance_content_time(float)` through an entry point stored at
// registration, so a frame's advance never reads the object's virtual table.
class ContentTime {
public:
    // The class's advance, called by the phase with the registered node.
    using Advance = void (*)(Node* node, float dt);

protected:
    ContentTime() = default;
    ~ContentTime();
    ContentTime(const ContentTime&) = delete;
    ContentTime& operator=(const ContentTime&) = delete;

    // `phase` names the stage phase ("skeleton", "emitter"); `self` is the node itself.
    template <class Content> void register_content_time(const std::string& phase, Content* self) {
        register_entry(phase, self, [](Node* node, float dt) {
            static_cast<Content*>(node)->advance_content_time(dt);
        });
    }

private:
    void register_entry(const std::string& phase, Node* self, Advance advance);

    std::uint64_t serial_ = 0;
    ContentPhase* phase_ = nullptr;
};

} // namespace plat
