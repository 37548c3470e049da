/*
 * Makes a uniquely named directory and removes it afterwards; an empty path means none could be
 * made.
 */
#include "platform/testkit/TempDir.h"

#include <cstdlib>
#include <filesystem>

namespace plat::testkit {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "m3test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern + "/";
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ignored;
    // Without owner rights on the directory, its entries could not be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

} // namespace plat::testkit
