/*
 * Gives dialog tests the real assets, a fixed screen size and a listener that records what a
 * dialog reports, with helpers to find a button and to count calls to Java.
 */
#pragma once

#include "core/BrimoManager.h"
#include "core/DialogActionListener.h"
#include "platform/content/Button.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/FileUtils.h"
#include "support/GameTest.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Every report a dialog made, in order.
class RecordingListener : public DialogActionListener {
public:
    void doDialogAction(DialogPub* dialog, int action) override {
        // Only the pointer is stored; the record does not keep the dialog alive.
        reports.emplace_back(dialog, action);
    }
    std::vector<std::pair<DialogPub*, int>> reports;
};

// The menus' dialogs on the bundled assets, on a full-size screen.
class MenuTest : public GameTest {
protected:
    void SetUp() override {
        // The harness member is constructed before SetUp runs, so these settings land on the
        // already reset platform.
        plat::FileUtils::get().set_search_paths({std::string(M3_SOURCE_DIR) + "/assets"});
        g->of_set_screen_metrics(1080, 1920);
    }
    static plat::Button* button(plat::Node* dialog, const std::string& name) {
        // Null when no node has that name or the node is not a button.
        return dynamic_cast<plat::Button*>(dialog->find(name));
    }
    static std::size_t java_calls(const std::string& method) {
        return plat::ScriptedJavaBridge::get().calls_of(method).size();
    }

    RecordingListener listener;
};

} // namespace testsupport
