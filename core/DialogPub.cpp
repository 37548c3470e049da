#include "core/DialogPub.h"

#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "platform/content/Button.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/KeyHandler.h"

namespace {

bool is_back_key(int code) {
    return code == plat::key::kBack || code == plat::key::kBackspace;
}

} // namespace

DialogPub::~DialogPub() {
    // A dialog dropped before it ever ran in a scene (so it never exited) is uncounted here.
    of_uncount();
}

bool DialogPub::init() {
    if (!plat::Layer::init()) return false;
    back_handler = nullptr;
    back_button_name.clear();
    out_layout.clear();
    listener = nullptr;
    out_root = nullptr;
    out_start_frame = kDefaultOutStartFrame;
    out_end_frame = kDefaultOutEndFrame;
    if (g->open_dialog_count < 0) g->open_dialog_count = 0;
    ++g->open_dialog_count;
    counted = true;
    of_init_ui();
    if (g->is_tiny_screen()) {
        if (plat::Node* back = find(kBackSpriteName)) back->remove_from_parent(true);
    }
    g->play_sound(kOpenSound);
    return true;
}

void DialogPub::of_uncount() {
    if (!counted || !g) return;
    counted = false;
    // The start-up sets the count to 0 with dialogs still open; it never goes below 0.
    if (g->open_dialog_count > 0) --g->open_dialog_count;
}

void DialogPub::on_exit() {
    of_uncount();
}

void DialogPub::of_close() {
    if (closing) return;
    closing = true;
    of_uncount();
    if (out_root && !g->is_tiny_screen() && of_play_out()) return;
    remove_from_parent(true);
}

bool DialogPub::of_play_out() {
    plat::Timeline* timeline = plat::LayoutLoader::create_timeline(out_layout);
    if (!timeline) return false;
    PUI::of_set_buttons_disabled(this);
    out_root->run_action(timeline);
    const int last = out_end_frame >= 0 ? out_end_frame : timeline->frame_count();
    timeline->play(out_start_frame, last, false);
    timeline->set_last_frame_callback([this] { remove_from_parent(true); });
    return true;
}

void DialogPub::of_add_key_listener(const std::string& button_name, BackHandler handler) {
    back_button_name = button_name;
    back_handler = std::move(handler);
    plat::KeyHandler* keys = plat::KeyHandler::create();
    // The press half of a back key is kept from the layers below as well as the release half.
    keys->on_pressed = [](int code, plat::KeyEvent& event) {
        if (is_back_key(code)) event.stop_propagation();
    };
    keys->on_released = [this](int code, plat::KeyEvent& event) { onKeyDialogPub(code, event); };
    add_key_handler(keys);
}

void DialogPub::onKeyDialogPub(int code, plat::KeyEvent& event) {
    if (!is_back_key(code)) return;
    event.stop_propagation();
    auto* button =
        dynamic_cast<plat::Button*>(back_button_name.empty() ? nullptr : find(back_button_name));
    if (!button || !button->is_enabled() || !button->is_visible() || !back_handler) return;
    // A copy: the handler may close the dialog and clear what it was called through.
    const BackHandler handler = back_handler;
    handler(button);
}
