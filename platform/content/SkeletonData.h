#pragma once

#include "platform/content/Value.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

// Skeleton data of the skeletal-animation stand-in, read from the project's own JSON (format in
// platform/README.md) whether the file is named ".json" or ".skel". It knows bones with their
// positions, slots with their default attachments, skins and animations with their durations.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1; // index of the parent bone, -1 for a root
        float x = 0, y = 0;
        // The offsets added up from this bone to the root, worked out once at load.
        float skeleton_x = 0, skeleton_y = 0;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
    };

    // Parsed data of the file (cached by path); null when the file is missing or malformed.
    // The atlas names the pictures of a real runtime and is only remembered here.
    static std::shared_ptr<const SkeletonData> load(const std::string& skeleton_path,
                                                    const std::string& atlas_path = "");
    static std::shared_ptr<const SkeletonData> parse(const std::string& json);
    static void reset_cache();

    const std::string& of_path() const { return path_; }
    const std::string& of_atlas() const { return atlas_; }
    const std::vector<Bone>& of_bones() const { return bones_; }
    const std::vector<Slot>& of_slots() const { return slots_; }

    bool has_animation(const std::string& name) const { return animations_.count(name) != 0; }
    // Seconds of one pass of the animation; 0 for an unknown name.
    float of_duration(const std::string& name) const;
    const std::map<std::string, float>& of_animations() const { return animations_; }

    bool has_skin(const std::string& name) const { return skins_.count(name) != 0; }
    // Whether the skin (or the "default" skin) has the attachment for the slot.
    bool has_attachment(const std::string& skin, const std::string& slot,
                        const std::string& attachment) const;

    int find_bone(const std::string& name) const;
    int find_slot(const std::string& name) const;
    // Position of the bone in the skeleton's own space (its offsets added up to the root).
    bool of_bone_position(const std::string& name, float& x, float& y) const;

private:
    std::string path_, atlas_;
    std::vector<Bone> bones_;
    std::unordered_map<std::string, int> bone_index_; // bone names are unique
    std::vector<Slot> slots_;
    std::map<std::string, std::map<std::string, std::vector<std::string>>> skins_;
    std::map<std::string, float> animations_;

    bool read(const Value& doc);
    void add_bone(Bone bone);
};

} // namespace plat
