#pragma once

#include "platform/runtime/Stage.h"
#include "progress/PlayerProfile.h"
#include "support/GameTest.h"

#include <cstdint>
#include <string>

namespace testsupport {

// A profile of its own on a fresh platform: an empty writable directory and the clock at its
// default epoch.
class PlayerProfileTest : public GameTest {
protected:
    static constexpr const char* kProfileFile = "_qqq_vvv_kkk_ccc_ddd_0689";

    static std::int64_t now() { return plat::Stage::get().clock().whole_seconds(); }
    // The profile as the next start-up reads it from the saved file.
    static PlayerProfile reloaded() {
        PlayerProfile next;
        next.of_load();
        return next;
    }
    std::int64_t count_of(const std::string& booster) {
        return profile.of_get_magic(booster)->count;
    }

    PlayerProfile profile;
};

} // namespace testsupport
