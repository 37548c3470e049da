/*
 * Checks the audio service through its record of calls and its music state, with the harness
 * supplying the clock that stamps the entries. Effects and music go through the one shared Audio
 * object, so a test relies on its own harness to start with an empty record.
 */
#include "platform/content/Audio.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

using plat::Audio;

TEST(AudioTest, RecordsEffectsAndMusicWithTheClockTime) {
    plat::testkit::Harness h;
    Audio& audio = Audio::get();
    double start = h.now();
    audio.preload_effect("qvk_sound/a.mp3");
    EXPECT_TRUE(audio.is_preloaded("qvk_sound/a.mp3"));
    h.advance(0.5);
    int id = audio.play_effect("qvk_sound/a.mp3");
    audio.play_music("qvk_sound/music_menu.mp3", true);
    EXPECT_EQ(audio.music_state(), Audio::MusicState::playing);
    EXPECT_TRUE(audio.is_music_looping());
    audio.stop_effect(id);
    // Entries 0 to 3 are the preload, the effect, the music and the stop; the state queries in
    // between add none.
    ASSERT_EQ(audio.record().size(), 4u);
    EXPECT_DOUBLE_EQ(audio.record()[0].time, start);
    EXPECT_EQ(audio.record()[1],
              (Audio::Call{start + 0.5, "play_effect", "qvk_sound/a.mp3", false}));
    EXPECT_NEAR(audio.record()[2].time - start, 0.5, 1e-9);
    EXPECT_EQ(audio.effects_played(), (std::vector<std::string>{"qvk_sound/a.mp3"}));
    audio.play_music("qvk_sound/qvkm_fail.mp3", false);
    EXPECT_EQ(audio.music_path(), "qvk_sound/qvkm_fail.mp3");
    EXPECT_FALSE(audio.is_music_looping());
    audio.stop_music();
    EXPECT_EQ(audio.music_state(), Audio::MusicState::stopped);
    audio.resume_music();
    // Resuming acts on paused music, so after a stop it changes nothing.
    EXPECT_EQ(audio.music_state(), Audio::MusicState::stopped);
}

TEST(AudioTest, PausedMusicStaysPausedAcrossAForeground) {
    plat::testkit::Harness h;
    Audio& audio = Audio::get();
    audio.play_music("qvk_sound/music_menu.mp3", true);
    h.to_background();
    // Paused while in the background, so the return to the foreground must not start the music
    // again.
    audio.pause_music();
    h.advance(30);
    h.to_foreground();
    h.advance(1);
    EXPECT_EQ(audio.music_state(), Audio::MusicState::paused);
    audio.resume_music();
    EXPECT_TRUE(audio.is_music_playing());
    EXPECT_EQ(audio.record().back().what, "resume_music");
}

TEST(AudioTest, AFreshHarnessHasAnEmptyRecord) {
    {
        // The inner block ends this harness before the next one is built.
        plat::testkit::Harness h;
        Audio::get().play_effect("x.mp3");
    }
    plat::testkit::Harness h;
    EXPECT_TRUE(Audio::get().record().empty());
    EXPECT_EQ(Audio::get().music_state(), Audio::MusicState::stopped);
}

} // namespace
