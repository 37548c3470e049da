#pragma once

#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// A test of game state on one fully reset platform (the harness: fresh writable directory,
// clock, stage, Java stand-in). Every harness of the game's tests also rebuilds the game
// manager `g` with new sub-managers, as at library load, and drops scripted random draws.
class GameTest : public ::testing::Test {
protected:
    // The writable directory, ending with "/".
    const std::string& dir_path() const { return harness.writable_dir(); }
    // The saved file of that name in the writable directory, byte for byte ("" when missing).
    std::string saved(const std::string& name) const;
    bool has_saved(const std::string& name) const;
    void save(const std::string& name, const std::string& text) const;
    // Supplies a package asset from memory.
    void asset(const std::string& path, const std::string& text) const;

    plat::testkit::Harness harness;
};

} // namespace testsupport
