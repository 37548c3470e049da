/*
 * Runs an emitter's clock through three states: emitting, dying out and finished. The settings are
 * a private copy of the cached definition, so changing one system leaves the others alone.
 */
#include "platform/content/ParticleSystem.h"

namespace plat {

bool ParticleSystem::init(const std::string& plist_file) {
    auto def = ParticleDef::load(plist_file);
    if (!def) return false;
    def_ = *def;
    file_ = plist_file;
    set_position(def_.position_x, def_.position_y);
    register_content_time("emitter", this);
    return true;
}

void ParticleSystem::stop_system() {
    if (!active_) return;
    active_ = false;
    stopped_at_ = elapsed_;
}

void ParticleSystem::reset_system() {
    elapsed_ = 0;
    stopped_at_ = -1;
    active_ = true;
    finished_ = false;
}

void ParticleSystem::advance_content_time(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    if (active_ && def_.duration >= 0 && elapsed_ + 1e-6 >= def_.duration) stop_system();
    if (active_) return;
    double end_of_emission = stopped_at_ < 0 ? 0 : stopped_at_;
    // With a duration of 2, a life of 1 and a variance of 0.5, emission stops at 2 and the system
    // finishes at 3.5. The small tolerance absorbs rounding in the summed steps.
    if (elapsed_ + 1e-6 < end_of_emission + def_.life + def_.life_variance) return;
    finished_ = true;
    // Kept last, since leaving the parent may release this object.
    if (auto_remove_) remove_from_parent();
}

} // namespace plat
