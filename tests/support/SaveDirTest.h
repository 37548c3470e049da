#pragma once

#include "support/GameTest.h"

namespace testsupport {

// Tests that only need the writable directory use the same fixture.
class SaveDirTest : public GameTest {};

} // namespace testsupport
