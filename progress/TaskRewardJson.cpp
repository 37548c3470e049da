/*
 * Converts the reward ladders between JSON text and maps with RapidJSON. The member helpers check
 * the type before reading a value, because RapidJSON's getters require the matching type. Reading
 * the table rebuilds the maps and skips over bad members, whereas applying progress only changes
 * flags of existing tasks and stops a list at its first bad element. Writing uses the same key
 * names, so its output can be applied again.
 */
#include "progress/TaskRewardJson.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <optional>

namespace {

constexpr const char* kStar = "star";
constexpr const char* kSuccBox = "succ_box";
constexpr const char* kTarget = "target";
constexpr const char* kHaveReward = "have_reward";
constexpr const char* kRewardContent = "reward_content";

using Json = rapidjson::Value;

// Iterative parsing keeps hostile nesting off the stack. False when the text does not parse.
bool parse(const std::string& text, rapidjson::Document& doc) {
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return !doc.HasParseError();
}

// The pointer leads into the parsed document and is valid only while that document lives. A value
// that is no object has no members here, which lets callers pass array elements unchecked.
const Json* member(const Json& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

const Json* array_member(const Json& object, const char* name) {
    const Json* value = member(object, name);
    return value && value->IsArray() ? value : nullptr;
}

// Only a JSON integer within the int range counts: 15 is taken, but 15.0, "15" and 3000000000 give
// nullopt.
std::optional<int> int_member(const Json& object, const char* name) {
    const Json* value = member(object, name);
    if (!value || !value->IsInt()) return std::nullopt;
    return value->GetInt();
}

std::optional<bool> bool_member(const Json& object, const char* name) {
    const Json* value = member(object, name);
    if (!value || !value->IsBool()) return std::nullopt;
    return value->GetBool();
}

std::string string_member(const Json& object, const char* name) {
    const Json* value = member(object, name);
    if (!value || !value->IsString()) return "";
    // The explicit length keeps text after an embedded null character.
    return std::string(value->GetString(), value->GetStringLength());
}

void read_list(const Json& doc, const char* name, RewardTaskMap& tasks) {
    // Clearing first means a missing list also removes the tasks of an earlier read.
    tasks.clear();
    const Json* list = array_member(doc, name);
    if (!list) return;
    for (const Json& element : list->GetArray()) {
        RewardTask task;
        // An element without a usable target is stored under 0; several such elements share that
        // entry and the last one stays.
        task.target = int_member(element, kTarget).value_or(0);
        task.reward_content = string_member(element, kRewardContent);
        tasks[task.target] = task;
    }
}

// Flags set before a bad element stay set. If the map has 15 and 30 and the list names 15, 99, 30,
// then 15 is updated, 99 ends the list and 30 keeps its flag. The other list is still applied.
void apply_list(const Json& doc, const char* name, RewardTaskMap& tasks) {
    const Json* list = array_member(doc, name);
    if (!list) return;
    for (const Json& element : list->GetArray()) {
        const std::optional<int> target = int_member(element, kTarget);
        if (!target || *target < 1) return;
        const std::optional<bool> rewarded = bool_member(element, kHaveReward);
        if (!rewarded) return;
        const auto task = tasks.find(*target);
        if (task == tasks.end()) return;
        task->second.have_reward = *rewarded;
    }
}

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void write_list(Writer& writer, const char* name, const RewardTaskMap& tasks) {
    writer.Key(name);
    writer.StartArray();
    // Map order makes the targets rise in the file.
    for (const auto& [target, task] : tasks) {
        writer.StartObject();
        writer.Key(kTarget);
        writer.Int(target);
        writer.Key(kHaveReward);
        writer.Bool(task.have_reward);
        // The award text is written along, but apply_list does not read it back; awards come from
        // the table.
        writer.Key(kRewardContent);
        writer.String(task.reward_content.data(),
                      static_cast<rapidjson::SizeType>(task.reward_content.size()));
        writer.EndObject();
    }
    writer.EndArray();
}

} // namespace

void TaskRewardJson::of_read_table(const std::string& json, RewardTaskMap& star,
                                   RewardTaskMap& succ_box) {
    rapidjson::Document doc;
    // A null document has no lists, so read_list empties both maps instead of keeping old tasks.
    if (!parse(json, doc)) doc.SetNull();
    read_list(doc, kStar, star);
    read_list(doc, kSuccBox, succ_box);
}

void TaskRewardJson::of_apply_progress(const std::string& json, RewardTaskMap& star,
                                       RewardTaskMap& succ_box) {
    rapidjson::Document doc;
    if (!parse(json, doc)) return;
    apply_list(doc, kStar, star);
    apply_list(doc, kSuccBox, succ_box);
}

std::string TaskRewardJson::of_write_progress(const RewardTaskMap& star,
                                              const RewardTaskMap& succ_box) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    write_list(writer, kStar, star);
    write_list(writer, kSuccBox, succ_box);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}
