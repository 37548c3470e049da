/*
 * Turns the argument list into a HostOptions and the options into the text of the script to run.
 * parse handles the plain flags itself and looks up the other options in a table of setters, each
 * of which checks and stores one value. Parsing stops at the first bad argument and hands back no
 * options at all, so a half-filled set never reaches the caller. script_text is called afterwards,
 * since it reads the files that parse only named.
 */
#include "host/HostOptions.h"

#include "host/ScriptLine.h"
#include "host/TextFile.h"

#include <functional>
#include <iostream>
#include <map>

namespace host {
namespace {

// What the host runs when no script is given: a few seconds of the app, then its scene.
constexpr const char* kDefaultScript = "advance 3\ndump\n";

// Leaves `out` as it was when the text is no number, so a default stays in place.
template <class T> bool to_number(const std::string& text, T& out) {
    const auto value = ScriptLine::number<T>(text);
    if (value) out = *value;
    return value.has_value();
}

// Splits at the first 'x': "1080x1920" gives 1080 and 1920, while "1080", "x5" and "0x5" are
// refused. The width may already be written when the height fails, which does no harm as parse
// then drops the options.
bool to_size(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string::npos && to_number(text.substr(0, x), width) &&
           to_number(text.substr(x + 1), height) && width > 0 && height > 0;
}

using Setter = std::function<bool(HostOptions&, const std::string&)>;

const std::map<std::string, Setter>& setters() {
    static const std::map<std::string, Setter> kTable = {
        {"--assets",
         [](HostOptions& o, const std::string& v) {
             // Repeated options add up here and for -e, in the order given; for the others the
             // last value wins.
             o.asset_roots.push_back(v);
             return true;
         }},
        {"--writable",
         [](HostOptions& o, const std::string& v) {
             o.writable_dir = v;
             return !v.empty();
         }},
        {"--size",
         [](HostOptions& o, const std::string& v) { return to_size(v, o.width, o.height); }},
        {"--epoch",
         [](HostOptions& o, const std::string& v) {
             double e = 0;
             // Written as a negated range so that a NaN, which fails both comparisons, is refused
             // too.
             if (!to_number(v, e) || !(e >= 0 && e <= HostOptions::kLatestEpoch)) return false;
             o.epoch = e;
             return true;
         }},
        {"--seed", [](HostOptions& o, const std::string& v) { return to_number(v, o.seed); }},
        {"--effects-seed",
         [](HostOptions& o, const std::string& v) {
             unsigned seed = 0;
             if (!to_number(v, seed)) return false;
             o.effects_seed = seed;
             return true;
         }},
        {"--script",
         [](HostOptions& o, const std::string& v) {
             o.script_path = v;
             return !v.empty();
         }},
        {"-e",
         [](HostOptions& o, const std::string& v) {
             o.lines.push_back(v);
             return true;
         }},
    };
    return kTable;
}

} // namespace

std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& args,
                                              std::string& error) {
    HostOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            options.help = true;
            continue;
        }
        // Flags take no value, so they are dealt with before the table, whose entries each use up
        // the next argument.
        if (args[i] == "--demo") {
            options.demo = true;
            continue;
        }
        const auto it = setters().find(args[i]);
        if (it == setters().end()) {
            error = "unknown option " + args[i];
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like: "--script --demo" names
        // a script called "--demo". The increment comes before the message is built, so there i is
        // the value and i - 1 the option.
        if (!it->second(options, args[++i])) {
            error = "bad value for " + args[i - 1] + ": " + args[i];
            return std::nullopt;
        }
    }
    return options;
}

const char* HostOptions::usage() {
    return "usage: m3_host [--assets DIR]... [--writable DIR] [--size WxH] [--epoch SECONDS]\n"
           "               [--seed N] [--effects-seed N] [--script FILE|-] [-e LINE]...\n"
           "               [--demo]\n"
           "Runs the game (with --demo the platform's demo scene) headless at 1/60 s per frame\n"
           "and plays a script of commands (one per\n"
           "line; see host/README.md). Without a script it runs for 3 s and prints the scene.\n"
           "Ends with \"N passed, N failed\" and exits non-zero when an expectation failed.\n";
}

std::optional<std::string> HostOptions::script_text() const {
    if (script_path.empty() && lines.empty()) return kDefaultScript;
    std::optional<std::string> text = "";
    if (script_path == "-")
        text = TextFile::read(std::cin);
    else if (!script_path.empty())
        text = TextFile::read(script_path);
    if (!text) return std::nullopt;
    // Without this the first -e line would join the file's last one: "advance 1" and -e "dump"
    // must give two lines, not "advance 1dump". An empty file gets no newline, which would shift
    // the numbers of the lines after it.
    if (!text->empty() && text->back() != '\n') *text += '\n';
    for (const auto& line : lines)
        *text += line + '\n';
    return text;
}

} // namespace host
