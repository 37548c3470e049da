#pragma once

#include "platform/content/ContentTime.h"
#include "platform/content/ParticleDef.h"
#include "platform/content/SpriteFrame.h"
#include "platform/runtime/Node.h"

#include <memory>
#include <string>

namespace plat {

// A particle emitter made from a particle plist. Nothing is simulated particle by particle:
// the system keeps its settings and its own time, emits for its duration (for ever when the
// duration is below 0), is finished once the last particles' life has run out after that, and
// then removes itself from its parent when auto-remove is on. Its time advances in the stage's
// emitter phase while it runs.
class ParticleSystem : public Node, public ContentTime {
public:
    // Null when the plist is missing or malformed.
    static ParticleSystem* create(const std::string& plist_file) {
        return plat::create<ParticleSystem>(plist_file);
    }
    using Node::init;
    bool init(const std::string& plist_file);
    const char* type_name() const override { return "ParticleSystem"; }

    const std::string& file() const { return file_; }
    int total_particles() const { return def_.total; }
    void set_total_particles(int total) { def_.total = total < 0 ? 0 : total; }
    float duration() const { return def_.duration; }
    void set_duration(float d) { def_.duration = d; }
    float life() const { return def_.life; }
    float life_variance() const { return def_.life_variance; }
    float start_size() const { return def_.start_size; }
    void set_start_size(float v) { def_.start_size = v; }
    float start_size_variance() const { return def_.start_size_variance; }
    void set_start_size_variance(float v) { def_.start_size_variance = v; }
    float end_size() const { return def_.end_size; }
    void set_end_size(float v) { def_.end_size = v; }
    float end_size_variance() const { return def_.end_size_variance; }
    void set_end_size_variance(float v) { def_.end_size_variance = v; }
    float speed() const { return def_.speed; }
    void set_speed(float v) { def_.speed = v; }
    float speed_variance() const { return def_.speed_variance; }
    void set_speed_variance(float v) { def_.speed_variance = v; }
    Vec2 gravity() const { return {def_.gravity_x, def_.gravity_y}; }
    void set_gravity(Vec2 g) {
        def_.gravity_x = g.x;
        def_.gravity_y = g.y;
    }
    Vec2 source_variance() const { return {def_.source_variance_x, def_.source_variance_y}; }
    void set_source_variance(Vec2 v) {
        def_.source_variance_x = v.x;
        def_.source_variance_y = v.y;
    }

    // The particle picture: the plist's texture, or a sprite frame set later.
    const std::string& texture_file() const { return def_.texture; }
    void set_texture_frame(std::shared_ptr<SpriteFrame> frame) { frame_ = std::move(frame); }
    const std::shared_ptr<SpriteFrame>& texture_frame() const { return frame_; }

    void set_auto_remove_on_finish(bool on) { auto_remove_ = on; }
    bool is_auto_remove_on_finish() const { return auto_remove_; }

    // Emitting now; finished once emission has ended and its particles have died.
    bool is_active() const { return active_; }
    bool is_finished() const { return finished_; }
    float elapsed() const { return float(elapsed_); }
    // Particles alive as far as the stand-in tells: the total while emitting, none when done.
    int particle_count() const { return finished_ ? 0 : def_.total; }
    void stop_system();
    void reset_system();

    void advance_content_time(float dt);

private:
    // What each frame's advance reads comes first.
    double elapsed_ = 0, stopped_at_ = -1;
    bool active_ = true, finished_ = false, auto_remove_ = false;
    ParticleDef def_;
    std::string file_;
    std::shared_ptr<SpriteFrame> frame_;
};

} // namespace plat
