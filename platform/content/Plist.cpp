/*
 * Converts an XML property list into nested values by recursive descent. parse_element picks a
 * reader by tag name, and the array and dictionary readers call it again for their children with
 * the depth raised by one. A false result from any level passes straight up, so one bad element
 * makes the whole document read as empty.
 */
#include "platform/content/Plist.h"

#include "platform/content/NumberText.h"
#include "platform/runtime/FileUtils.h"

#include <cstring>
#include <tinyxml2.h>

namespace plat {
namespace {

using tinyxml2::XMLElement;

bool parse_element(const XMLElement* e, int depth, Value& out);

std::string text_of(const XMLElement* e) {
    const char* t = e->GetText();
    // GetText gives null for an element without text, such as an empty string element.
    return t ? t : "";
}

template <typename T> bool parse_number(const std::string& text, Value& out) {
    // Text after the number is ignored, so "12abc" reads as 12; "abc", or an integer too large for
    // 64 bits, fails.
    auto n = numtext::parse<T>(text);
    if (!n) return false;
    out = Value(*n);
    return true;
}

bool parse_array(const XMLElement* e, int depth, Value& out) {
    Value::Array items;
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        items.emplace_back();
        if (!parse_element(c, depth + 1, items.back())) return false;
    }
    out = Value(std::move(items));
    return true;
}

bool parse_dict(const XMLElement* e, int depth, Value& out) {
    Value::Map entries;
    // Children come in pairs, a key and then its value; a key without a value fails. When a key
    // occurs twice, the later value overwrites the earlier one.
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        if (std::strcmp(c->Name(), "key") != 0) return false;
        const XMLElement* value = c->NextSiblingElement();
        if (!value || !parse_element(value, depth + 1, entries[text_of(c)])) return false;
        // Moves onto the value, so that the loop's own step reaches the next key.
        c = value;
    }
    out = Value(std::move(entries));
    return true;
}

bool parse_element(const XMLElement* e, int depth, Value& out) {
    // The root has depth 0, so depth 64 is still read and 65 fails. The limit bounds the recursion
    // on the call stack.
    if (depth > Plist::kMaxDepth) return false;
    const char* name = e->Name();
    if (!std::strcmp(name, "dict")) return parse_dict(e, depth, out);
    if (!std::strcmp(name, "array")) return parse_array(e, depth, out);
    if (!std::strcmp(name, "integer")) return parse_number<std::int64_t>(text_of(e), out);
    if (!std::strcmp(name, "real")) return parse_number<double>(text_of(e), out);
    bool text =
        !std::strcmp(name, "string") || !std::strcmp(name, "date") || !std::strcmp(name, "data");
    if (text)
        out = Value(text_of(e));
    else if (!std::strcmp(name, "true"))
        out = Value(true);
    else if (!std::strcmp(name, "false"))
        out = Value(false);
    else
        return false;
    return true;
}

} // namespace

Value Plist::read_value(const std::string& xml) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return Value();
    const XMLElement* root = doc.RootElement();
    if (!root) return Value();
    // The plist wrapper is optional: a bare dict or array as the root is read as well.
    if (!std::strcmp(root->Name(), "plist")) root = root->FirstChildElement();
    if (!root) return Value();
    Value out;
    return parse_element(root, 0, out) ? out : Value();
}

ValueMap Plist::read_text(const std::string& xml) {
    return read_value(xml).as_map();
}

ValueMap Plist::read_file(const std::string& asset_path) {
    return read_text(FileUtils::get().read_text(asset_path));
}

} // namespace plat
