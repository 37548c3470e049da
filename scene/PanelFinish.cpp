/*
 * Shows the end of a level, from an optional video gift offer through the win or fail dialog to
 * leaving the level. The constructor picks the offer or the result, and the offer's paths lead on
 * to the result, which is built once. A win then runs in stages (success box, win-streak treasure,
 * snowman, coins, success dialog), where closing one dialog calls the flow again and flags keep
 * finished stages from repeating. Awards are credited and saved before they are shown, so the
 * dialogs and counting labels just display them. Leaving goes through the layer's doDialogAction,
 * directly or after the competition result.
 */
#include "scene/PanelFinish.h"

#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "level/LevelTargets.h"
#include "menus/DialogAwardChest.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyCoin.h"
#include "menus/DialogCompetitionResult.h"
#include "menus/DialogRate.h"
#include "menus/DialogSnowmanShow.h"
#include "menus/PanelPubButtonActivity.h"
#include "platform/content/Audio.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/LoadingBar.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"
#include "progress/CompetitionState.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/SnowmanTask.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"
#include "scene/LayerGame.h"
#include "scene/PanelDown.h"
#include "scene/PanelUp.h"

#include <algorithm>

namespace act = plat::act;

namespace {

constexpr const char* kOfferWaitKey = "finish_offer_wait";
constexpr const char* kDoubleWaitKey = "finish_double_wait";
constexpr const char* kFailMovie = "csb_tandrel/qvk_effect_2021/eff_failed.csb";
constexpr const char* kAwardBoxFile = "csb_tandrel/qvk_ui/node_task_succ_box_icon.csb";
constexpr const char* kSuccGiftFile = "csb_tandrel/qvk_ui_giftbox/world_ranking_giftbox2.csb";
constexpr const char* kStarMovie = "csb_tandrel/qvk_effect_2021/eff_win_particle_0.csb";
constexpr const char* kCollectMovie = "csb_tandrel/qvk_effect_2021/eff_collect.csb";
constexpr const char* kCoinSkeleton = "spine/ui/coin_settlement";
constexpr const char* kSoundDouble = "qvk_sound/sound_buy_magic.mp3";
constexpr const char* kSoundCoinAdd = "qvk_sound/sound_coin_add.mp3";
constexpr const char* kSoundCoinMuch = "qvk_sound/sound_coin_add_much.mp3";
constexpr const char* kSoundStar = "qvk_sound/sound_awardbox_addstar.mp3";
constexpr const char* kMusicFail = "qvk_sound/qvkm_fail.mp3";
constexpr const char* kMusicSucc = "qvk_sound/music_succ.mp3";
constexpr const char* kRatedFile = "_qqq_vvv_kkk_ccc_ddd_0666";
constexpr const char* kCoinLabel = "label_coin_count_pub";
constexpr const char* kAwardLabel = "label_coin_award";
constexpr const char* kAwardBox = "node_award_box";
constexpr const char* kTapContainer = "node_finish_tap_container";
constexpr const char* kBack = "sprite_dialog_back";
constexpr int kOfferZ = 999;
// The result dialogs sit at 900 and the activity buttons at 901, while the offer and award dialogs
// use 999 and the snowman 1001. Dialogs opened from the result page need an order above both.
constexpr int kDialogZ = 900;
constexpr int kActivityZ = 901;
constexpr int kSnowmanZ = 1001;
constexpr int kAwardZ = 999;
constexpr float kOfferRewardedClose = 0.2f;
constexpr float kOfferRewardedResult = 2.0f;
constexpr float kSaleWait = 0.5f;
constexpr float kRateWait = 0.5f;
constexpr float kBindWait = 0.2f;
constexpr float kRetryWait = 0.5f;
constexpr float kLeaveWait = 0.4f;
constexpr float kSlide = 0.3f;
constexpr float kCountUpWait = 0.6f;
constexpr float kCountUpStep = 0.05f;
constexpr float kCountUpEnd = 0.5f;
constexpr float kSunTurn = 10.0f;

void set_number(plat::Node* node, const std::string& name, std::int64_t value) {
    PUI::of_find_by_name_textbmfont_set_text(node, name, PF::tostring(value));
}

// Returns null when the parent or the name is missing or the node is not a button. Callers use the
// result to enable the button later, or to notice that a dialog could not be closed.
plat::Button* on_click(plat::Node* node, const std::string& name, std::function<void()> call) {
    auto* button = node ? dynamic_cast<plat::Button*>(node->find(name)) : nullptr;
    if (button) button->add_click_listener([call](plat::Widget*) { call(); });
    return button;
}

void turn_forever(plat::Node* node, const std::string& name) {
    if (plat::Node* sun = node ? node->find(name) : nullptr)
        sun->run_action(act::repeat_forever(act::rotate_by(kSunTurn, 360)));
}

// The timeline of the file on the node, from..to, looped or once; null when either is missing.
plat::Timeline* play_on(plat::Node* node, const std::string& file, int from, int to, bool loop) {
    plat::Timeline* timeline = node ? plat::LayoutLoader::create_timeline(file) : nullptr;
    if (!timeline) return nullptr;
    node->run_action(timeline);
    timeline->play(from, to, loop);
    return timeline;
}

// Gates what a replayed level must not give again: the win streak, the snowman step, the star
// box's win and the star and coin flights.
bool is_first_pass() {
    return g->first_time_level;
}

} // namespace

// Whether the level was passed is read once, here, and decides the result even if the targets
// change while the offer is open.
PanelFinish::PanelFinish(LayerGame* layer)
    : layer_game(layer), passed(g->level_targets && g->level_targets->is_passed()) {
    ++g->finish_counter;
    // The offer needs all three: a player who has spent no more than the limit, a level at or
    // above the first offer level, and a video ready to play. Otherwise the result comes at once.
    const bool offer = g->player_profile && g->player_profile->money_spent <= kOfferMostSpent &&
                       g->current_level >= kOfferFirstLevel && g->of_video_can_play(kOfferVideo);
    if (offer && layer_game)
        of_show_video_box();
    else
        of_init_ui();
}

// Both waits hold callbacks that use this panel, so they are stopped before it goes away.
PanelFinish::~PanelFinish() {
    offer_wait.stop();
    double_wait.stop();
}

plat::Node* PanelFinish::of_find(const std::string& name) const {
    return layer_game ? layer_game->find(name) : nullptr;
}

// The timer runs on the layer rather than on a dialog, so it does not depend on a dialog that may
// be removed meanwhile. Without a layer the call is dropped.
void PanelFinish::of_later(float seconds, std::function<void()> call) {
    if (!layer_game) return;
    layer_game->run_action(act::call_after(seconds, std::move(call)));
}

// ----- The video gift offer.

void PanelFinish::of_show_video_box() {
    plat::Node* offer = PUI::of_create_dialog(layer_game, kOfferFile, kOfferZ, -1, g->ui_scale);
    // If the offer cannot be built the result opens directly, so the player is not left on a
    // finished board with nothing to press.
    if (!offer) return of_init_ui();
    offer->set_name(kVideoBoxOffer);
    on_click(offer, "button_video_ad_show", [this] { on_video_box_watch(); });
    on_click(offer, "button_close", [this] { on_video_box_close(); });
    turn_forever(offer, "sp_sunlight_back");
    g->of_track_function("n_video_finish_ad_dialog");
}

void PanelFinish::on_video_box_watch() {
    plat::Node* offer = of_find(kVideoBoxOffer);
    // A running wait blocks a second start. The buttons are disabled as well, so the offer cannot
    // be closed while its video plays.
    if (!offer || offer_wait.is_waiting()) return;
    PUI::of_set_buttons_disabled(offer);
    g->of_video_play(kOfferVideo);
    offer_wait.start(layer_game, kOfferWaitKey, kMostVideoReads,
                     [this](bool last) { return of_video_box_wait(last); });
}

void PanelFinish::on_video_box_close() {
    if (offer_wait.is_waiting()) return;
    plat::Node* offer = of_find(kVideoBoxOffer);
    if (offer) offer->remove_from_parent(true);
    of_init_ui();
}

// One read of the offer's video; false asks for another read and true ends the wait. A reward goes
// to the gift, and an unrewarded video gives the buttons back if another can play. Otherwise the
// offer is removed and the result opens.
bool PanelFinish::of_video_box_wait(bool last) {
    PlayerProfile* profile = g->player_profile;
    const VideoState state = PlayerProfile::of_take_video_state(profile, last);
    if (state == VideoState::playing) return false;
    // The result may already have been opened by another path; the wait then just ends.
    if (ui_done) return true;
    plat::Node* offer = of_find(kVideoBoxOffer);
    if (!offer) {
        of_init_ui();
        return true;
    }
    if (state == VideoState::rewarded) {
        of_video_box_rewarded(offer);
        return true;
    }
    if (g->of_video_can_play(kOfferVideo)) {
        PUI::of_set_buttons_enabled(offer);
        return true;
    }
    offer->remove_from_parent(true);
    of_init_ui();
    return true;
}

void PanelFinish::of_video_box_rewarded(plat::Node* offer) {
    if (plat::Node* parent = offer->find("node_ad_box_parent")) {
        play_on(parent->find("filenode_giftbox"), PUI::kGiftBoxLayout, 120, 150, false);
        PUI::of_create_movie_by_csb_once(parent, PUI::kGiftBoxOpenMovie, 0, 0, 0, 1);
    }
    g->play_sound(PUI::kGiftBoxSound);
    // The offer goes after 0.2 s and the result follows at 2.0 s, which leaves time for the award
    // dialog. That dialog gets no listener, so the timer, not its closing, brings up the result.
    offer->run_action(act::sequence({act::delay(kOfferRewardedClose), act::remove_self()}));
    PlayerProfile& profile = *g->player_profile;
    // The coins are credited and saved before the award dialog opens. hand_over is built from the
    // same constant, so the amount shown matches the amount given.
    profile.money1 += kOfferCoins;
    profile.of_save();
    g->hand_over = "ONLY_SHOW:coin_big," + PF::tostring(kOfferCoins);
    DialogAwardShow::make(layer_game, kAwardZ, nullptr);
    of_later(kOfferRewardedResult, [this] { of_init_ui(); });
}

// ----- The result.

void PanelFinish::of_init_ui() {
    // The constructor, the offer's close button, the video wait and the reward timer can all
    // arrive here; the flag makes the result and its daily counts happen once.
    if (ui_done || !layer_game) return;
    ui_done = true;
    // The panels and the board are hidden, not destroyed: of_add_coins still reads the coin award
    // from the upper panel.
    if (layer_game->panel_up) PUI::of_node_set_visible(layer_game->panel_up->root, false);
    if (layer_game->panel_down) PUI::of_node_set_visible(layer_game->panel_down->panel_node, false);
    if (layer_game->board) PUI::of_node_set_visible(layer_game->board->board_node, false);
    if (passed) {
        of_show_succ_routing();
        if (g->tracker) g->tracker->of_track_level_succ();
    } else {
        of_show_fail_dialog();
        if (g->music_on) plat::Audio::get().play_music(kMusicFail, false);
    }
    // A lost attempt was counted ended by the board's result page already.
    DailyState* daily = g->daily_state;
    if (daily && passed) {
        daily->of_raise(&DailyState::levels_ended);
        daily->of_raise(&DailyState::levels_won);
        // A win with three stars raises all three counters: ended, won and three-star.
        if (g->level_targets && g->level_targets->of_get(TargetSlot::star_level) == 3)
            daily->of_raise(&DailyState::three_star_wins);
    }
}

void PanelFinish::of_show_succ_routing() {
    TaskRewardBook* book = g->task_book;
    const int level = g->current_level;
    if (g->mode == "001" && book && book->of_is_have_succ_box_award(level)) {
        const std::string award = book->of_get_succ_box_award(level);
        if (!award.empty()) {
            // The award is granted and the box marked as done before the gift dialog opens, so the
            // dialog has nothing left to credit. An empty award skips the box and goes straight to
            // the staged flow.
            g->of_achievement_award_do(award);
            book->of_update_succ_box_task_status(level, true);
            return of_show_succ_box_gift();
        }
    }
    of_show_succ_flow();
}

void PanelFinish::of_show_fail_dialog() {
    plat::Node* dialog = PUI::of_create_dialog(layer_game, kFailFile, kDialogZ, -1, g->ui_scale);
    if (!dialog) return;
    g->of_set_ui_by_country(dialog);
    dialog->set_name(kFailName);
    current_dialog = dialog;
    on_click(dialog, "button_retry", [this] { on_retry(); });
    if (plat::Node* effect = dialog->find("node_win_effect"))
        PUI::of_create_movie_by_csb_repeatforever(effect, kFailMovie, 0, 0, 0, 1);
    // The coin balance is checked when the timer fires, not when the dialog opens. The timer runs
    // on the dialog itself, unlike those started by of_later.
    dialog->run_action(act::call_after(kSaleWait, [this] {
        if (g->player_profile && g->player_profile->money1 < kSaleBelowCoins)
            DialogBuyCoin::of_show_sale_dialog(layer_game);
    }));
    // With unlimited lives no life is lost, so the sign for it is hidden.
    if (g->player_profile && g->player_profile->is_life_unlimited())
        PUI::of_find_by_name_set_visible(dialog, "sp_life_reduce", false);
    PanelPubButtonActivity::make(layer_game, kActivityZ);
}

// ----- The staged success flow.

void PanelFinish::of_show_succ_flow() {
    // Runs the next unfinished stage and is called again whenever a stage's dialog closes. Each
    // flag is set before its stage starts, so the repeated call moves on: after the treasure
    // closes, streak_done is set and the snowman is next. A stage that shows nothing returns false
    // and falls through. Once the success dialog exists, current_dialog stops further calls.
    if (!layer_game || current_dialog) return;
    if (!streak_done) {
        streak_done = true;
        if (of_show_treasure()) return;
    }
    if (!snowman_done) {
        snowman_done = true;
        if (of_show_snowman()) return;
    }
    // The coins must be settled before the success dialog is built, since its labels are filled
    // from coin_award.
    if (!coins_done) {
        coins_done = true;
        of_add_coins();
    }
    of_show_succ_dialog();
}

bool PanelFinish::of_show_treasure() {
    WinStreakEvent* streak = g->win_streak;
    if (!streak || !streak->is_active() || !is_first_pass()) return false;
    // The level is reported to the streak just for an active event and a first pass; the checks
    // above must stay in front of this call.
    if (!streak->of_pass_level(g->current_level)) return false;
    plat::Node* dialog = PUI::of_create_dialog(layer_game, kTreasureFile, kAwardZ, -1, g->ui_scale);
    if (!dialog) return false;
    g->of_set_ui_by_country(dialog);
    dialog->set_name(kTreasureName);
    const int tier = streak->of_get_tier();
    // Shows the one box that matches the tier: tier 3 leaves node_box3 visible and hides the other
    // four.
    for (int i = 1; i <= 5; ++i)
        PUI::of_find_by_name_set_visible(dialog, "node_box" + PF::tostring(i), i == tier);
    g->play_sound(PUI::kGiftBoxSound);
    plat::Button* close = on_click(dialog, "button_close_treasure", [this] {
        if (plat::Node* shown = of_find(kTreasureName)) shown->remove_from_parent(true);
        of_show_succ_flow();
    });
    // A treasure dialog without its close button would hold up the flow for good, so it is removed
    // and false lets the next stage run.
    if (close) return true;
    dialog->remove_from_parent(true);
    return false;
}

bool PanelFinish::of_show_snowman() {
    SnowmanTask* snowman = g->snowman_task;
    if (!snowman || !snowman->can_build() || !is_first_pass()) return false;
    // The step is counted and saved before the dialog opens. The dialog's closing comes back
    // through doDialogAction as snowman_closed, which resumes the flow; if no dialog could be
    // made, the flow continues at once.
    ++snowman->steps;
    snowman->of_save();
    return DialogSnowmanShow::make(layer_game, kSnowmanZ, this) != nullptr;
}

void PanelFinish::of_add_coins() {
    // Without an upper panel the award is 0, and nothing is credited or saved.
    coin_award = layer_game->panel_up ? layer_game->panel_up->coin_award : 0;
    if (coin_award > 0 && g->player_profile) {
        g->player_profile->money1 += coin_award;
        g->player_profile->of_save();
    }
    TaskRewardBook* book = g->task_book;
    if (is_first_pass() && book && !book->is_all_star_task_rewarded()) {
        // The win is stored right away, and win_just_counted tells the box's progress to leave it
        // out.
        book->of_add_win_count();
        win_just_counted = true;
    }
}

void PanelFinish::of_show_succ_dialog() {
    if (g->music_on) plat::Audio::get().play_music(kMusicSucc, false);
    plat::Node* dialog = PUI::of_create_dialog(
        layer_game, kSuccFile, kDialogZ, kSuccShownFrame, [this] { on_succ_dialog_shown(); },
        g->ui_scale);
    if (!dialog) return;
    dialog->set_name(kSuccName);
    current_dialog = dialog;
    PUI::of_find_by_name_textbmfont_set_text(dialog, "fnt_level",
                                             "Level " + PF::tostring(g->last_started_level));
    of_refresh_coin_label();
    set_number(dialog, kAwardLabel, coin_award);
    // The continue button stays disabled until of_bind_succ_buttons has attached its listener.
    // That happens after the dialog reaches kSuccShownFrame and a further 0.2 s.
    PUI::of_find_by_name_set_enable(dialog, "button_continue", false);
    if (plat::Node* box = dialog->find(kAwardBox)) {
        PUI::of_play_node_csb_action(dialog, kAwardBox, kAwardBoxFile, true);
        PUI::of_find_by_name_set_visible(box, "sp_box1_stay", true);
        PUI::of_find_by_name_set_visible(box, "sp_box1_move", false);
    }
    of_refresh_award_box();
    if (g->current_level == kRateLevel && passed && PF::read_string(kRatedFile) != "true")
        of_later(kRateWait, [this] { DialogRate::make(layer_game, kAwardZ, nullptr); });
    PanelPubButtonActivity::make(layer_game, kActivityZ);
}

void PanelFinish::on_succ_dialog_shown() {
    if (!current_dialog) return;
    // The upper part is moved to the middle of the visible screen; the point is converted because
    // positions are relative to the parent.
    if (plat::Node* up = current_dialog->find("node_up")) {
        up->set_anchor_point({0.5f, 0.5f});
        if (up->parent())
            up->set_position(
                up->parent()->convert_to_node_space({g->visible_width / 2, g->visible_height / 2}));
        up->set_visible(true);
    }
    current_dialog->run_action(act::call_after(kBindWait, [this] { of_bind_succ_buttons(); }));
}

void PanelFinish::of_bind_succ_buttons() {
    plat::Node* dialog = current_dialog;
    if (plat::Node* box = dialog->find(kAwardBox))
        if (auto* open = dynamic_cast<plat::Button*>(box->find("button_open_box")))
            open->add_touch_listener([this](plat::Widget*, plat::Widget::TouchPhase phase) {
                plat::Node* scale = current_dialog->find("scale_button_open_box");
                if (phase == plat::Widget::TouchPhase::began && scale) scale->set_scale(0.9f);
                if (phase == plat::Widget::TouchPhase::ended ||
                    phase == plat::Widget::TouchPhase::cancelled) {
                    if (scale) scale->set_scale(1);
                    if (phase == plat::Widget::TouchPhase::ended) on_open_box();
                }
            });
    on_click(dialog, "button_add_coin_pub", [this] {
        g->of_track_function("n_open_shop");
        DialogBuyCoin::make(layer_game, kAwardZ, this);
    });
    on_click(dialog, "button_double", [this] { on_double(); });
    if (plat::Button* next = on_click(dialog, "button_continue", [this] { on_next(); }))
        next->set_enabled(true);
    of_play_star_flight();
    if (is_first_pass()) of_play_coin_flight();
}

// The new star flies from the star box's start point to its place; then the box counts it.
void PanelFinish::of_play_star_flight() {
    plat::Node* container = current_dialog->find("node_star_container");
    auto* star = container ? dynamic_cast<plat::Sprite*>(container->find("star_95")) : nullptr;
    if (!star) return;
    TaskRewardBook* book = g->task_book;
    // With no new star to award, the star simply appears and nothing flies.
    if (!is_first_pass() || !book || book->is_all_star_task_rewarded()) {
        star->set_visible(true);
        return;
    }
    star->set_visible(false);
    // The star shows after 0.8 s, just as the copy sets off: the copy's entry takes 0.5 s plus a
    // 0.3 s pause. The flight then lasts 1 s, so the copy arrives at 1.8 s.
    star->run_action(act::sequence({act::delay(0.8f), act::show()}));
    plat::Node* start = current_dialog->find("node_pos_sp_start1");
    plat::Sprite* copy = star->sprite_frame()
                             ? plat::Sprite::create_with_frame(star->sprite_frame())
                             : plat::Sprite::create();
    if (!start || !copy || !star->parent()) return;
    // The start point lies elsewhere in the layout, so it is converted into the space of the
    // star's parent, to which the copy is added.
    const plat::Vec2 from =
        star->parent()->convert_to_node_space(start->convert_to_world_space({0, 0}));
    copy->set_position(from);
    copy->set_scale(2);
    copy->set_opacity(0);
    star->parent()->add_child(copy, -150);
    const plat::Vec2 to = star->position();
    copy->run_action(act::sequence({
        act::spawn(
            {act::fade_in(0.3f), act::scale_to(0.5f, star->scale_x()), act::rotate_to(0.5f, 0)}),
        act::delay(0.3f),
        act::spawn(
            {act::scale_to(1.0f, 0.16f),
             act::bezier_to(1.0f, {{from.x + 100, from.y + 100}, {to.x - 59, to.y - 50}, to}),
             act::rotate_by(1.0f, 360)}),
        act::call([this, to] {
            g->play_sound(kSoundStar);
            // This runs 1.8 s after the flight was set up, so the dialog and its container are
            // looked up again.
            if (current_dialog && current_dialog->find("node_star_container"))
                PUI::of_create_movie_by_csb_once(current_dialog->find("node_star_container"),
                                                 kStarMovie, 0, to.x, to.y, 1);
            of_refresh_award_box();
        }),
        act::delay(0.3f),
        act::remove_self(),
    }));
}

// Coins pour into the coin frame: four bursts, and the settlement skeleton with its light.
void PanelFinish::of_play_coin_flight() {
    plat::Node* frame = current_dialog->find("sp_coin_frame");
    plat::Node* effect = frame ? frame->find("node_coin_effect") : nullptr;
    if (!effect) return;
    // The bursts come at 1.5, 1.75, 2.0 and 2.25 seconds.
    for (int i = 0; i < 4; ++i)
        effect->run_action(act::call_after(1.5f + 0.25f * float(i), [effect] {
            PUI::of_create_movie_by_csb_once(effect, kCollectMovie, 0, 0, 0, 1);
        }));
    auto* coins = plat::SkeletonNode::create(std::string(kCoinSkeleton) + ".skel",
                                             std::string(kCoinSkeleton) + ".atlas");
    if (!coins) return;
    coins->set_scale(g->ui_scale);
    effect->add_child(coins);
    // The listener is attached before the animation starts, so its end cannot be missed. The light
    // and the louder coin sound then follow the pouring coins.
    coins->set_complete_listener([effect](int, const std::string&, int) {
        const std::string light = std::string(kCoinSkeleton) + "_light";
        if (auto* glow = plat::SkeletonNode::create(light + ".skel", light + ".atlas")) {
            glow->set_scale(g->ui_scale);
            glow->set_animation(0, "animation", false);
            effect->add_child(glow);
        }
        g->play_sound(kSoundCoinMuch);
    });
    coins->set_animation(0, "animation", false);
}

// ----- The success box.

void PanelFinish::of_show_succ_box_gift() {
    plat::Node* dialog = PUI::of_create_dialog(layer_game, kSuccBoxFile, kDialogZ, -1, g->ui_scale);
    // The award was already granted by the routing, so a missing dialog costs the player just the
    // display and the flow goes on.
    if (!dialog) return of_show_succ_flow();
    dialog->set_name(kSuccBoxName);
    succ_box_gift_shown = true;
    succ_box_award = g->task_book->of_get_succ_box_award(g->current_level);
    plat::Button* claim = on_click(dialog, "button_clame", [this] { on_succ_box_claim(); });
    // The claim button waits for the box's opening animation. Where the box or its timeline cannot
    // be made, it is enabled at once, because otherwise nothing would ever enable it.
    if (claim) claim->set_enabled(false);
    g->play_sound(PUI::kGiftBoxSound);
    plat::Node* slot = dialog->find("node_spine_pos_succ_gift");
    plat::Node* box = slot ? plat::LayoutLoader::create_node(kSuccGiftFile) : nullptr;
    if (!box) {
        if (claim) claim->set_enabled(true);
        return;
    }
    slot->add_child(box);
    plat::Timeline* timeline = play_on(box, kSuccGiftFile, 0, 60, false);
    if (!timeline) {
        if (claim) claim->set_enabled(true);
        return;
    }
    timeline->set_last_frame_callback([timeline, claim] {
        timeline->set_last_frame_callback(nullptr);
        timeline->play(30, 60, true);
        if (claim) claim->set_enabled(true);
    });
}

void PanelFinish::on_succ_box_claim() {
    plat::Node* dialog = of_find(kSuccBoxName);
    // The tag marks a claim in progress, so a second press opens no second award dialog. It also
    // tells doDialogAction which award has been closed.
    if (!dialog || award_tag == kSuccBoxTag) return;
    // The gift's panel and backdrop are just hidden here; the dialog itself is removed when the
    // award dialog closes.
    PUI::of_find_by_name_set_visible(dialog, "panel_pub", false);
    PUI::of_find_by_name_set_visible(dialog, kBack, false);
    g->hand_over = "ONLY_SHOW:" + succ_box_award;
    award_tag = kSuccBoxTag;
    DialogAwardShow::make(layer_game, kAwardZ, this);
}

// ----- The star box.

PanelFinish::BoxProgress PanelFinish::of_box_progress(int wins, int last_rewarded,
                                                      bool win_just_counted, int wins_needed) {
    // With 12 wins, the last box rewarded at 10 and a win just counted, the progress is 1; without
    // the flag it is 2. It does not drop below 0, and a need below 1 becomes 1, which keeps the
    // percentage from dividing by zero.
    const int current = std::max(0, wins - last_rewarded - (win_just_counted ? 1 : 0));
    return {current, wins_needed < 2 ? 1 : wins_needed};
}

void PanelFinish::of_refresh_award_box() {
    plat::Node* box = current_dialog ? current_dialog->find(kAwardBox) : nullptr;
    TaskRewardBook* book = g->task_book;
    if (!box || !book) return;
    const StarTaskInfo info = book->of_is_star_task_finished();
    // Once every star box has been rewarded there is no next goal, so the box is hidden.
    if (info.all_rewarded) return box->set_visible(false);
    const BoxProgress p =
        of_box_progress(book->of_get_win_count(), book->of_get_max_rewarded_star_target(),
                        win_just_counted, info.wins_needed);
    // Progress of 2 with 5 needed sets the bar to 40 percent.
    if (auto* bar = dynamic_cast<plat::LoadingBar*>(box->find("loadingbar_progress")))
        bar->set_percent(100.0f * float(p.current) / float(p.needed));
    set_number(box, "label_current", p.current);
    set_number(box, "label_needed", p.needed);
    PUI::of_find_by_name_set_visible(box, "sp_box1_move", p.current >= p.needed);
}

void PanelFinish::on_open_box() {
    TaskRewardBook* book = g->task_book;
    if (!book || !current_dialog) return;
    const StarTaskInfo info = book->of_is_star_task_finished();
    if (info.all_rewarded) return;
    const BoxProgress p =
        of_box_progress(book->of_get_win_count(), book->of_get_max_rewarded_star_target(),
                        win_just_counted, info.wins_needed);
    // The button can be pressed at any progress, so the same calculation as for the display is
    // repeated here and a box that is not full stays shut.
    if (p.current < p.needed) return;
    g->of_track_function("n_open_succbox");
    // The reward is given and the target marked before the chest dialog opens, so the refresh
    // already works with the updated book. info is a copy taken earlier and still names the opened
    // box's content.
    g->of_achievement_award_do(info.reward_content);
    book->of_update_star_task_status(info.target, true);
    of_refresh_award_box();
    g->hand_over = "NEED_BOX_TOUCH:ONLY_SHOW:" + info.reward_content;
    DialogAwardChest::makeWithCallback(layer_game, kAwardZ, [this] {
        plat::Node* box = current_dialog ? current_dialog->find(kAwardBox) : nullptr;
        PUI::of_find_by_name_set_visible(box, "sp_box1_stay", true);
        PUI::of_find_by_name_set_visible(box, "sp_box1_move", false);
    });
}

// ----- Listening.

void PanelFinish::doDialogAction(DialogPub* dialog, int action) {
    // Closing dialogs report here. The labels are refreshed first, since a dialog such as the coin
    // shop may have changed the balance; then a closed snowman, or a closed award with the success
    // box's tag, resumes the staged flow.
    if (dialog) dialog->of_close();
    of_refresh_coin_label();
    of_refresh_award_box();
    if (action == DialogAction::snowman_closed) return of_show_succ_flow();
    if (action == DialogAction::award_closed && award_tag == kSuccBoxTag) {
        award_tag.clear();
        if (plat::Node* gift = of_find(kSuccBoxName)) gift->remove_from_parent(true);
        of_show_succ_flow();
    }
}

void PanelFinish::of_refresh_coin_label() {
    if (!current_dialog || !g->player_profile) return;
    // Shows the balance without this level's award, although it is already credited: with 530
    // coins after an award of 30 the label reads 500.
    set_number(current_dialog, kCoinLabel, g->player_profile->money1 - coin_award);
}

// ----- The way out.

void PanelFinish::of_drop_activity_panel() {
    plat::Node* panel =
        layer_game ? layer_game->child_by_name(PanelPubButtonActivity::kName) : nullptr;
    // The panel slides down by 1000 in 0.3 s and then removes itself.
    if (panel)
        panel->run_action(act::sequence({act::move_by(kSlide, {0, -1000}), act::remove_self()}));
}

void PanelFinish::on_retry() {
    // The flag lets one press through, so the retry is not scheduled twice.
    if (leaving || !current_dialog) return;
    leaving = true;
    of_drop_activity_panel();
    plat::Node* dialog = current_dialog;
    if (plat::Node* life = dialog->find("sp_life_reduce")) life->run_action(act::fade_out(kSlide));
    if (plat::Node* girl = dialog->find("node_girl"))
        girl->run_action(act::move_by(kSlide, {0, -600}));
    if (plat::Node* effect = dialog->find("node_win_effect"))
        effect->run_action(act::sequence({act::delay(kSlide), act::hide()}));
    for (const char* name : {kTapContainer, kBack})
        if (plat::Node* node = dialog->find(name)) node->run_action(act::fade_out(kSlide));
    g->play_sound(PUI::kButtonClickSound);
    // The retry waits 0.5 s, longer than the 0.3 s the parts of the dialog need to fade and slide
    // away.
    of_later(kRetryWait,
             [this] { layer_game->doDialogAction(nullptr, DialogAction::retry_level); });
}

void PanelFinish::on_double() {
    // Doubling is allowed once per panel, and not when the player is already leaving. Setting
    // leaving here also keeps the continue button from starting a second exit while the video
    // plays.
    if (double_used || leaving || !current_dialog) return;
    double_used = true;
    leaving = true;
    double_running = true;
    PUI::of_find_by_name_set_enable(current_dialog, "button_next", false);
    PUI::of_find_by_name_set_visible(current_dialog, kTapContainer, false);
    g->of_video_play(kDoubleVideo);
    g->play_sound(kSoundDouble);
    double_wait.start(layer_game, kDoubleWaitKey, kMostVideoReads,
                      [this](bool last) { return of_double_wait(last); });
}

bool PanelFinish::of_double_wait(bool last) {
    PlayerProfile* profile = g->player_profile;
    const VideoState state = PlayerProfile::of_take_video_state(profile, last);
    if (state == VideoState::playing) return false;
    // A video without reward, or an award of 0, goes straight to the exit; the player is not asked
    // again.
    if (state != VideoState::rewarded || coin_award <= 0) {
        of_leave_animated();
        return true;
    }
    // The award was credited once by of_add_coins, so adding it again doubles it. The money is
    // saved before the label starts counting, so the count is display only.
    profile->money1 += coin_award;
    profile->of_save();
    set_number(current_dialog, kAwardLabel, coin_award);
    of_later(kCountUpWait, [this] { of_count_up(coin_award, 2 * coin_award); });
    return true;
}

// The award label counts up one coin every 0.05 s; then the level is left.
void PanelFinish::of_count_up(std::int64_t shown, std::int64_t target) {
    // Each step schedules the next by a timer. An award of 30 counts from 30 to 60 in about 1.5 s,
    // after a 0.6 s wait and before a 0.5 s pause. Equal numbers end the count at once.
    if (shown >= target) return of_later(kCountUpEnd, [this] { of_leave_animated(); });
    set_number(current_dialog, kAwardLabel, shown + 1);
    g->play_sound(kSoundCoinAdd);
    if (plat::Node* label = current_dialog->find(kAwardLabel))
        PUI::of_create_movie_by_csb_once(label, kCollectMovie, 0, 0, 0, 1);
    of_later(kCountUpStep, [this, shown, target] { of_count_up(shown + 1, target); });
}

void PanelFinish::on_next() {
    of_drop_activity_panel();
    // The flags make a repeated press harmless: one exit is under way, or the doubling will start
    // it.
    if (leaving || double_running || !current_dialog) return;
    leaving = true;
    of_leave_animated();
}

// Shared exit of the continue button and the doubling; current_dialog must be set, as it is used
// without a check. The level is left after 0.4 s, when the 0.3 s slide and fade are over.
void PanelFinish::of_leave_animated() {
    double_running = false;
    g->play_sound(PUI::kButtonClickSound);
    PUI::of_find_by_name_set_visible(current_dialog, kTapContainer, false);
    if (plat::Node* up = current_dialog->find("node_up"))
        up->run_action(act::move_by(kSlide, {0, 500}));
    if (plat::Node* back = current_dialog->find(kBack)) back->run_action(act::fade_out(kSlide));
    of_later(kLeaveWait, [this] { of_leave(); });
}

void PanelFinish::of_leave() {
    if (current_dialog) current_dialog->set_visible(false);
    CompetitionState* competition = g->competition;
    // With at least one point from the level in a running competition, its result is shown first.
    // The layer is that dialog's listener, so this panel does not report level_done itself in that
    // case.
    if (competition && competition->is_running() && competition->level_points >= 1) {
        g->hand_over = "from_panel_finish";
        DialogCompetitionResult::make(layer_game, kAwardZ, layer_game);
        return;
    }
    layer_game->doDialogAction(nullptr, DialogAction::level_done);
}
