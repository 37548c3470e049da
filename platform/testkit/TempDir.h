#pragma once

#include <string>

namespace plat::testkit {

// A fresh temporary directory, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory's path, ending with "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace plat::testkit
