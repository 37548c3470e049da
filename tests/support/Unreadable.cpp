/*
 * Puts something other than a regular file at a save path and later tells whether it still stands
 * there, so that tests can see how saving and loading cope with it.
 */
#include "support/Unreadable.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

const char* name_of(Unreadable kind) {
    switch (kind) {
    case Unreadable::directory:
        return "directory";
    case Unreadable::pipe:
        return "pipe";
    case Unreadable::link_loop:
        return "link loop";
    }
    return "";
}

void plant(const std::string& path, Unreadable kind) {
    switch (kind) {
    case Unreadable::directory:
        std::filesystem::create_directory(path);
        return;
    case Unreadable::pipe:
        ::mkfifo(path.c_str(), 0644);
        return;
    case Unreadable::link_loop:
        // The target is the bare file name, resolved in the link's own directory: a link
        // "dir/save" points to "save", which is itself.
        std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
        return;
    }
}

bool is_planted(const std::string& path, Unreadable kind) {
    struct stat st {};
    // lstat looks at the link itself; stat would follow the loop and fail.
    if (::lstat(path.c_str(), &st) != 0) return false;
    switch (kind) {
    case Unreadable::directory:
        return S_ISDIR(st.st_mode);
    case Unreadable::pipe:
        return S_ISFIFO(st.st_mode);
    case Unreadable::link_loop:
        return S_ISLNK(st.st_mode);
    }
    return false;
}

} // namespace testsupport
