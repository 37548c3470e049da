/*
 * Turns skeleton JSON into read-only data shared between its users. Parsing fills a fresh object
 * in a fixed order, bones, slots, skins, animations, and one bad entry rejects the whole document.
 * Loading wraps parsing with a cache shared by all callers and a record of files that failed. Bone
 * positions are summed while reading, so later look-ups only fetch them.
 */
#include "platform/content/SkeletonData.h"

#include "platform/content/JsonReader.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/MissRecord.h"

#include <algorithm>

namespace plat {
namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> c;
    return c;
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::parse(const std::string& json) {
    auto doc = JsonReader::read_text(json);
    if (!doc) return nullptr;
    auto data = std::make_shared<SkeletonData>();
    if (!data->read(*doc)) return nullptr;
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeleton_path,
                                                       const std::string& atlas_path) {
    // The key is the skeleton path alone, so a cached entry keeps the atlas path of its first
    // load. Failures are not stored, and the next call tries the file again.
    auto it = cache().find(skeleton_path);
    if (it != cache().end()) return it->second;
    if (!MissRecord::check_file(MissRecord::Kind::skeleton, skeleton_path)) return nullptr;
    auto parsed = parse(FileUtils::get().read_text(skeleton_path));
    if (!parsed) {
        MissRecord::get().note(MissRecord::Kind::skeleton, skeleton_path); // malformed
        return nullptr;
    }
    // parse hands out const data, so the path and atlas are set on a copy before it is shared.
    auto data = std::make_shared<SkeletonData>(*parsed);
    data->path_ = skeleton_path;
    data->atlas_ = atlas_path;
    cache()[skeleton_path] = data;
    return data;
}

// Data still held elsewhere stays alive; only the next load reads the file again.
void SkeletonData::reset_cache() {
    cache().clear();
}

// Bones must be read before slots, because a slot stores its bone as an index into bones_.
bool SkeletonData::read(const Value& doc) {
    if (doc.type() != Value::Type::map) return false;
    for (const Value& b : doc["bones"].as_array()) {
        Bone bone{b["name"].as_string(), -1, b["x"].as_float(), b["y"].as_float()};
        std::string parent = b["parent"].as_string();
        if (bone.name.empty() || find_bone(bone.name) >= 0) return false;
        // The parent must be listed earlier, so a parent's index is always below its child's. This
        // also rules out cycles and a bone that is its own parent.
        if (!parent.empty() && (bone.parent = find_bone(parent)) < 0) return false;
        add_bone(std::move(bone));
    }
    for (const Value& s : doc["slots"].as_array()) {
        Slot slot{s["name"].as_string(), 0, s["attachment"].as_string()};
        std::string bone = s["bone"].as_string();
        // A slot hangs on a bone (the first one when it names none), so a skeleton with slots
        // needs bones.
        if (slot.name.empty() || bones_.empty()) return false;
        // An empty bone name leaves index 0, the first bone.
        if (!bone.empty() && (slot.bone = find_bone(bone)) < 0) return false;
        slots_.push_back(std::move(slot));
    }
    for (const auto& [skin, slots] : doc["skins"].as_map()) {
        // The entry is made even when the skin lists no slots, so has_skin still finds it.
        auto& entry = skins_[skin];
        for (const auto& [slot, names] : slots.as_map())
            for (const Value& n : names.as_array())
                entry[slot].push_back(n.as_string());
    }
    for (const auto& [name, a] : doc["animations"].as_map()) {
        float duration = a["duration"].as_float();
        if (duration < 0) return false;
        animations_[name] = duration;
    }
    return true;
}

float SkeletonData::of_duration(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? 0.f : it->second;
}

bool SkeletonData::has_attachment(const std::string& skin, const std::string& slot,
                                  const std::string& attachment) const {
    // The named skin is tried first, then "default"; a skin or slot that is absent just moves on
    // to the next.
    for (const std::string& s : {skin, std::string("default")}) {
        auto sk = skins_.find(s);
        if (sk == skins_.end()) continue;
        auto sl = sk->second.find(slot);
        if (sl == sk->second.end()) continue;
        if (std::find(sl->second.begin(), sl->second.end(), attachment) != sl->second.end())
            return true;
    }
    return false;
}

// Parents always come before their children, so the walk up from a new bone ends at a root.
void SkeletonData::add_bone(Bone bone) {
    // With a root at (10, 5), a child offset (3, 4) and a grandchild offset (1, 1), the grandchild
    // ends up at (14, 10).
    float x = 0, y = 0;
    x += bone.x;
    y += bone.y;
    for (int i = bone.parent; i >= 0; i = bones_[i].parent) {
        x += bones_[i].x;
        y += bones_[i].y;
    }
    bone.skeleton_x = x;
    bone.skeleton_y = y;
    // The size before the push is the new bone's index, and the name is copied here before the
    // bone is moved away.
    bone_index_.emplace(bone.name, int(bones_.size()));
    bones_.push_back(std::move(bone));
}

int SkeletonData::find_bone(const std::string& name) const {
    auto it = bone_index_.find(name);
    return it == bone_index_.end() ? -1 : it->second;
}

// Slot names are not checked for duplicates on reading; the first match wins.
int SkeletonData::find_slot(const std::string& name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return int(i);
    return -1;
}

// x and y are left untouched when the bone is unknown.
bool SkeletonData::of_bone_position(const std::string& name, float& x, float& y) const {
    int i = find_bone(name);
    if (i < 0) return false;
    x = bones_[i].skeleton_x;
    y = bones_[i].skeleton_y;
    return true;
}

} // namespace plat
