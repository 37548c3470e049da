/*
 * Turns layout JSON into a tree of node descriptions plus a timeline. Parsing requires a map under
 * "root", fills the tree recursively and then reads the timeline. A child that is no map or lies
 * too deep rejects the whole document, while a missing property only leaves a default. Keys
 * outside the common set are gathered per node for the code that builds the particular type.
 */
#include "platform/content/LayoutDocument.h"

#include "platform/content/JsonReader.h"

#include <algorithm>
#include <set>

namespace plat {
namespace {

const std::set<std::string>& common_keys() {
    static const std::set<std::string> kKeys = {
        "type",    "name",    "tag",   "position", "size",  "anchor", "scale",   "rotation",
        "visible", "opacity", "color", "z",        "touch", "file",   "children"};
    return kKeys;
}

// Each half passes its present value as the fallback, so a value that is no array changes nothing
// and the defaults in the description survive.
void read_pair(const Value& v, float& a, float& b) {
    if (v.type() != Value::Type::array) return;
    a = v.at(0).as_float(a);
    b = v.at(1).as_float(b);
}

std::uint8_t channel(const Value& v) {
    return std::uint8_t(v.as_int_in(0, 255));
}

bool read_node(const Value& v, int depth, LayoutNodeDesc& out) {
    if (depth > LayoutDocument::kMaxNodeDepth || v.type() != Value::Type::map) return false;
    if (!v["type"].is_null()) out.type = v["type"].as_string();
    out.name = v["name"].as_string();
    if (!v["tag"].is_null()) out.tag = int(v["tag"].as_int_in(INT32_MIN, INT32_MAX));
    read_pair(v["position"], out.x, out.y);
    read_pair(v["size"], out.width, out.height);
    // Kept apart from the numbers because 0 by 0 can be written on purpose; the loader sets a
    // content size only when this is true.
    out.has_size = v["size"].type() == Value::Type::array;
    out.width = std::max(0.f, out.width);
    out.height = std::max(0.f, out.height);
    read_pair(v["anchor"], out.anchor_x, out.anchor_y);
    // An array scales the axes separately; a single number such as 2 sets both, and an absent
    // scale means 1.
    if (v["scale"].type() == Value::Type::array)
        read_pair(v["scale"], out.scale_x, out.scale_y);
    else
        out.scale_x = out.scale_y = v["scale"].as_float(1);
    out.rotation = v["rotation"].as_float();
    if (!v["visible"].is_null()) out.visible = v["visible"].as_bool();
    if (!v["opacity"].is_null()) out.opacity = int(v["opacity"].as_int_in(0, 255));
    if (v["color"].type() == Value::Type::array) {
        out.red = channel(v["color"].at(0));
        out.green = channel(v["color"].at(1));
        out.blue = channel(v["color"].at(2));
    }
    out.z = int(v["z"].as_int_in(INT32_MIN, INT32_MAX));
    if (!v["touch"].is_null()) out.touch = v["touch"].as_bool();
    out.file = v["file"].as_string();
    Value::Map props;
    for (const auto& [key, value] : v.as_map())
        if (!common_keys().count(key)) props[key] = value;
    out.props = Value(std::move(props));
    for (const Value& child : v["children"].as_array()) {
        // The child is created in place and filled by reference. The recursion appends only to the
        // child's own list, so that reference stays valid.
        out.children.emplace_back();
        if (!read_node(child, depth + 1, out.children.back())) return false;
    }
    return true;
}

TimelineDesc read_timeline(const Value& v) {
    TimelineDesc t;
    float fps = v["fps"].as_float(t.fps);
    if (fps > 0) t.fps = fps;
    t.frames = int(v["frames"].as_int_in(0, INT32_MAX));
    for (const auto& [name, range] : v["ranges"].as_map()) {
        auto a = range.at(0).as_int_in(0, INT32_MAX);
        // The start is the lower bound for the end: after a start of 10, the end is asked for
        // between 10 and INT32_MAX.
        auto b = range.at(1).as_int_in(a, INT32_MAX);
        t.ranges[name] = {int(a), int(b)};
    }
    return t;
}

} // namespace

std::shared_ptr<const LayoutDocument> LayoutDocument::parse(const std::string& json) {
    auto doc = JsonReader::read_text(json);
    if (!doc || (*doc)["root"].type() != Value::Type::map) return nullptr;
    auto out = std::make_shared<LayoutDocument>();
    if (!read_node((*doc)["root"], 0, out->root_)) return nullptr;
    out->timeline_ = read_timeline((*doc)["timeline"]);
    return out;
}

} // namespace plat
