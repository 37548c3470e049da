#include "platform/content/ContentTime.h"

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <map>
#include <vector>

namespace plat {

// The content of one stage phase in registration order (rising serials). A destroyed entry
// leaves a hole (null node) that is swept out after the phase's advance, so entries never move
// while the phase steps through them.
struct ContentPhase {
    struct Entry {
        std::uint64_t serial;
        Node* node;
        ContentTime::Advance advance;
        std::uint64_t first_frame; // the step after the one it was registered in
    };
    std::vector<Entry> entries;
    bool advancing = false;
    bool has_holes = false;

    void advance(float dt);
    void remove(std::uint64_t serial);
    void sweep();
};

void ContentPhase::advance(float dt) {
    const std::uint64_t frame = Stage::get().frame_number();
    // Content registered during the advance is appended and first advanced in a later frame.
    const std::size_t count = entries.size();
    advancing = true;
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = entries[i];
        if (!entry.node || entry.first_frame > frame || !entry.node->is_running()) continue;
        RefPtr<Node> keep(entry.node);
        entry.advance(entry.node, dt);
    }
    advancing = false;
    sweep();
}

void ContentPhase::remove(std::uint64_t serial) {
    auto found = std::lower_bound(entries.begin(), entries.end(), serial,
                                  [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    if (found == entries.end() || found->serial != serial) return;
    found->node = nullptr;
    has_holes = true;
    if (!advancing) sweep();
}

void ContentPhase::sweep() {
    if (!has_holes) return;
    has_holes = false;
    std::erase_if(entries, [](const Entry& e) { return !e.node; });
}

namespace {

// Never destroyed (nor are the phases), so content destroyed during static destruction still
// finds its phase.
std::map<std::string, ContentPhase*>& phases() {
    static auto* all = new std::map<std::string, ContentPhase*>();
    return *all;
}

std::uint64_t next_serial = 1;

} // namespace

void ContentTime::register_entry(const std::string& phase, Node* self, Advance advance) {
    ContentPhase*& slot = phases()[phase];
    if (!slot) {
        slot = new ContentPhase();
        ContentPhase* created = slot;
        Stage::get().set_content_time_phase(phase, [created](float dt) { created->advance(dt); });
    }
    serial_ = next_serial++;
    phase_ = slot;
    phase_->entries.push_back({serial_, self, advance, Stage::get().frame_number() + 1});
}

ContentTime::~ContentTime() {
    if (phase_) phase_->remove(serial_);
}

} // namespace plat
