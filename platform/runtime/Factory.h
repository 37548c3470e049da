#pragma once

#include "platform/runtime/Ref.h"

#include <utility>

namespace plat {

// Like plat::create, for classes with several named init functions: builds a T, runs the
// given init and hands it to the release pool; null when the init fails.
template <class T, class Init, class... Args> T* create_via(Init init, Args&&... args) {
    T* object = new T();
    if (!(object->*init)(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace plat
