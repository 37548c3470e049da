/*
 * Shows the pause dialog as up to three pages: switches, quit page and, with a winning streak, a
 * lose page inside the quit page. The sound and music handlers change the manager's flags, save
 * them and refresh the buttons from them. Resume and quit both end in `of_leave`, which reports to
 * the listener or closes the dialog itself. The page pointers also serve as guards, so a page is
 * built only once, and `is_closing` stops handlers that run after the dialog began to leave.
 */
#include "scene/DialogPause.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "platform/content/Audio.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/runtime/Actions.h"
#include "progress/PlayerProfile.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"

#include <functional>

namespace {

constexpr int kHeldFrame = 35;
constexpr int kQuitOutStartFrame = 100;
constexpr float kSunlightTurnSeconds = 10;

// Calls `on_click` when the widget of that name under the page is clicked. The two pages
// repeat names ("button_close"), so each is looked up under its own page.
void of_on_page_click(plat::Node* page, const char* name, std::function<void()> on_click) {
    if (auto* widget = dynamic_cast<plat::Widget*>(page->find(name)))
        widget->add_click_listener([on_click](plat::Widget*) { on_click(); });
}

plat::Button* of_find_button(plat::Node* page, const char* name) {
    return dynamic_cast<plat::Button*>(page->find(name));
}

void of_save_switch(const char* file, bool on) {
    PF::write_string(file, on ? "true" : "false");
}

} // namespace

void DialogPause::of_init_ui() {
    set_name(kName);
    plat::Node* page = of_load_layout(kLayoutFile, kHeldFrame);
    if (!page) return;
    page->set_name(kRootName);
    first_page = page;
    of_on_page_click(page, kBackSpriteName, [this] { on_resume(); });
    of_on_page_click(page, "button_close", [this] { on_resume(); });
    of_on_page_click(page, "button_exit", [this] { on_exit_page(); });
    button_music_enable = of_find_button(page, "button_music_enable");
    button_music_disable = of_find_button(page, "button_music_disable");
    button_sound_enable = of_find_button(page, "button_sound_enable");
    button_sound_disable = of_find_button(page, "button_sound_disable");
    // The on and off button of a switch share one handler that flips the flag, so it makes no
    // difference which of the two is showing. A button missing from the layout is skipped.
    for (plat::Button* music : {button_music_enable, button_music_disable})
        if (music) music->add_click_listener([this](plat::Widget*) { on_music(); });
    for (plat::Button* sound : {button_sound_enable, button_sound_disable})
        if (sound) sound->add_click_listener([this](plat::Widget*) { on_sound(); });
    // The back key resumes on either page, as both pages' close buttons do.
    of_add_key_listener("button_close", [this](plat::Button*) { on_resume(); });
    of_refresh_switches();
}

// Visibility is taken from the manager's flags alone, so it can be called at any time. Each pair
// gets opposite values: with music on, the enable button shows and the disable button is hidden.
void DialogPause::of_refresh_switches() {
    PUI::of_node_set_visible(button_music_enable, g->music_on);
    PUI::of_node_set_visible(button_music_disable, !g->music_on);
    PUI::of_node_set_visible(button_sound_enable, g->sound_on);
    PUI::of_node_set_visible(button_sound_disable, !g->sound_on);
}

void DialogPause::on_resume() {
    if (is_closing()) return;
    g->play_sound(PUI::kButtonClickSound);
    of_leave(DialogAction::resume);
}

void DialogPause::on_sound() {
    g->sound_on = !g->sound_on;
    of_refresh_switches();
    of_save_switch(kSoundFile, g->sound_on);
    // After the switch, so the click is heard only when sound was turned on.
    g->play_sound(PUI::kButtonClickSound);
}

// Turning music on starts the game track again with looping requested, rather than resuming a
// paused one; the flag is changed first because it decides between play and stop.
void DialogPause::on_music() {
    g->music_on = !g->music_on;
    if (g->music_on)
        plat::Audio::get().play_music(g->of_get_game_music(), true);
    else
        plat::Audio::get().stop_music();
    of_save_switch(kMusicFile, g->music_on);
    g->play_sound(PUI::kButtonClickSound);
    of_refresh_switches();
}

void DialogPause::on_exit_page() {
    // `quit_page` keeps its value once set, so another click on the exit button cannot stack a
    // second quit page.
    if (is_closing() || quit_page) return;
    PUI::of_node_set_visible(first_page, false);
    quit_page = of_load_layout(kQuitLayoutFile, kHeldFrame);
    if (!quit_page) return;
    out_start_frame = kQuitOutStartFrame;
    of_on_page_click(quit_page, "button_close", [this] { on_resume(); });
    of_on_page_click(quit_page, "panel_dialog_back", [this] { on_resume(); });
    of_on_page_click(quit_page, "button_quit", [this] { on_quit(); });
    // Only the label depends on this. The life itself is taken by `LayerGame` when it receives
    // `quit_from_pause`, so opening this page costs nothing.
    const bool unlimited = g->player_profile && g->player_profile->is_life_unlimited();
    PUI::of_find_by_name_textbmfont_set_text(quit_page, "label_life_count_number",
                                             unlimited ? "T" : "-1");
    // A full turn takes 10 seconds, 36 degrees each second, and repeats for as long as the node
    // runs actions.
    if (plat::Node* sunlight = quit_page->find("sp_sunlight_back"))
        sunlight->run_action(
            plat::act::repeat_forever(plat::act::rotate_by(kSunlightTurnSeconds, 360)));
}

void DialogPause::on_quit() {
    // While the lose page shows, this button does nothing more; the quit must then come from the
    // button on the lose page, which goes straight to `on_quit_do`.
    if (is_closing() || lose_page) return;
    // Read at the click, not when the dialog opened: a window that ended during the pause gives
    // tier 0 and the quit goes through without the lose page.
    const int tier = g->win_streak ? g->win_streak->of_get_tier() : 0;
    if (tier < 1) {
        on_quit_do();
        return;
    }
    plat::Node* container = quit_page ? quit_page->find("node_content_container") : nullptr;
    plat::Node* holder = container ? container->find("node_continuous_pass_level") : nullptr;
    if (!holder) return;
    lose_page = plat::LayoutLoader::create_node(kLoseLayoutFile);
    if (!lose_page) return;
    // The lose page takes the place of the lost-life picture, which is hidden only once the page
    // has been created.
    PUI::of_find_by_name_set_visible(container, "node_life_minus_one", false);
    holder->set_visible(true);
    holder->add_child(lose_page);
    PUI::of_hide_allchildren(lose_page, "node_treasure_box_ani");
    if (plat::Node* boxes = lose_page->find("node_treasure_box_ani"))
        PUI::of_find_by_name_set_visible(boxes, "box" + PF::tostring(tier), true);
    // Looked up under the lose page, since the quit page has a "button_quit" of its own that leads
    // to `on_quit`.
    of_on_page_click(lose_page, "button_quit", [this] { on_quit_do(); });
}

void DialogPause::on_quit_do() {
    if (is_closing()) return;
    g->play_sound(PUI::kButtonClickSound);
    of_leave(DialogAction::quit_from_pause);
    // The manager's tracker only: the listener may have let the dialog go.
    if (g->tracker) g->tracker->of_track_level_exit();
}

// `of_report` returns false when nobody took the report. Without the fallback such a dialog would
// stay on the screen.
void DialogPause::of_leave(int action) {
    // The listener closes the sender; with none, the dialog closes itself.
    if (!of_report(action, this)) of_close();
}

void DialogPause::doDialogAction(DialogPub* dialog, int) {
    if (dialog) dialog->of_close();
}
