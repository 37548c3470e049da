// The "expect" and "dump" lines.
#include "core/PF.h"
#include "host/ScriptLine.h"
#include "host/ScriptRunner.h"
#include "host/TextFile.h"
#include "platform/content/Audio.h"
#include "platform/content/BitmapLabel.h"
#include "platform/content/BitmapText.h"
#include "platform/content/Text.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Log.h"
#include "platform/testkit/Harness.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>

namespace host {
namespace {

// A file of the writable directory; names that leave it are refused.
std::optional<std::string> read_saved(const std::string& name) {
    // The ".." test covers the whole name, so a name such as a..b is refused along with real
    // parent steps.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos)
        return std::nullopt;
    return TextFile::read(plat::FileUtils::get().writable_dir() + name);
}

// Gives the music state as one phrase, used both as the detail of a failed music check and as the
// last line of the sounds dump.
std::string music_text() {
    const auto& audio = plat::Audio::get();
    switch (audio.music_state()) {
    case plat::Audio::MusicState::playing:
        return "music playing " + ScriptLine::quote(audio.music_path());
    case plat::Audio::MusicState::paused:
        return "music paused " + ScriptLine::quote(audio.music_path());
    case plat::Audio::MusicState::stopped:
        break;
    }
    return "no music";
}

} // namespace

// Tries the three label classes in turn. A null node fails every cast and gives none, the same as
// a node that is no label, so a caller that must tell the two apart tests the node first.
std::optional<std::string> ScriptRunner::label_text(const plat::Node* node) {
    if (const auto* text = dynamic_cast<const plat::Text*>(node)) return text->text();
    if (const auto* text = dynamic_cast<const plat::BitmapText*>(node)) return text->text();
    if (const auto* text = dynamic_cast<const plat::BitmapLabel*>(node)) return text->text();
    return std::nullopt;
}

// The first word picks the check and the rest are its arguments; the command table guarantees that
// w[0] exists. Each branch tests the kind together with its argument count and returns, so a known
// kind with the wrong count falls through to the usage failure at the end. Paired kinds such as
// shown and hidden share a branch and compare the result with the kind asked for.
void ScriptRunner::do_expect(const Words& w) {
    const std::string what = "expect " + ScriptLine::joined(w);
    const std::string& kind = w[0];
    const Words args(w.begin() + 1, w.end());
    if ((kind == "shown" || kind == "hidden") && args.size() == 1) {
        const plat::Node* node = find_path(args[0]);
        // For hidden, a missing node passes like one that is not shown: shown is false and kind ==
        // "shown" is false, so the two sides agree. The state text tells the cases apart only when
        // the check fails.
        const bool shown = node && harness_.shown(node);
        const char* state = shown ? "shown" : node ? "not shown" : "no such node";
        return expect(shown == (kind == "shown"), what, state);
    }
    if (kind == "text" && args.size() == 2) {
        const plat::Node* node = find_path(args[0]);
        const std::optional<std::string> text = node ? label_text(node) : std::nullopt;
        const std::string seen = !node  ? "no such node"
                                 : text ? "text " + ScriptLine::quote(*text)
                                        : "no label";
        // The whole text must match. A node without a label fails even when the wanted text is
        // empty, because text is then none and not an empty string.
        return expect(text && *text == args[1], what, seen);
    }
    if ((kind == "java" && !args.empty()) || (kind == "no-java" && args.size() == 1)) {
        // Empty for every no-java line, which takes just the method name, so any call of that
        // method fails it. A java line without arguments likewise accepts any call.
        const Words wanted(args.begin() + 1, args.end());
        bool called = false;
        std::string seen;
        for (const auto& call : plat::ScriptedJavaBridge::get().calls_of(args[0])) {
            const Words got = words_of(call.args);
            // One matching call is enough, and the loop goes on so that seen lists them all. If
            // the line wants 5 and the calls were [3] and [5], called is false after the first and
            // true after the second. Arguments are compared in full, in number and order, as
            // script words.
            called = called || wanted.empty() || got == wanted;
            seen += " [" + ScriptLine::joined(got) + "]";
        }
        const std::string detail = seen.empty() ? "no call" : "calls:" + seen;
        return expect(called == (kind == "java"), what, detail);
    }
    if (kind == "java-has" && args.size() == 2) {
        const auto calls = plat::ScriptedJavaBridge::get().calls_of(args[0]);
        // Only the latest call counts here, while no-java-has looks through every call. With no
        // call the word list is empty, any_of gives false and the check fails.
        const Words got = calls.empty() ? Words{} : words_of(calls.back().args);
        const bool ok = std::any_of(got.begin(), got.end(), [&](const std::string& word) {
            return word.find(args[1]) != std::string::npos;
        });
        return expect(ok, what,
                      calls.empty() ? "no call" : "last call [" + ScriptLine::joined(got) + "]");
    }
    if (kind == "no-java-has" && args.size() == 2) {
        std::string seen;
        // seen ends up as the last word that held the text. Non-empty text can only be found in a
        // non-empty word, so seen staying empty means that no call held it.
        for (const auto& call : plat::ScriptedJavaBridge::get().calls_of(args[0]))
            for (const std::string& word : words_of(call.args))
                if (word.find(args[1]) != std::string::npos) seen = word;
        return expect(seen.empty(), what, "a call held " + ScriptLine::quote(seen));
    }
    if ((kind == "file" || kind == "file-has") && args.size() == 2) {
        const auto content = read_saved(args[0]);
        // content is tested first, so a file that could not be read fails both kinds without being
        // dereferenced. The kind then chooses between the whole content and a part of it.
        const bool ok = content && (kind == "file" ? *content == args[1]
                                                   : content->find(args[1]) != std::string::npos);
        return expect(ok, what,
                      content ? "content " + ScriptLine::quote(*content) : "no such file");
    }
    if ((kind == "sound" || kind == "no-sound") && args.size() == 1) {
        const auto played = plat::Audio::get().effects_played();
        // The path must equal a played one exactly; how often or when it was played does not
        // matter.
        const bool ok = std::find(played.begin(), played.end(), args[0]) != played.end();
        return expect(ok == (kind == "sound"), what,
                      "effects played: " + ScriptLine::joined(played));
    }
    if ((kind == "music" && args.size() == 1) || (kind == "no-music" && args.empty())) {
        const auto& audio = plat::Audio::get();
        // music needs both a playing track and the exact path, whereas no-music looks at the
        // playing flag alone and ignores the path.
        const bool ok = kind == "music" ? audio.is_music_playing() && audio.music_path() == args[0]
                                        : !audio.is_music_playing();
        return expect(ok, what, music_text());
    }
    if (kind == "status" && args.size() == 2) return expect_status(args[0], args[1]);
    // args goes on whole because the second word is optional; the counts are checked here so that
    // expect_hash gets one or two words.
    if (kind == "hash" && (args.size() == 1 || args.size() == 2)) return expect_hash(args);
    if ((kind == "call" || kind == "no-call") && args.size() == 1)
        return expect_layer_call(args[0], kind == "call");
    if (kind == "no-file" && args.size() == 1) {
        const auto content = read_saved(args[0]);
        return expect(!content, what, "the file exists");
    }
    // Reached by an unknown kind as well as by a wrong argument count; either way the line counts
    // as failed.
    fail(what, "usage: expect shown|hidden NODE | text NODE TEXT | java METHOD [ARG...] | no-java "
               "METHOD | "
               "java-has METHOD TEXT | no-java-has METHOD TEXT | "
               "sound PATH | no-sound PATH | music PATH | no-music | file NAME TEXT | "
               "file-has NAME TEXT | no-file NAME | status FIELD VALUE | call NAME | "
               "no-call NAME | hash HEX [MOVE]");
}

// Prints a timed heading first and then the content without times of its own in front, so a
// failure message appears below the heading. A dump that works changes neither tally.
void ScriptRunner::do_dump(const Words& w) {
    const std::string kind = w.empty() ? "scene" : w[0];
    say(w.empty() ? "dump" : "dump " + ScriptLine::joined(w));
    if (kind == "scene" && w.size() <= 2) {
        // A null root has two sources: no NODE was given, in which case null is handed to the
        // harness, or the path found nothing. The size test below separates them, so a mistyped
        // node fails instead of being taken for a plain scene dump.
        const plat::Node* root = w.size() == 2 ? find_path(w[1]) : nullptr;
        if (w.size() == 2 && !root)
            return fail("dump scene " + ScriptLine::quote(w[1]), "no such node");
        out_ << harness_.dump(root);
        return;
    }
    if (kind == "java" && w.size() == 1) {
        for (const auto& r : plat::ScriptedJavaBridge::get().records()) {
            char time[32];
            std::snprintf(time, sizeof time, "%.3f", r.time);
            // A call at 1.5 seconds that was not found starts with two spaces, 1.500 and
            // "(missing)", followed by the method, the signature and the arguments as script
            // words.
            out_ << "  " << time << (r.found ? "  " : "  (missing) ") << r.call.method << " "
                 << r.call.signature << " " << ScriptLine::joined(words_of(r.call.args)) << '\n';
        }
        return;
    }
    if (kind == "file" && w.size() == 2) {
        const auto content = read_saved(w[1]);
        // Quoting turns line breaks into escapes, so the content stays on one output line and can
        // be pasted into an "expect file" line. A file that cannot be read is only noted here and
        // does not count as a failure.
        out_ << (content ? ScriptLine::quote(*content) : "(no such file)") << '\n';
        return;
    }
    if (kind == "sounds" && w.size() == 1) {
        for (const auto& c : plat::Audio::get().record()) {
            char time[32];
            std::snprintf(time, sizeof time, "%.3f", c.time);
            out_ << "  " << time << "  " << c.what << " " << ScriptLine::quote(c.path)
                 << (c.loop ? " loop" : "") << '\n';
        }
        // Printed even when the record is empty, so this dump always ends with the current music
        // state.
        out_ << "  " << music_text() << '\n';
        return;
    }
    if (kind == "log" && w.size() == 1) {
        for (const auto& line : plat::Log::get().lines())
            out_ << "  " << line << '\n';
        return;
    }
    fail("dump " + ScriptLine::joined(w),
         "usage: dump [scene [NODE] | java | sounds | file NAME | log]");
}

// Uses only the writable directory and not the running app, which lets a script prepare saved
// files before the launch. The success line names the file but leaves out the text written.
void ScriptRunner::do_file(const Words& w) {
    const std::string what = "file " + ScriptLine::quote(w[0]);
    if (!PF::write_string_checked(plat::FileUtils::get().writable_dir(), w[0], w[1]))
        return fail(what, "cannot write it");
    say(what);
}

} // namespace host
