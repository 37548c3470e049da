#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace plat {

// The audio engine stand-in: background music (one at a time, looped or once) and sound
// effects. Nothing sounds; every call is recorded with the virtual clock's wall time so tests
// can assert what played, and the music state is kept. A file to play or preload that is not
// in the assets is noted in the miss record (and still recorded here like any other).
class Audio {
public:
    enum class MusicState { stopped, playing, paused };
    struct Call {
        double time = 0;   // wall seconds of the virtual clock
        std::string what;  // "preload_effect", "play_effect", "stop_effect", "stop_all_effects",
                           // "play_music", "stop_music", "pause_music", "resume_music"
        std::string path;  // the file, where the call names one
        bool loop = false; // for plays
        bool operator==(const Call&) const = default;
    };

    static Audio& get();

    void preload_effect(const std::string& path);
    bool is_preloaded(const std::string& path) const { return preloaded_.count(path) != 0; }
    // Returns the effect's id (from 1 up).
    int play_effect(const std::string& path, bool loop = false);
    void stop_effect(int id);
    void stop_all_effects();

    void play_music(const std::string& path, bool loop);
    void stop_music();
    // Pausing works only on playing music, resuming only on paused music.
    void pause_music();
    void resume_music();
    MusicState music_state() const { return state_; }
    bool is_music_playing() const { return state_ == MusicState::playing; }
    const std::string& music_path() const { return music_; }
    bool is_music_looping() const { return music_loop_; }

    const std::vector<Call>& record() const { return record_; }
    // Paths of the effects played, in order.
    std::vector<std::string> effects_played() const;
    void clear_record() { record_.clear(); }
    void reset();

private:
    Audio() = default;
    void note(const char* what, const std::string& path = "", bool loop = false);
    // Looks the file up, noting a miss, the first time it is played from these asset roots:
    // the game plays the same few sounds many times a second.
    void check_sound(const std::string& path);

    std::vector<Call> record_;
    std::set<std::string> preloaded_;
    std::unordered_set<std::string> found_;
    std::vector<std::string> found_roots_; // the asset roots `found_` was looked up in
    std::string music_;
    bool music_loop_ = false;
    MusicState state_ = MusicState::stopped;
    int next_effect_ = 1;
};

} // namespace plat
