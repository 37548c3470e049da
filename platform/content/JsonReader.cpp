/*
 * Parses JSON text with RapidJSON and copies the resulting tree recursively into a Value. Files
 * take the same path after an existence check. The parser itself does not recurse, so the depth
 * limit applied during the copy is what bounds recursion, and one branch that is too deep fails
 * the whole read.
 */
#include "platform/content/JsonReader.h"

#include "platform/runtime/FileUtils.h"

#include <rapidjson/document.h>

namespace plat {
namespace {

std::optional<Value> convert(const rapidjson::Value& j, int depth) {
    if (depth > JsonReader::kMaxDepth) return std::nullopt;
    if (j.IsBool()) return Value(j.GetBool());
    // Integers go first because they would pass the general number test too: 3 stays an integer,
    // while 3.0 or a number beyond signed 64 bits becomes a real.
    if (j.IsInt64()) return Value(j.GetInt64());
    if (j.IsNumber()) return Value(j.GetDouble());
    if (j.IsString()) return Value(std::string(j.GetString(), j.GetStringLength()));
    if (j.IsArray()) {
        Value::Array out;
        out.reserve(j.Size());
        for (const auto& e : j.GetArray()) {
            auto v = convert(e, depth + 1);
            if (!v) return std::nullopt;
            out.push_back(std::move(*v));
        }
        return Value(std::move(out));
    }
    if (j.IsObject()) {
        Value::Map out;
        for (const auto& m : j.GetObject()) {
            auto v = convert(m.value, depth + 1);
            if (!v) return std::nullopt;
            // The explicit length keeps embedded null characters; a repeated key ends up with its
            // last value.
            out[std::string(m.name.GetString(), m.name.GetStringLength())] = std::move(*v);
        }
        return Value(std::move(out));
    }
    return Value();
}

} // namespace

std::optional<Value> JsonReader::read_text(const std::string& json) {
    rapidjson::Document doc;
    // Iterative parsing keeps hostile nesting off the stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag;
    doc.Parse<kFlags>(json.data(), json.size());
    if (doc.HasParseError()) return std::nullopt;
    return convert(doc, 0);
}

std::optional<Value> JsonReader::read_file(const std::string& asset_path) {
    if (!FileUtils::get().exists(asset_path)) return std::nullopt;
    return read_text(FileUtils::get().read_text(asset_path));
}

} // namespace plat
