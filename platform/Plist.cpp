/*
 * Turns property list XML into a Value tree. read_file passes the file's text to read_text, which
 * takes the map out of what read_value gives. parse_element picks the reader by tag name, and
 * arrays and dicts call it again for their members. A failure at any depth travels up as nullopt,
 * so the caller gets an empty Value, not a partial tree.
 */
#include "platform/Plist.h"

#include "platform/FileUtils.h"
#include "platform/NumberText.h"

#include <cstring>
#include <optional>
#include <tinyxml2.h>

namespace plat {
namespace {

using tinyxml2::XMLElement;

// Declared ahead because the array and dict readers call it and it calls them.
std::optional<Value> parse_element(const XMLElement* e, int depth);

std::string text_of(const XMLElement* e) {
    // GetText gives null for an element without text, which would not make a valid std::string.
    const char* t = e->GetText();
    return t ? t : "";
}

template <typename T> std::optional<Value> parse_number(const std::string& text) {
    auto n = numtext::parse<T>(text);
    if (!n) return std::nullopt;
    return Value(*n);
}

std::optional<Value> parse_array(const XMLElement* e, int depth) {
    Value::Array out;
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        auto v = parse_element(c, depth + 1);
        if (!v) return std::nullopt;
        out.push_back(std::move(*v));
    }
    return Value(std::move(out));
}

std::optional<Value> parse_dict(const XMLElement* e, int depth) {
    Value::Map out;
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        // Children must come in pairs, a key and then its value; a key without a value fails the
        // whole dict.
        if (std::strcmp(c->Name(), "key") != 0) return std::nullopt;
        const XMLElement* value = c->NextSiblingElement();
        if (!value) return std::nullopt;
        auto v = parse_element(value, depth + 1);
        if (!v) return std::nullopt;
        // When a key occurs twice, the later value replaces the earlier one.
        out[text_of(c)] = std::move(*v);
        // Moves on to the value, so that the loop's own step lands on the next key.
        c = value;
    }
    return Value(std::move(out));
}

std::optional<Value> parse_element(const XMLElement* e, int depth) {
    // The root has depth 0 and each nesting adds 1; the limit bounds the recursion on deeply
    // nested input.
    if (depth > Plist::max_depth) return std::nullopt;
    const char* name = e->Name();
    if (!std::strcmp(name, "dict")) return parse_dict(e, depth);
    if (!std::strcmp(name, "array")) return parse_array(e, depth);
    // Dates and data stay as their raw text; nothing is converted or decoded.
    if (!std::strcmp(name, "string") || !std::strcmp(name, "date") || !std::strcmp(name, "data"))
        return Value(text_of(e));
    if (!std::strcmp(name, "integer")) return parse_number<std::int64_t>(text_of(e));
    if (!std::strcmp(name, "real")) return parse_number<double>(text_of(e));
    if (!std::strcmp(name, "true")) return Value(true);
    if (!std::strcmp(name, "false")) return Value(false);
    return std::nullopt;
}

} // namespace

Value Plist::read_value(const std::string& xml) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return Value();
    const XMLElement* root = doc.RootElement();
    if (!root) return Value();
    // The plist wrapper is optional: inside it the first child element is the value, otherwise the
    // root itself is.
    if (!std::strcmp(root->Name(), "plist")) root = root->FirstChildElement();
    if (!root) return Value();
    return parse_element(root, 0).value_or(Value());
}

ValueMap Plist::read_text(const std::string& xml) {
    return read_value(xml).as_map();
}

ValueMap Plist::read_file(const std::string& asset_path) {
    return read_text(FileUtils::get().read_text(asset_path));
}

} // namespace plat
