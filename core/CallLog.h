#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A record of calls that an object received and has no real work for yet (the effects player
// without its effects, the level layer without its panels): each with the clock time, the
// name and its arguments as text. Tests and the host read it back.
class CallLog {
public:
    // A call's name: only a text known when the program is built (a literal) converts to it, so
    // the record can keep a view of it with no copy and no risk of outliving it.
    struct Name {
        consteval Name(const char* text) : view(text) {}
        std::string_view view;
    };

    struct Call {
        double time = 0;       // the engine clock's wall seconds
        std::string_view name; // a literal: recorded for every call, so never copied
        std::string args;
    };

    CallLog() = default;
    // Leaves its room to the logs to come: the layer, panels and effects of every level each
    // grow a log of up to tens of thousands of records, and fresh room is paged in anew.
    ~CallLog();
    CallLog(const CallLog&) = default;
    CallLog& operator=(const CallLog&) = default;
    CallLog(CallLog&&) = default;
    CallLog& operator=(CallLog&&) = default;

    // The arguments are taken by value and moved into the record, as most calls pass texts
    // built for it.
    void add(Name name, std::string args = {}) { record(name.view, std::move(args)); }
    const std::vector<Call>& calls() const { return calls_; }
    // The calls of that name, in order.
    std::vector<Call> calls_of(std::string_view name) const;
    void clear() { calls_.clear(); }

private:
    void record(std::string_view name, std::string args);
    // Before growing: moves the records into the largest room left by a log gone, when that is
    // larger than this one's.
    void take_larger_room();

    std::vector<Call> calls_;
};
