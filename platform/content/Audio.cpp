/*
 * Models playback as one shared state and a call log. Preloads and plays first pass through
 * check_sound, then change their state and add a record through note. A missing file does not stop
 * a call: it still gets its effect id or becomes the current music.
 */
#include "platform/content/Audio.h"

#include "platform/runtime/FileUtils.h"
#include "platform/runtime/MissRecord.h"
#include "platform/runtime/Stage.h"

namespace plat {

Audio& Audio::get() {
    static Audio instance;
    return instance;
}

// Nothing decodes the file: it is only looked for.
void Audio::check_sound(const std::string& path) {
    const std::vector<std::string>& roots = FileUtils::get().of_search_paths();
    // Files found under the old roots may be absent under new ones, so a change of roots empties
    // the set.
    if (roots != found_roots_) {
        found_.clear();
        found_roots_ = roots;
    }
    if (found_.count(path)) return;
    // Only found files are remembered; a missing one is looked up again at each call.
    if (MissRecord::check_file(MissRecord::Kind::sound, path)) found_.insert(path);
}

void Audio::note(const char* what, const std::string& path, bool loop) {
    record_.push_back(Call{Stage::get().clock().wall_seconds(), what, path, loop});
}

void Audio::preload_effect(const std::string& path) {
    check_sound(path);
    preloaded_.insert(path);
    note("preload_effect", path);
}

int Audio::play_effect(const std::string& path, bool loop) {
    check_sound(path);
    note("play_effect", path, loop);
    return next_effect_++;
}

void Audio::stop_effect(int id) {
    // The id is recorded as text in the path field.
    note("stop_effect", std::to_string(id));
}

void Audio::stop_all_effects() {
    note("stop_all_effects");
}

void Audio::play_music(const std::string& path, bool loop) {
    check_sound(path);
    music_ = path;
    music_loop_ = loop;
    state_ = MusicState::playing;
    note("play_music", path, loop);
}

void Audio::stop_music() {
    // The path is kept, so music_path still names the stopped music.
    state_ = MusicState::stopped;
    note("stop_music", music_);
}

void Audio::pause_music() {
    // The state changes only from playing, but the call is recorded either way.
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

// Assigning in place keeps references from get valid; the record and caches empty and effect ids
// start at 1 again.
void Audio::reset() {
    *this = Audio();
}

} // namespace plat
