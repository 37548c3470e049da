/*
 * Keeps written lines in memory as "tag: text" and searches them by substring.
 */
#include "platform/runtime/Log.h"

#include <cstdio>

namespace plat {

Log& Log::get() {
    // Never deleted, so destructors of other statics can still write to it.
    static auto* log = new Log();
    return *log;
}

void Log::write(const std::string& tag, const std::string& text) {
    std::string line = tag + ": " + text;
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    lines_.push_back(std::move(line));
}

bool Log::contains(const std::string& fragment) const {
    for (const std::string& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace plat
