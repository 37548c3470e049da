#pragma once

#include <cstddef>
#include <utility>

namespace plat {

// Base of every object the scene graph shares: nodes, actions, input handlers, views.
// Reference counted: a new object starts at 1 and is deleted when the count drops to 0.
// The pool the objects come from knows every live one (RefPool), so tests can check that game
// objects' plain pointers still name something (`is_live`) and that nothing leaks
// (`live_count`).
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++count_; }
    void release() {
        if (--count_ == 0) delete this;
    }
    // Hands one reference to the release pool, which gives it back at the end of the frame.
    Ref* autorelease();
    int reference_count() const { return count_; }

    // Objects come from the pool of the scene graph's objects (RefPool).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    int count_ = 1;
};

// True while an object that starts at `p` is alive. The plat base class must be the
// first base of a game class for its pointer to be found (single inheritance always is).
bool is_live(const void* p);
std::size_t live_count();

// Builds a T, runs its init(args...) and hands it to the release pool; null when init fails.
// The usual factory: the caller adds the result to the tree or retains it.
template <class T, class... Args> T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace plat
