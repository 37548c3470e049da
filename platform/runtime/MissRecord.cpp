/*
 * Gathers failed look-ups in one shared list, merging repeats of the same kind, name and owner
 * into a count, and turns them into text. Misses come in through note, directly or by way of
 * check_file. Filtering and describing leave the record as it is.
 */
#include "platform/runtime/MissRecord.h"

#include "platform/runtime/FileUtils.h"

#include <algorithm>

namespace plat {

MissRecord& MissRecord::get() {
    static MissRecord instance;
    return instance;
}

void MissRecord::note(Kind kind, const std::string& name, const std::string& owner) {
    // A counter rather than a flag, so Quiet objects can nest: recording resumes once the last of
    // them is gone.
    if (quiet_ > 0) return;
    auto same = [&](const Miss& m) { return m.kind == kind && m.name == name && m.owner == owner; };
    auto it = std::find_if(misses_.begin(), misses_.end(), same);
    if (it != misses_.end()) {
        ++it->count;
        return;
    }
    misses_.push_back({kind, name, owner, 1});
}

std::vector<MissRecord::Miss> MissRecord::except(const std::set<std::string>& allowed_nodes) const {
    std::vector<Miss> out;
    // The allowed names excuse misses of kind node only; a frame with the same name is still
    // returned.
    for (const Miss& m : misses_)
        if (m.kind != Kind::node || !allowed_nodes.count(m.name)) out.push_back(m);
    return out;
}

bool MissRecord::check_file(Kind kind, const std::string& path) {
    if (FileUtils::get().exists(path)) return true;
    get().note(kind, path);
    return false;
}

const char* MissRecord::kind_name(Kind kind) {
    switch (kind) {
    case Kind::layout:
        return "layout";
    case Kind::node:
        return "node";
    case Kind::frame:
        return "frame";
    case Kind::skeleton:
        return "skeleton";
    case Kind::animation:
        return "animation";
    case Kind::skin:
        return "skin";
    case Kind::bone:
        return "bone";
    case Kind::particle:
        return "particle";
    case Kind::font:
        return "font";
    case Kind::sound:
        return "sound";
    }
    return "?";
}

// A skin "red" with owner "a.skel", missed three times, reads: skin a.skel "red" x3. An empty
// owner leaves no extra space.
std::string MissRecord::describe(const Miss& miss) {
    std::string out = kind_name(miss.kind);
    if (!miss.owner.empty()) out += " " + miss.owner;
    out += " \"" + miss.name + "\"";
    if (miss.count > 1) out += " x" + std::to_string(miss.count);
    return out;
}

std::vector<std::string> MissRecord::describe_all(const std::vector<Miss>& misses) {
    std::vector<std::string> out;
    for (const Miss& m : misses)
        out.push_back(describe(m));
    return out;
}

} // namespace plat
