#pragma once

#include "support/SaveDirTest.h"

namespace testsupport {

// A test of game state: a fresh writable directory, a reset Java stand-in and a freshly built
// game manager `g` with new sub-managers, as at library load.
class GameTest : public SaveDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace testsupport
