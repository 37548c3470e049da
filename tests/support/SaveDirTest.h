#pragma once

#include "platform/testkit/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// A test with a fresh writable directory of its own; file utilities and scripted random draws
// are reset afterwards.
class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The saved file of that name in the writable directory, byte for byte ("" when missing).
    std::string saved(const std::string& name) const;
    bool has_saved(const std::string& name) const;
    void save(const std::string& name, const std::string& text) const;
    // Supplies a package asset from memory.
    void asset(const std::string& path, const std::string& text) const;

    plat::testkit::TempDir dir;
};

} // namespace testsupport
