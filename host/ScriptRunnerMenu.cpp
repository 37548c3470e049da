// The host's "menu" lines: the menus' dialogs over the running scene, with a listener that
// prints what they report and closes a dialog that reports as its sender.
#include "core/BrimoManager.h"
#include "core/DialogActionListener.h"
#include "core/DialogPub.h"
#include "host/ScriptLine.h"
#include "host/ScriptRunner.h"
#include "menus/DialogAwardChest.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyCoin.h"
#include "menus/DialogBuyMagic.h"
#include "menus/DialogCompetitionResult.h"
#include "menus/DialogExitGame.h"
#include "menus/DialogPrivacyPolicy.h"
#include "menus/DialogRankStart.h"
#include "menus/DialogRate.h"
#include "menus/DialogRoleSelect.h"
#include "menus/DialogSelectMagic.h"
#include "menus/DialogSevendayLogin.h"
#include "menus/DialogSnowmanShow.h"
#include "menus/PanelPubButtonActivity.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"

#include <functional>
#include <map>
#include <memory>
#include <ostream>

namespace host {
namespace {

// Higher than kStartDialogZ, so these dialogs lie over the "select" dialog when both are open on
// the scene.
constexpr int kDialogZ = 999;
constexpr int kStartDialogZ = 900;

// Prints each report; a dialog that reports as its sender is closed, as the level layer does.
class PrintingListener final : public DialogActionListener {
public:
    // In the initialiser the name outside the brackets is the member and the one inside is the
    // parameter, which is moved from and must not be used afterwards.
    explicit PrintingListener(std::function<void(const std::string&)> print)
        : print(std::move(print)) {}
    // A null dialog means a report without a sender: it is printed and nothing is closed. Printing
    // comes first, so the report stands ahead of whatever closing sets off. Action 3 from a sender
    // reads "dialog action 3 from the dialog".
    void doDialogAction(DialogPub* dialog, int action) override {
        print("dialog action " + std::to_string(action) + (dialog ? " from the dialog" : ""));
        if (dialog) dialog->of_close();
    }

private:
    // do_menu fills this with a lambda that holds the ScriptRunner's this pointer, so the listener
    // must not be called once the runner is gone.
    std::function<void(const std::string&)> print;
};

using Opener = std::function<DialogPub*(plat::Node*, DialogActionListener*)>;

// Maps each script word to a function with one common signature, whatever the dialog's own make
// takes. The table is built at the first call and kept. A new entry also needs a place in the
// usage text, and in takes_hand_over if it reads an argument.
const std::map<std::string, Opener>& openers() {
    static const std::map<std::string, Opener> kOpeners = {
        {"award", [](plat::Node* s,
                     DialogActionListener* l) { return DialogAwardShow::make(s, kDialogZ, l); }},
        {"chest",
         [](plat::Node* s, DialogActionListener*) {
             // No callback and no listener are passed, so the PrintingListener hears nothing from
             // the chest.
             return DialogAwardChest::makeWithCallback(s, kDialogZ, nullptr);
         }},
        {"select",
         [](plat::Node* s, DialogActionListener* l) {
             // The one opener that uses the lower kStartDialogZ, which leaves room for the others
             // above it.
             return DialogSelectMagic::make(s, kStartDialogZ, l);
         }},
        {"buy-magic", [](plat::Node* s,
                         DialogActionListener* l) { return DialogBuyMagic::make(s, kDialogZ, l); }},
        {"shop", [](plat::Node* s,
                    DialogActionListener* l) { return DialogBuyCoin::make(s, kDialogZ, l); }},
        {"rate",
         [](plat::Node* s, DialogActionListener* l) { return DialogRate::make(s, kDialogZ, l); }},
        {"privacy",
         [](plat::Node* s, DialogActionListener* l) {
             return DialogPrivacyPolicy::make(s, kDialogZ, l);
         }},
        {"exit", [](plat::Node* s,
                    DialogActionListener* l) { return DialogExitGame::make(s, kDialogZ, l); }},
        {"snowman",
         [](plat::Node* s, DialogActionListener* l) {
             return DialogSnowmanShow::make(s, kDialogZ, l);
         }},
        {"rank-start",
         [](plat::Node* s, DialogActionListener* l) {
             return DialogRankStart::make(s, kDialogZ, l);
         }},
        {"competition-result",
         [](plat::Node* s, DialogActionListener* l) {
             return DialogCompetitionResult::make(s, kDialogZ, l);
         }},
        {"sevenday",
         [](plat::Node* s, DialogActionListener* l) {
             return DialogSevendayLogin::make(s, kDialogZ, l);
         }},
        {"role", [](plat::Node* s,
                    DialogActionListener* l) { return DialogRoleSelect::make(s, kDialogZ, l); }},
        {"activity-panel",
         [](plat::Node* s, DialogActionListener*) {
             // This make takes no listener, so the panel's actions are not printed through ours.
             return PanelPubButtonActivity::make(s, kDialogZ);
         }},
    };
    return kOpeners;
}

// The dialogs whose one argument is the manager's hand-over text.
bool takes_hand_over(const std::string& name) {
    // do_menu compares this answer with the number of words, so it decides both which lines must
    // carry an argument and which must not.
    return name == "award" || name == "chest" || name == "buy-magic";
}

} // namespace

void ScriptRunner::do_menu(const Words& w) {
    // Made once and kept in a member, because the dialogs get a raw pointer to it and go on
    // reporting after this call has returned.
    if (!menu_listener_)
        menu_listener_ =
            std::make_shared<PrintingListener>([this](const std::string& text) { say(text); });
    const std::string what = "menu " + ScriptLine::joined(w);
    plat::Scene* scene = plat::Stage::get().running_scene();
    // The scene becomes the parent of the dialog, so nothing can open without one.
    if (!scene) return fail(what, "no running scene");
    // Handled apart from the table because the sale dialog answers with a bool and takes no
    // listener. "not opened" is a normal result here and does not fail the line.
    if (w[0] == "sale" && w.size() == 1) {
        const bool opened = DialogBuyCoin::of_show_sale_dialog(scene);
        return say(what + ": " + (opened ? "opened" : "not opened"));
    }
    const auto opener = openers().find(w[0]);
    // The two sides must agree: "award" without a text and "shop" with one extra word both end in
    // the usage text.
    if (opener == openers().end() || (w.size() == 2) != takes_hand_over(w[0]))
        return fail(what, "usage: menu award|chest TEXT | select | buy-magic NAME | shop | sale | "
                          "rate | privacy | exit | snowman | rank-start | competition-result | "
                          "sevenday | role | activity-panel");
    // Set before the opener runs, so the dialog finds its text while it is being made. A one-word
    // line leaves the earlier text in place.
    if (w.size() == 2) g->hand_over = w[1];
    if (!opener->second(scene, menu_listener_.get())) return fail(what, "the dialog did not open");
    // The count is read after the opener has run, so it describes the state with the new dialog in
    // place.
    say(what + ": " + std::to_string(g->open_dialog_count) + " open");
}

} // namespace host
