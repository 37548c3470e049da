/*
 * Answers bridge calls from tables filled beforehand and logs what was asked. The tables are keyed
 * by method name alone, so classes with a method of the same name share its answer and its missing
 * mark. A call is logged first, then checked against the missing marks, then answered from the
 * table its result type selects.
 */
#include "platform/java/ScriptedJavaBridge.h"

#include "platform/java/TextCodec.h"
#include "platform/runtime/Stage.h"

namespace plat {
namespace {

template <class Map, class Value>
Value answer_of(const Map& answers, const std::string& method, Value fallback) {
    const auto it = answers.find(method);
    return it == answers.end() ? fallback : it->second;
}

} // namespace

ScriptedJavaBridge& ScriptedJavaBridge::get() {
    static ScriptedJavaBridge instance;
    return instance;
}

void ScriptedJavaBridge::set_missing(const std::string& method, bool missing) {
    if (missing)
        missing_.insert(method);
    else
        missing_.erase(method);
}

void ScriptedJavaBridge::answer_long(const std::string& method, std::int64_t answer) {
    long_answers_[method] = answer;
}

void ScriptedJavaBridge::answer_text(const std::string& method, const std::string& answer) {
    // Repaired once when stored, so invoke can hand the text out unchanged.
    text_answers_[method] = TextCodec::to_valid_utf8(answer);
}

std::vector<JavaCall> ScriptedJavaBridge::calls_of(const std::string& method) const {
    std::vector<JavaCall> calls;
    for (const auto& r : records_)
        if (r.found && r.call.method == method) calls.push_back(r.call);
    return calls;
}

void ScriptedJavaBridge::reset() {
    missing_.clear();
    long_answers_.clear();
    text_answers_.clear();
    records_.clear();
}

std::optional<JavaValue> ScriptedJavaBridge::invoke(const JavaCall& call) {
    const bool found = !missing_.contains(call.method);
    records_.push_back({call, Stage::get().clock().wall_seconds(), found});
    if (!found) return std::nullopt;
    switch (call.result) {
    case JavaType::Long:
        // The tables are separate: a method with only a text answer still gives 0 to a call that
        // expects a long.
        return answer_of(long_answers_, call.method, std::int64_t{0});
    case JavaType::Text:
        return answer_of(text_answers_, call.method, std::string());
    case JavaType::Void:
        break;
    }
    return std::monostate{};
}

} // namespace plat
