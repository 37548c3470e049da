// The host's "ui" lines: dialogs on the dialog base, the top banner, the loading overlay, the
// language pass and the manager's sound and first-use services, over the running scene.
#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/PUI.h"
#include "host/ScriptArgs.h"
#include "host/ScriptLine.h"
#include "host/ScriptRunner.h"
#include "platform/runtime/Factory.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"

namespace host {
namespace {

constexpr int kDialogZ = 100;

// A dialog of any layout: the layout is its out root and closing timeline, and its back
// button (when named) closes it.
class HostDialog : public DialogPub {
public:
    bool init_with_layout(const std::string& file) {
        layout_file = file;
        return DialogPub::init();
    }
    void of_init_ui() override {
        out_root = PUI::of_create_dialog(this, layout_file, 1, -1, g->ui_scale);
        out_layout = layout_file;
    }

private:
    std::string layout_file;
};

// The front dialog of the scene that is not closing yet; null when none.
DialogPub* front_dialog(plat::Node* scene) {
    const auto& children = scene->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* dialog = dynamic_cast<DialogPub*>(*child);
        if (dialog && !dialog->is_closing()) return dialog;
    }
    return nullptr;
}

} // namespace

void ScriptRunner::do_ui(const Words& w) {
    const std::string what = "ui " + ScriptLine::joined(w);
    plat::Scene* scene = plat::Stage::get().running_scene();
    if (!scene) return fail(what, "no running scene");
    if (w[0] == "dialog" && (w.size() == 2 || w.size() == 3)) {
        auto* dialog = plat::create_via<HostDialog>(&HostDialog::init_with_layout, w[1]);
        if (!dialog) return fail(what, "the dialog did not initialise");
        scene->add_child(dialog, kDialogZ);
        if (w.size() == 3)
            dialog->of_add_key_listener(w[2], [dialog](plat::Button*) { dialog->of_close(); });
        return say(what + ": " + std::to_string(g->open_dialog_count) + " open");
    }
    if (w[0] == "close" && w.size() == 1) {
        DialogPub* dialog = front_dialog(scene);
        if (!dialog) return fail(what, "no open dialog");
        dialog->of_close();
        return say(what + ": " + std::to_string(g->open_dialog_count) + " open");
    }
    if (w[0] == "open-count" && w.size() == 2) {
        const auto count = ScriptArgs::count(w[1], 1000);
        if (!count) return fail(what, "bad count");
        return expect(g->open_dialog_count == *count, what,
                      "the count is " + std::to_string(g->open_dialog_count));
    }
    if (w[0] == "banner" && w.size() == 2)
        return expect(PUI::of_create_message_top(scene, w[1]) != nullptr, what, "no banner layout");
    if (w[0] == "loading" && w.size() == 1)
        return expect(g->of_play_loading_layer(scene, 1) != nullptr, what, "no loading layout");
    if (w[0] == "country" && w.size() == 2) {
        g->language = w[1];
        g->of_set_ui_by_country(scene);
        return say(what);
    }
    if (w[0] == "sound" && w.size() == 2) {
        g->play_sound(w[1]);
        return say(what);
    }
    if (w[0] == "first-use" && w.size() == 1) {
        BrimoManager::of_pub_cal_date_used(0);
        return say(what);
    }
    fail(what, "usage: ui dialog FILE [BACK_BUTTON] | close | open-count N | banner TEXT | "
               "loading | country LANGUAGE | sound PATH | first-use");
}

} // namespace host
