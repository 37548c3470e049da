#pragma once

#include <string>
#include <vector>

namespace plat {

// The system log: every line is kept (tests read them back) and, when echo is on, printed to
// standard error. Written on the engine thread; other threads post their lines there.
class Log {
public:
    static Log& get();

    void write(const std::string& tag, const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void set_echo(bool echo) { echo_ = echo; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    bool echo_ = false;
};

} // namespace plat
