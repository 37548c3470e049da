#pragma once

#include "core/RandomSource.h"

#include <gtest/gtest.h>

namespace testsupport {

// A test whose random draws may be scripted; the script is dropped afterwards, and a draw the
// test left unused fails it.
class ScriptedRandomTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_FALSE(RandomSource::is_scripted()) << "scripted draws left unused";
        EXPECT_FALSE(RandomSource::is_effects_scripted()) << "scripted effect draws left unused";
        RandomSource::clear_script();
        RandomSource::clear_effects_script();
    }
};

} // namespace testsupport
