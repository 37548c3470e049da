/*
 * Prepares the start of a level: the player toggles boosters, may watch a video for a gift, then
 * plays or closes. Choices are kept in the shared profile's booster items, which also point to
 * this dialog's widgets while it is up, so those pointers must be dropped before the widgets go.
 * The gift is left in the manager's `start_gift`.
 */
#include "menus/DialogSelectMagic.h"

#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "menus/DialogTreasureStart.h"
#include "platform/content/Button.h"
#include "progress/BoosterItem.h"
#include "progress/PlayerProfile.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"

#include <algorithm>

namespace {

constexpr const char* kWaitKey = "select_magic_video";
constexpr const char* kGiftButton = "button_video_gift";

} // namespace

DialogSelectMagic* DialogSelectMagic::make(plat::Node* parent, int z,
                                           DialogActionListener* listener) {
    DialogSelectMagic* dialog = make_on<DialogSelectMagic>(parent, z, listener);
    // Over the dialog, once its listener is known.
    if (dialog && g->win_streak && g->win_streak->of_need_start(g->current_level))
        DialogTreasureStart::make(dialog, kTreasureZ, listener);
    return dialog;
}

void DialogSelectMagic::of_init_ui() {
    // Only the retry marker is consumed; other hand-over text stays for its own reader.
    if (g->hand_over == kFromPauseRetry) g->hand_over.clear();
    of_load_layout(kLayoutFile);
    of_on_click("button_play", [this] { on_play(); });
    of_on_click("button_close", [this] { on_close(); });
    of_add_key_listener("button_close", [this](plat::Button*) { on_close(); });
    if (plat::Button* gift = of_on_click(kGiftButton, [this] { on_video_gift(); }))
        gift->set_visible(g->of_video_can_play(kVideoPlacement));
    of_show_magics();
}

// Links each booster to its widget, for example `node_magic_beforesame`. A booster missing from
// the profile or the layout is skipped, and the others still work.
void DialogSelectMagic::of_show_magics() {
    PlayerProfile* profile = g->player_profile;
    if (!profile) return;
    for (const char* name : kMagicNames) {
        BoosterItem* magic = profile->of_get_magic(name);
        plat::Node* widget = find(std::string("node_magic_") + name);
        if (!magic || !widget) continue;
        magic->widget = widget;
        widgets.push_back(widget);
        // Set before the two updates, so that they draw with this dialog's mode.
        magic->display_mode = kDisplayMode;
        magic->of_update_icon_view();
        magic->of_update_count_view();
        // The captured `name` points to a string literal, so it stays valid for as long as the
        // listener does.
        if (auto* touch = dynamic_cast<plat::Button*>(widget->find("button_magic_for_touch")))
            touch->add_click_listener([this, name](plat::Widget*) { on_magic(name); });
    }
}

DialogSelectMagic::~DialogSelectMagic() {
    of_forget_widgets();
}

void DialogSelectMagic::on_exit() {
    of_forget_widgets();
    DialogMenu::on_exit();
}

// Runs from both `on_exit` and the destructor; a second pass is harmless. Only boosters still
// pointing to a widget of this dialog are cleared, so one that another view has since taken over
// keeps its link.
void DialogSelectMagic::of_forget_widgets() {
    if (!g || !g->player_profile) return;
    for (BoosterItem& magic : g->player_profile->magics)
        if (std::find(widgets.begin(), widgets.end(), magic.widget) != widgets.end())
            magic.widget = nullptr;
}

void DialogSelectMagic::on_magic(const std::string& name) {
    PlayerProfile* profile = g->player_profile;
    BoosterItem* magic = profile ? profile->of_get_magic(name) : nullptr;
    // The name is compared as well, so a lookup that returned some other booster toggles nothing.
    // The count is only tested here; choosing a booster does not spend it.
    if (!magic || magic->name != name || !magic->offered || magic->count < 1) return;
    magic->selected = !magic->selected;
    magic->of_update_count_view();
}

void DialogSelectMagic::on_play() {
    // With a listener `of_report` returns true and closing is left to that listener; `of_close`
    // runs only without one.
    if (is_closing() || of_report(DialogAction::start_level, this)) return;
    of_close();
}

void DialogSelectMagic::on_close() {
    if (is_closing() || of_report(DialogAction::close_start_dialog, this)) return;
    of_close();
}

void DialogSelectMagic::on_video_gift() {
    // The outcome is read from the profile, so without one no video is started.
    if (is_waiting_video() || is_closing() || !g->player_profile) return;
    PUI::of_find_by_name_set_enable(this, kGiftButton, false);
    g->of_video_play(kVideoPlacement);
    wait.start(this, kWaitKey, kMostReads, [this](bool last) { return of_read_video(last); });
}

bool DialogSelectMagic::of_read_video(bool last) {
    PlayerProfile* profile = g->player_profile;
    const VideoState state = profile ? profile->video_state : VideoState::ended_without_reward;
    // False keeps the wait going. Any state but `playing` ends it, `none` included.
    if (state == VideoState::playing && !last) return false;
    // Acted on: a reward, a video without one, or no answer in time (taken as no reward).
    if (profile) profile->video_state = VideoState::none;
    if (state == VideoState::rewarded) {
        g->start_gift = kStartGift;
        PUI::of_find_by_name_set_visible(this, kGiftButton, false);
        return true;
    }
    // Without a reward the button comes back for another try; after a reward it stays disabled and
    // hidden.
    PUI::of_find_by_name_set_enable(this, kGiftButton, true);
    return true;
}
