#pragma once

#include <vector>

namespace plat {

class Ref;

// Objects handed over by autorelease, released together at the end of each frame.
class ReleasePool {
public:
    static ReleasePool& get();

    void add(Ref* object) { objects_.push_back(object); }
    // Releases everything; objects autoreleased by the destructors that run are released too.
    void drain();
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*>
        spare_; // empty; the room of the last batch, so a frame's drain allocates nothing
};

} // namespace plat
