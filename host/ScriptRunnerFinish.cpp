// The host's level-end lines: the continue dialog's answers and the test win.
#include "host/ScriptArgs.h"
#include "host/ScriptRunner.h"
#include "scene/DialogContinue.h"
#include "scene/LayerGame.h"

#include <string>

namespace host {

void ScriptRunner::do_game_finish(const Words& w, LayerGame& layer) {
    if (w[0] == "win" && w.size() == 1) {
        layer.on_test_win();
        return say("game win");
    }
    if (w[0] != "answer" || w.size() != 2) return fail("game " + w[0], "usage: game answer CODE");
    const std::optional<int> code = ScriptArgs::count(w[1], 1000);
    if (!code) return fail("game answer " + w[1], "a dialog action code");
    // An open continue dialog is the sender, as when its own buttons report, so the layer
    // closes it first; with none open the code has no sender.
    auto* dialog = dynamic_cast<DialogContinue*>(layer.child_by_name(DialogContinue::kName));
    if (dialog && dialog->is_closing()) dialog = nullptr;
    layer.doDialogAction(dialog, *code);
    say("game answer " + w[1]);
}

} // namespace host
