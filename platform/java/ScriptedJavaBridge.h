#pragma once

#include "platform/java/JavaBridge.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace plat {

// The Java side when no JVM is attached (unit tests, the desktop host). Every method is present
// unless marked missing; queries answer what was scripted for their method name (0 or "" when
// nothing was); every call, found or not, is recorded with the clock time.
class ScriptedJavaBridge : public JavaBridge {
public:
    struct Record {
        JavaCall call;
        double time = 0;    // wall-clock seconds of the platform's clock
        bool found = false; // false: the method was missing and nothing was called
    };

    // The shared stand-in that `JavaBridge::get()` answers with by default.
    static ScriptedJavaBridge& get();

    void set_missing(const std::string& method, bool missing = true);
    void answer_long(const std::string& method, std::int64_t answer);
    // Answers reach the game as a Java string would: ill-formed UTF-8 is repaired.
    void answer_text(const std::string& method, const std::string& answer);

    const std::vector<Record>& records() const { return records_; }
    // The calls of one method that were carried out, oldest first.
    std::vector<JavaCall> calls_of(const std::string& method) const;
    void clear_records() { records_.clear(); }

    // No missing methods, no scripted answers, no records.
    void reset();

protected:
    std::optional<JavaValue> invoke(const JavaCall& call) override;

private:
    std::set<std::string> missing_;
    std::map<std::string, std::int64_t> long_answers_;
    std::map<std::string, std::string> text_answers_;
    std::vector<Record> records_;
};

} // namespace plat
