/*
 * Plays sound effects with a limit on quick repeats, and loads skeletons and sprite sheets ahead
 * of use. Skeletons come from paths fixed in code and are kept in members, while sheet names are
 * read from a plist by key and go to the shared frame cache. The sound limit rests on
 * last_play_times, which holds full sound paths beside one entry shared by the word sounds.
 */
#include "core/BrimoManager.h"

#include "platform/content/Audio.h"
#include "platform/content/Plist.h"
#include "platform/content/SkeletonData.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/runtime/Stage.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kPreloadList = "config/preload.plist";
constexpr const char* kWordSounds = "/word/";
constexpr const char* kFireflySound = "sound_collect_firefly_brimo";

// A skeleton file with its atlas beside it.
BrimoManager::SkeletonRef load_skeleton(const std::string& base) {
    return plat::SkeletonData::load(base + ".skel", base + ".atlas");
}

// Map backgrounds that have a skeleton (no 2 and no 8).
constexpr int kMapBacks[] = {0, 1, 3, 4, 5, 6, 7, 9};

} // namespace

void BrimoManager::play_sound(const std::string& path) {
    if (!sound_on) return;
    const double now = plat::Stage::get().clock().wall_seconds();
    // Times only ever grow here, so a path never played counts as played long ago.
    auto played_within = [&](const std::string& key, double gap) {
        const auto last = last_play_times.find(key);
        return last != last_play_times.end() && now - last->second < gap;
    };
    const bool word = path.find(kWordSounds) != std::string::npos;
    const double gap = path.find(kFireflySound) != std::string::npos ? kFireflySoundGap : kSoundGap;
    // Both checks come before either time is written, so a refused sound does not lengthen its own
    // wait. A word sound must pass twice: the gap of its own path and the gap since the last word
    // sound of whatever path.
    if (played_within(path, gap) || (word && played_within(kWordSounds, kWordSoundGap))) return;
    last_play_times[path] = now;
    if (word) last_play_times[kWordSounds] = now;
    plat::Audio::get().play_effect(path);
}

// Odd levels take the first skeleton, even ones the second: 7 gives role_under_ice_1, 8 gives
// role_under_ice_2.
BrimoManager::SkeletonRef BrimoManager::getRoleUnderIce(std::int64_t level_number) const {
    return level_number % 2 != 0 ? role_under_ice_1 : role_under_ice_2;
}

void BrimoManager::of_preload_skeletons() {
    // This skeleton's data is a .json file, so it cannot go through load_skeleton, which appends
    // ".skel".
    symbol_skeletons =
        plat::SkeletonData::load("spine/spine_symbol.json", "spine/spine_symbol.atlas");
    snowman_skeleton = load_skeleton("spine/snowman");
    butterfly_tool_skeleton = load_skeleton("spine/tool/butterfly/spine_tool_butterfly");
    rocket_tool_skeleton = load_skeleton("spine/tool/line/spine_tool_rocket");
    same_tool_skeleton = load_skeleton("spine/tool/same/spine_tool_same");
    cross_tool_skeleton = load_skeleton("spine/tool/cross/spine_tool_cross");
    role_under_ice_1 = load_skeleton("spine/roleunderice/1/bear");
    role_under_ice_2 = load_skeleton("spine/roleunderice/2/bear");
    bird_skeleton = load_skeleton("spine/bird");
    duck_skeleton = load_skeleton("spine/duck");
    stone_crush_skeleton = load_skeleton("spine/symbol/stone/effect_spine_crush");
    move_stone_crush_skeleton = load_skeleton("spine/symbol/cake/effect_spine_move_stone_crush");
    // The number is both the slot and the file suffix: 9 loads map_back9 into slot 9, so slots are
    // not packed.
    for (int n : kMapBacks)
        map_back_skeletons[n] = load_skeleton("spine/longmap/map_back" + std::to_string(n));
}

std::vector<std::string> BrimoManager::of_read_preload_names(const std::string& key) {
    const plat::ValueMap list = plat::Plist::read_file(kPreloadList);
    const auto entry = list.find(key);
    // A key missing from the list yields no names, and of_preload_sheets then loads nothing.
    if (entry == list.end()) return {};
    std::string text = entry->second.as_string();
    PF::format_string(text);
    std::vector<std::string> names;
    // Empty pieces are dropped, since an empty name would make of_preload_sheet ask for files
    // called just ".plist" and ".png".
    for (std::string& name : PF::spilt(text, "\n"))
        if (!name.empty()) names.push_back(std::move(name));
    return names;
}

void BrimoManager::of_preload_sheet(const std::string& name) {
    plat::SpriteFrameCache::get().add_sheet(name + ".plist", name + ".png");
}

void BrimoManager::of_preload_sheets() {
    for (const std::string& name : of_read_preload_names("pic"))
        of_preload_sheet(name);
}
