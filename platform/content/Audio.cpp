#include "platform/content/Audio.h"

#include "platform/runtime/MissRecord.h"
#include "platform/runtime/Stage.h"

namespace plat {

Audio& Audio::get() {
    static Audio instance;
    return instance;
}

void Audio::note(const char* what, const std::string& path, bool loop) {
    record_.push_back(Call{Stage::get().clock().wall_seconds(), what, path, loop});
}

void Audio::preload_effect(const std::string& path) {
    MissRecord::check_file(MissRecord::Kind::sound, path); // nothing decodes it
    preloaded_.insert(path);
    note("preload_effect", path);
}

int Audio::play_effect(const std::string& path, bool loop) {
    MissRecord::check_file(MissRecord::Kind::sound, path); // nothing decodes it
    note("play_effect", path, loop);
    return next_effect_++;
}

void Audio::stop_effect(int id) {
    note("stop_effect", std::to_string(id));
}

void Audio::stop_all_effects() {
    note("stop_all_effects");
}

void Audio::play_music(const std::string& path, bool loop) {
    MissRecord::check_file(MissRecord::Kind::sound, path); // nothing decodes it
    music_ = path;
    music_loop_ = loop;
    state_ = MusicState::playing;
    note("play_music", path, loop);
}

void Audio::stop_music() {
    state_ = MusicState::stopped;
    note("stop_music", music_);
}

void Audio::pause_music() {
    if (state_ == MusicState::playing) state_ = MusicState::paused;
    note("pause_music", music_);
}

void Audio::resume_music() {
    if (state_ == MusicState::paused) state_ = MusicState::playing;
    note("resume_music", music_);
}

std::vector<std::string> Audio::effects_played() const {
    std::vector<std::string> out;
    for (const Call& c : record_)
        if (c.what == "play_effect") out.push_back(c.path);
    return out;
}

void Audio::reset() {
    *this = Audio();
}

} // namespace plat
