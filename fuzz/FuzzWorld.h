#pragma once

#include "platform/testkit/Harness.h"

#include <string>

namespace fuzz {

// A fresh platform and game for one input, as the game's tests have it: an empty writable
// directory, the package assets of the source tree as the asset root, the game manager rebuilt
// and a fixed day number from the Java side.
class FuzzWorld {
public:
    FuzzWorld();

    // Puts the bytes as the saved file of that name, exactly (the game's writer stops at a NUL).
    void put_saved(const std::string& name, const std::string& bytes) const;
    // The saved file's bytes; "" when missing.
    std::string saved(const std::string& name) const;
    // The bytes as a package asset of that path, from memory.
    void supply(const std::string& path, const std::string& bytes) const;

    plat::testkit::Harness& harness() { return harness_; }

    static constexpr std::int64_t kToday = 20261231;

private:
    plat::testkit::Harness harness_;
};

} // namespace fuzz
