/*
 * Turns a particle plist into a shared, read-only definition. A load looks in the path-keyed cache
 * first, and otherwise reads the file, converts its values and stores the result. Callers share
 * one object per path until the cache is reset.
 */
#include "platform/content/ParticleDef.h"

#include "platform/content/Plist.h"
#include "platform/runtime/MissRecord.h"

#include <algorithm>

namespace plat {
namespace {

// Built on the first call, so it is ready even for a load made during static initialisation.
std::map<std::string, std::shared_ptr<const ParticleDef>>& cache() {
    static std::map<std::string, std::shared_ptr<const ParticleDef>> c;
    return c;
}

float number(const Value& doc, const char* key, float fallback) {
    return doc[key].as_float(fallback);
}

std::shared_ptr<const ParticleDef> parse(const Value& doc) {
    auto def = std::make_shared<ParticleDef>();
    double total = doc["total"].as_double();
    // Totals of 0 or less, of a million or more, or not-a-number become 0; 250.7 becomes 250. The
    // range test comes first because converting an out-of-range double to int is undefined.
    def->total = total > 0 && total < 1e6 ? int(total) : 0;
    def->duration = number(doc, "duration", def->duration);
    def->life = std::max(0.f, number(doc, "life", def->life));
    def->life_variance = number(doc, "life_variance", 0);
    def->start_size = number(doc, "start_size", 0);
    def->start_size_variance = number(doc, "start_size_variance", 0);
    // Read after start_size, its default: particles keep their size when no end size is given.
    def->end_size = number(doc, "end_size", def->start_size);
    def->end_size_variance = number(doc, "end_size_variance", 0);
    def->speed = number(doc, "speed", 0);
    def->speed_variance = number(doc, "speed_variance", 0);
    def->gravity_x = number(doc, "gravity_x", 0);
    def->gravity_y = number(doc, "gravity_y", 0);
    def->position_x = number(doc, "position_x", 0);
    def->position_y = number(doc, "position_y", 0);
    def->source_variance_x = number(doc, "source_variance_x", 0);
    def->source_variance_y = number(doc, "source_variance_y", 0);
    def->texture = doc["texture"].as_string();
    return def;
}

} // namespace

std::shared_ptr<const ParticleDef> ParticleDef::load(const std::string& asset_path) {
    auto it = cache().find(asset_path);
    if (it != cache().end()) return it->second;
    Value doc(Plist::read_file(asset_path));
    // An empty dictionary counts as a failure too. Failures are not cached, so the next load tries
    // the file again.
    if (doc.as_map().empty()) {
        MissRecord::get().note(MissRecord::Kind::particle, asset_path); // missing or malformed
        return nullptr;
    }
    auto def = parse(doc);
    cache()[asset_path] = def;
    return def;
}

void ParticleDef::reset_cache() {
    // Definitions still held by callers live on through their shared pointers.
    cache().clear();
}

} // namespace plat
