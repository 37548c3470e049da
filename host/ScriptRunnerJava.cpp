// The "java" lines: answers of the scripted Java side and messages from its thread.
#include "host/ScriptLine.h"
#include "host/ScriptRunner.h"
#include "platform/java/JavaNatives.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/java/TextCodec.h"

#include <algorithm>
#include <thread>

namespace host {

// Keeps the order of the arguments, passing text through and writing 64-bit numbers in decimal. An
// argument of another kind is left out, so the words after it move up one place.
ScriptRunner::Words ScriptRunner::words_of(const plat::JavaArgs& args) {
    Words words;
    for (const auto& arg : args) {
        if (const auto* text = std::get_if<std::string>(&arg))
            words.push_back(*text);
        else if (const auto* number = std::get_if<std::int64_t>(&arg))
            words.push_back(std::to_string(*number));
    }
    return words;
}

void ScriptRunner::do_java(const Words& w) {
    auto& java = plat::ScriptedJavaBridge::get();
    const std::string& what = w[0];
    // Names at most the first two words in messages. The min keeps the range inside a one-word
    // line such as "java fail".
    const std::string shown =
        "java " + ScriptLine::joined({w.begin(), w.begin() + std::min<std::size_t>(w.size(), 2)});
    if (what == "answer" && w.size() == 3) {
        const auto answer = ScriptLine::number<std::int64_t>(w[2]);
        if (!answer) return fail(shown, "the answer must be a 64-bit number");
        java.answer_long(w[1], *answer);
        return say(shown + " -> " + w[2]);
    }
    if (what == "text" && w.size() == 3) {
        java.answer_text(w[1], w[2]);
        return say(shown + " -> " + ScriptLine::quote(w[2]));
    }
    if ((what == "missing" || what == "present") && w.size() == 2) {
        // Both words share one call: "present" passes false and so takes back an earlier
        // "missing".
        java.set_missing(w[1], what == "missing");
        return say(shown);
    }
    if ((what == "ok" && w.size() == 2) || (what == "fail" && w.size() == 1)) {
        // Comes before the thread starts, so the launch has been done by the time the native call
        // arrives.
        launch_once();
        // The Java side calls the native methods on a thread of its own, and its strings
        // always arrive as well-formed UTF-8.
        std::thread([&w] {
            // The lambda holds w by reference. That works because join waits for the thread before
            // do_java returns, which also means the native call has ended when the line is
            // reported.
            if (w[0] == "ok")
                plat::JavaNatives::buy_item_ok(plat::TextCodec::to_valid_utf8(w[1]));
            else
                plat::JavaNatives::buy_item_fail();
        }).join();
        return say(shown + " (from the Java thread; handled at the next step)");
    }
    fail(shown, "usage: java answer METHOD NUMBER | text METHOD TEXT | missing METHOD | "
                "present METHOD | ok MESSAGE | fail");
}

} // namespace host
