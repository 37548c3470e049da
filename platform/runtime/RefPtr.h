/*
 * Holds one reference on its object by pairing each retain with a release.
 */
#pragma once

#include "platform/runtime/Ref.h"

#include <utility>

namespace plat {

// An owning pointer to a Ref: retains on copy, releases on destruction.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own, so an object fresh from new still carries its first one.
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { reset(); }

    // Taken by value: the new reference exists before the old one is dropped, so self-assignment
    // is harmless.
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset() {
        // Cleared before the release, so a destructor that leads back here finds null.
        if (T* old = std::exchange(p_, nullptr)) old->release();
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const T* p) const { return p_ == p; }

private:
    T* p_ = nullptr;
};

} // namespace plat
