/*
 * Plays the word effects of a level on the game layer, each a one-shot movie built from a layout,
 * with a sound. Apart from the empty timer bomb method, each show method notes its call and then
 * goes through a shared helper; praise words also pass a time gap and take turns. The
 * level-complete logo uses the same helper with its own path and height, then sets the
 * tap-to-continue button pulsing.
 */
#include "scene/LayerGame.h"

#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "platform/content/SkeletonNode.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Stage.h"

#include <array>

namespace act = plat::act;

namespace {

struct Word {
    const char* layout;
    const char* sound;
};

constexpr const char* kWordDir = "csb_tandrel/qvk_effect_2021/word/";
constexpr const char* kMsgSound = "qvk_sound/sound_msg_in.mp3";
constexpr std::array<Word, 4> kPraiseWords = {{
    {"effect_word_amazing.csb", "qvk_sound/word/word_amazing.mp3"},
    {"effect_word_sweet.csb", "qvk_sound/word/word_sweet.mp3"},
    {"effect_word_incredible.csb", "qvk_sound/word/word_incredible.mp3"},
    {"effect_word_exciting.csb", "qvk_sound/word/word_exciting.mp3"},
}};
constexpr Word kNoMoreMoves = {"effect_word_nomoremove.csb", kMsgSound};
constexpr Word kOutOfTime = {"effect_word_outoftime.csb", kMsgSound};
constexpr Word kNoMoreMatch = {"effect_word_nomorematch.csb", kMsgSound};
constexpr Word kShuffling = {"effect_word_shuffling.csb", "qvk_sound/word/word_shuffling.mp3"};

constexpr const char* kLogoLayout = "csb_tandrel/qvk_effect_2021/eff_win_complete_logo.csb";
constexpr const char* kLogoSound = "qvk_sound/sound_win_complete.mp3";
constexpr const char* kLogoSkeleton = "spine/logo.skel";
constexpr const char* kLogoAtlas = "spine/logo.atlas";
constexpr float kLogoSkeletonScale = 0.85f;
constexpr const char* kTapContinue = "button_tap_continue";
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.3f;
constexpr std::int64_t kPraiseGap = 10; // whole seconds between two praise words
constexpr float kWordHeight = 0.6f;     // of the visible height
constexpr int kWordZ = 9;

} // namespace

// A word movie once on the layer, its language variants applied, and its sound.
plat::Node* LayerGame::of_play_word(const std::string& layout, const std::string& sound, float y) {
    // The sound plays even when the movie could not be made; the result is then null, so a caller
    // must check it before searching inside.
    plat::Node* movie = PUI::of_create_movie_by_csb_once(this, layout, kWordZ, g->visible_width / 2,
                                                         y, g->ui_scale);
    if (movie) g->of_set_ui_by_country(movie);
    g->play_sound(sound);
    return movie;
}

// Adds the word folder to the layout name. A layout given by its full path, like the logo's, has
// to use the overload with a height.
void LayerGame::of_play_word(const char* layout, const char* sound) {
    of_play_word(std::string(kWordDir) + layout, sound, g->visible_height * kWordHeight);
}

void LayerGame::of_show_praise_word() {
    calls.add("of_show_praise_word");
    // The clock is cut to whole seconds before comparing: a word at 100.9 counts as 100, so the
    // next may come at 110.0, after 9.1 seconds. A refused call leaves the time and the turn
    // unchanged.
    const auto now = static_cast<std::int64_t>(plat::Stage::get().clock().wall_seconds());
    if (now - last_praise_time < kPraiseGap) return;
    last_praise_time = now;
    // The 4 must equal the size of kPraiseWords. A praise_count of 5 gives index 1, the "sweet"
    // word.
    const Word& word = kPraiseWords[static_cast<std::size_t>(praise_count % 4)];
    ++praise_count;
    of_play_word(word.layout, word.sound);
}

void LayerGame::of_show_no_more_moves() {
    calls.add("of_show_no_more_moves");
    of_play_word(kNoMoreMoves.layout, kNoMoreMoves.sound);
}

void LayerGame::of_show_out_of_time() {
    calls.add("of_show_out_of_time");
    of_play_word(kOutOfTime.layout, kOutOfTime.sound);
}

void LayerGame::of_show_no_more_match() {
    calls.add("of_show_no_more_match");
    of_play_word(kNoMoreMatch.layout, kNoMoreMatch.sound);
}

// A timer bomb that goes off has no word of its own.
void LayerGame::of_show_timer_bomb_word() {}

void LayerGame::of_show_shuffling() {
    calls.add("of_show_shuffling");
    of_play_word(kShuffling.layout, kShuffling.sound);
}

// The logo at the screen's centre, with the logo skeleton when the movie has its container;
// then the tap-to-continue button shows and pulses for as long as it lives.
void LayerGame::of_show_level_complete_logo() {
    calls.add("of_show_level_complete_logo");
    plat::Node* logo = of_play_word(kLogoLayout, kLogoSound, g->visible_height / 2);
    if (plat::Node* container = logo ? logo->find("node_logo_container") : nullptr)
        if (auto* skeleton = plat::SkeletonNode::create(kLogoSkeleton, kLogoAtlas)) {
            skeleton->set_scale(kLogoSkeletonScale);
            skeleton->set_animation(0, "act_succ", false);
            container->add_child(skeleton);
        }
    plat::Node* tap = layout ? layout->find(kTapContinue) : nullptr;
    if (!tap) return;
    tap->set_visible(true);
    // The pulse is relative to the button's own scale, read before the action starts: at 0.5 it
    // grows to 0.6 in 0.3 s and returns to 0.5 in another 0.3 s.
    const float s = tap->scale_x();
    tap->run_action(act::repeat_forever(
        act::sequence({act::scale_to(kPulseTime, kPulseScale * s), act::scale_to(kPulseTime, s)})));
}
