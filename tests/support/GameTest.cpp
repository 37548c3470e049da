#include "support/GameTest.h"

#include "core/BrimoManager.h"
#include "platform/ScriptedJavaBridge.h"

namespace testsupport {

void GameTest::SetUp() {
    SaveDirTest::SetUp();
    plat::ScriptedJavaBridge::get().reset();
    BrimoManager::of_rebuild_global();
}

void GameTest::TearDown() {
    plat::ScriptedJavaBridge::get().reset();
    SaveDirTest::TearDown();
}

} // namespace testsupport
