#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/ValueDepth.h"
#include "platform/content/JsonReader.h"
#include "platform/content/LayoutDocument.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/ParticleDef.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/Plist.h"
#include "platform/content/SkeletonData.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"

namespace fuzz {
namespace {

constexpr const char* kFile = "fuzz/input";

int depth_of(const plat::LayoutNodeDesc& node) {
    int deepest = 0;
    for (const plat::LayoutNodeDesc& child : node.children)
        deepest = std::max(deepest, depth_of(child));
    return deepest + 1;
}

// Puts the node on the running scene and plays a few frames.
void play(FuzzWorld& world, plat::Node* node) {
    world.harness().scene()->add_child(node);
    world.harness().step(3);
    node->remove_from_parent();
}

} // namespace

// A property list read as data, then as a sprite sheet over a bundled texture.
void run_plist(const std::string& bytes) {
    FuzzWorld world;
    const plat::Value value = plat::Plist::read_value(bytes);
    check(depth_of(value) <= plat::Plist::kMaxDepth + 1, "plist nesting within its limit");
    plat::Plist::read_text(bytes);
    world.supply("fuzz/sheet.plist", bytes);
    plat::SpriteFrameCache::get().add_sheet("fuzz/sheet.plist", "pic/sheet_sample.png");
}

// A layout file with its timeline: parsed, built into nodes, its timeline played on them.
void run_layout(const std::string& bytes) {
    FuzzWorld world;
    if (const auto json = plat::JsonReader::read_text(bytes))
        check(fuzz::depth_of(*json) <= plat::JsonReader::kMaxDepth, "JSON nesting within limit");
    const auto doc = plat::LayoutDocument::parse(bytes);
    if (doc)
        check(depth_of(doc->of_root()) <= plat::LayoutDocument::kMaxNodeDepth,
              "a layout's node tree within its depth limit");
    world.supply(kFile, bytes);
    plat::Node* root = plat::LayoutLoader::create_node(kFile);
    check((root != nullptr) == (doc != nullptr), "a layout builds exactly when it parses");
    if (!root) return;
    plat::Timeline* timeline =
        plat::LayoutLoader::play_on_descendant(root, root->name(), kFile, true);
    if (timeline)
        for (const auto& [range, frames] : doc->of_timeline().ranges)
            timeline->play(range, false);
    play(world, root);
}

// A skeleton file: parsed, its bones and slots checked, then shown with every animation.
void run_skeleton(const std::string& bytes) {
    FuzzWorld world;
    const auto data = plat::SkeletonData::parse(bytes);
    if (!data) return;
    const auto& bones = data->of_bones();
    for (std::size_t i = 0; i < bones.size(); ++i)
        check(bones[i].parent < static_cast<int>(i), "a bone's parent comes before it");
    for (const auto& slot : data->of_slots())
        check(slot.bone >= 0 && slot.bone < static_cast<int>(bones.size()), "a slot's bone exists");
    for (const auto& bone : bones) {
        float x = 0, y = 0;
        data->of_bone_position(bone.name, x, y);
    }
    plat::SkeletonNode* node = plat::SkeletonNode::create(data);
    if (!node) return;
    for (const auto& [name, seconds] : data->of_animations())
        node->set_animation(0, name, true);
    play(world, node);
}

// A particle file: its definition, then a system made from it and run.
void run_particle(const std::string& bytes) {
    FuzzWorld world;
    world.supply("fuzz/input.plist", bytes);
    const auto def = plat::ParticleDef::load("fuzz/input.plist");
    if (!def) return;
    check(def->total >= 0 && def->total < 1000000, "particle count within bounds");
    check(def->life >= 0, "particle life not negative");
    if (plat::ParticleSystem* system = plat::ParticleSystem::create("fuzz/input.plist"))
        play(world, system);
}

} // namespace fuzz
