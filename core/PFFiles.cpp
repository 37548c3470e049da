// PF's saved-state files: names inside the writable directory, reads that tell a missing
// file from one that cannot be read, and atomic writes.
#include "core/PF.h"

#include "core/SaveSteps.h"

#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sub-folders of the writable directory that the level authoring tools write into.
constexpr const char* kWritableSubfolders[] = {"level/", "level_new_order/"};

// Full paths of saved files found unreadable in this run; writes leave them alone.
std::set<std::string>& kept_paths() {
    static std::set<std::string> paths;
    return paths;
}

bool read_all(int fd, std::string& text) {
    char buffer[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            return false;
        }
    }
}

// Opened without blocking, so that a pipe standing where the file should be is refused
// rather than waited on.
PF::Saved read_file(const std::string& path) {
    PF::Saved saved;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) saved.status = PF::SavedStatus::unreadable;
        return saved;
    }
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && read_all(fd, saved.text);
    ::close(fd);
    saved.status = ok ? PF::SavedStatus::read : PF::SavedStatus::unreadable;
    if (!ok) saved.text.clear();
    return saved;
}

// What became of one save.
enum class Outcome { done, failed, crashed };

// Whether a test's seam stops the save right after the step, as a crash would.
bool crashes_after([[maybe_unused]] SaveSteps::Step step) {
#ifdef M3_SAVE_STEPS
    return SaveSteps::is_stopped_after(step);
#else
    return false;
#endif
}

std::size_t write_piece(std::size_t length) {
#ifdef M3_SAVE_STEPS
    if (SaveSteps::of_piece() > 0) return std::min(length, SaveSteps::of_piece());
#endif
    return length;
}

Outcome write_all(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, write_piece(length));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Outcome::failed;
        data += n;
        length -= static_cast<std::size_t>(n);
        if (crashes_after(SaveSteps::Step::partial_write)) return Outcome::crashed;
    }
    return Outcome::done;
}

// A replaced file keeps its permission bits, as it would under a plain rewrite.
void keep_mode_of(const std::string& path, int fd) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Makes the rename itself durable.
void sync_folder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Creates the file anew for writing; a leftover of an interrupted write there goes first.
int create_new(const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    const int fd = ::open(path.c_str(), kFlags, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    ::unlink(path.c_str());
    return ::open(path.c_str(), kFlags, 0666);
}

// Writes through a temporary file in the same folder and renames it over the target, so the
// previous content survives any failure. The temporary is created new (a leftover of an
// interrupted write goes first) with the usual permissions of a new file. True when the new
// content is in place.
bool write_atomically(const std::string& path, const std::string& text) {
    if (crashes_after(SaveSteps::Step::started)) return false;
    const std::string temp = PF::temp_name(path);
    const int fd = create_new(temp);
    if (fd < 0) return false;
    keep_mode_of(path, fd);
    // A save is a C string: it ends at the first NUL, as the files already stored were written
    // and as every reader of them expects.
    Outcome written = crashes_after(SaveSteps::Step::temp_created)
                          ? Outcome::crashed
                          : write_all(fd, text.c_str(), std::strlen(text.c_str()));
    if (written == Outcome::done && crashes_after(SaveSteps::Step::flushed))
        written = Outcome::crashed;
    if (written == Outcome::done && ::fsync(fd) != 0) written = Outcome::failed;
    if (written == Outcome::done && crashes_after(SaveSteps::Step::synced))
        written = Outcome::crashed;
    // A crash leaves the temporary as it stands; the system closes a dead process's files.
    const bool closed = ::close(fd) == 0;
    if (written == Outcome::crashed ||
        (closed && written == Outcome::done && crashes_after(SaveSteps::Step::closed)))
        return false;
    if (!closed || written != Outcome::done || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    if (crashes_after(SaveSteps::Step::renamed)) return false;
    sync_folder(folder_of(path));
    return !crashes_after(SaveSteps::Step::folder_synced);
}

// FNV-1a: a hash that stays the same from run to run.
std::uint64_t stable_hash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

bool PF::is_safe_name(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    std::size_t slash = name.find('/');
    if (slash == std::string::npos) return true;
    for (const char* folder : kWritableSubfolders) {
        std::size_t length = std::strlen(folder);
        if (name.compare(0, length, folder) == 0 && name.find('/', length) == std::string::npos &&
            name.size() > length)
            return true;
    }
    return false;
}

PF::Saved PF::read_saved(const std::string& name) {
    if (!is_safe_name(name)) return {};
    const std::string path = plat::FileUtils::get().writable_dir() + name;
    Saved saved = read_file(path);
    if (!saved.is_unreadable()) {
        kept_paths().erase(path);
    } else if (kept_paths().insert(path).second) {
        plat::Log::get().write("PF", "saved file " + name +
                                         " cannot be read: kept as it is, not written this run");
    }
    return saved;
}

std::string PF::read_string(const std::string& name) {
    return read_saved(name).text;
}

void PF::write_string(const std::string& name, const std::string& text) {
    write_string(plat::FileUtils::get().writable_dir(), name, text);
}

void PF::write_string(const std::string& directory, const std::string& name,
                      const std::string& text) {
    write_string_checked(directory, name, text);
}

bool PF::write_string_checked(const std::string& directory, const std::string& name,
                              const std::string& text) {
    if (directory.empty() || !is_safe_name(name)) return false;
    std::string path = directory.back() == '/' ? directory + name : directory + "/" + name;
    if (kept_paths().count(path)) return false;
    return write_atomically(path, text);
}

std::string PF::temp_name(const std::string& name) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t hash = stable_hash(name.substr(folder_of(name).size()));
    std::string digits(16, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, hash >>= 4)
        *digit = kDigits[hash & 15];
    return folder_of(name) + ".~" + digits + ".tmp";
}
