#pragma once

#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Stage.h"
#include "progress/PlayerProfile.h"
#include "support/GameTest.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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
    // The first text argument of every call of the Java method carried out, oldest first ("" for
    // a call without one).
    static std::vector<std::string> java_texts(const std::string& method) {
        std::vector<std::string> texts;
        for (const plat::JavaCall& call : plat::ScriptedJavaBridge::get().calls_of(method)) {
            const auto* text =
                call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
            texts.push_back(text ? *text : "");
        }
        return texts;
    }
    // The analytics records sent for the event: each record that names it, oldest first.
    static std::vector<std::string> records_of(const std::string& event) {
        std::vector<std::string> found;
        for (const std::string& record : java_texts("of_satcic_ostrel_track"))
            if (record.find("u_event=" + event + "\r\n") == 0) found.push_back(record);
        return found;
    }
    // The value of the record's line of that name; "?" when it has none.
    static std::string value_of(const std::string& record, const std::string& name) {
        const std::size_t at = record.find("\n" + name + "=");
        if (at == std::string::npos) return "?";
        const std::size_t from = at + name.size() + 2;
        return record.substr(from, record.find("\r\n", from) - from);
    }

    PlayerProfile profile;
};

} // namespace testsupport
