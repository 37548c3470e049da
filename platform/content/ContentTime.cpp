#include "platform/content/ContentTime.h"

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/Stage.h"

#include <vector>

namespace plat {
namespace {

struct Entry {
    Node* node;
    ContentTime* content;
    std::uint64_t first_frame; // the step after the one it was registered in
};

// Per phase: registered content by serial, so iteration follows registration order.
std::map<std::string, std::map<std::uint64_t, Entry>>& registry() {
    static auto* r = new std::map<std::string, std::map<std::uint64_t, Entry>>();
    return *r;
}

std::uint64_t next_serial = 1;

void advance_phase(const std::string& phase, float dt) {
    auto& entries = registry()[phase];
    if (entries.empty()) return;
    const std::uint64_t frame = Stage::get().frame_number();
    std::vector<std::uint64_t> serials;
    serials.reserve(entries.size());
    for (const auto& e : entries)
        serials.push_back(e.first);
    for (std::uint64_t serial : serials) {
        auto it = entries.find(serial);
        if (it == entries.end()) continue;
        Entry entry = it->second;
        if (entry.first_frame > frame || !entry.node->is_running()) continue;
        RefPtr<Node> keep(entry.node);
        entry.content->advance_content_time(dt);
    }
}

} // namespace

void ContentTime::register_content_time(const std::string& phase, Node* self) {
    auto& phases = registry();
    if (!phases.count(phase))
        Stage::get().set_content_time_phase(phase, [phase](float dt) { advance_phase(phase, dt); });
    serial_ = next_serial++;
    phase_ = phase;
    phases[phase][serial_] = Entry{self, this, Stage::get().frame_number() + 1};
}

ContentTime::~ContentTime() {
    if (serial_) registry()[phase_].erase(serial_);
}

} // namespace plat
