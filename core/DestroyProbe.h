#pragma once

#include <functional>

// A member that tells an observer, by its owner's name, when the object holding it is
// destroyed. Only tests set the observer: it shows the order in which an owner deletes plain
// objects that leave nothing else to see (the level layer's teardown). Inert while no observer
// is set.
class DestroyProbe {
public:
    using Observer = std::function<void(const char* owner)>;

    explicit DestroyProbe(const char* owner) : owner_(owner) {}
    ~DestroyProbe() {
        if (const Observer& told = observer()) told(owner_);
    }
    DestroyProbe(const DestroyProbe&) = default;
    DestroyProbe& operator=(const DestroyProbe&) = default;

    // The one observer; a test sets it and sets it back to empty.
    static Observer& observer() {
        // Never destroyed, so owners destroyed during static destruction still find it.
        static auto* one = new Observer();
        return *one;
    }

private:
    const char* owner_;
};
