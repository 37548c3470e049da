#pragma once

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/LevelSetTest.h"
#include "platform/java/ScriptedJavaBridge.h"

#include <string>
#include <variant>
#include <vector>

namespace testsupport {

// A game on a phone-sized screen at a fixed time, whose Java side answers a day and a version,
// with helpers to read what reached it.
class TrackerTest : public LevelSetTest {
protected:
    static constexpr std::int64_t kNow = 1'700'000'000;
    static constexpr std::int64_t kToday = 20240131;

    void SetUp() override {
        LevelSetTest::SetUp();
        harness.set_epoch(static_cast<double>(kNow));
        java.answer_long("of_get_today_number", kToday);
        java.answer_text("of_static_app_version_name", "2.3.4");
    }

    EventTracker& tracker() const { return *g->tracker; }

    // The text arguments of every call of the method, oldest first.
    std::vector<std::string> texts_of(const std::string& method) const {
        std::vector<std::string> texts;
        for (const plat::JavaCall& call : java.calls_of(method))
            if (!call.args.empty())
                if (const auto* text = std::get_if<std::string>(&call.args.front()))
                    texts.push_back(*text);
        return texts;
    }
    std::vector<std::string> records() const { return texts_of("of_satcic_ostrel_track"); }
    std::vector<std::string> tokens() const { return texts_of("of_adjust_track"); }

    // A record's lines without their CR LF; a line break inside a value would split a line.
    static std::vector<std::string> lines_of(const std::string& record) {
        std::vector<std::string> lines = PF::spilt(record, "\r\n");
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }
    // The lines after the common block of a record sent while no level's targets exist.
    static std::vector<std::string> own_lines(const std::string& record) {
        const std::vector<std::string> lines = lines_of(record);
        return lines.size() > kBlockLines
                   ? std::vector<std::string>(lines.begin() + kBlockLines, lines.end())
                   : std::vector<std::string>{};
    }

    static constexpr std::size_t kBlockLines = 38;

    plat::ScriptedJavaBridge& java = plat::ScriptedJavaBridge::get();
};

} // namespace testsupport
