#include "scene/DialogPause.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "scene/DialogAction.h"

void DialogPause::of_init_ui() {
    set_name(kName);
}

void DialogPause::on_resume() {
    if (!of_report(DialogAction::resume, this)) of_close();
}

void DialogPause::on_exit_page() {}

void DialogPause::on_sound() {}

void DialogPause::on_music() {}

void DialogPause::of_refresh_switches() {}

void DialogPause::on_quit() {
    on_quit_do();
}

void DialogPause::on_quit_do() {
    if (!of_report(DialogAction::quit_from_pause, this)) of_close();
    if (g->tracker) g->tracker->of_track_level_exit();
}

void DialogPause::doDialogAction(DialogPub* dialog, int) {
    if (dialog) dialog->of_close();
}
