#include "scene/DialogContinue.h"

#include "core/BrimoManager.h"

void DialogContinue::of_init_ui() {
    set_name(kName);
    reason_key = g->hand_over;
}
