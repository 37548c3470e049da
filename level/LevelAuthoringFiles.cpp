#include "level/LevelAuthoring.h"

#include "core/PF.h"
#include "platform/runtime/FileUtils.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string LevelAuthoring::of_read_bounded(const std::string& path) {
    const plat::FileUtils& files = plat::FileUtils::get();
    const std::string full = files.full_path(path);
    if (full.empty()) return "";
    // Assets supplied from memory have no file to measure.
    if (full.rfind(plat::FileUtils::kOverlayPrefix, 0) != 0) {
        std::error_code error;
        const auto size = fs::file_size(full, error);
        if (error || size > kMaxInputBytes) return "";
    }
    return files.read_text(path);
}

void LevelAuthoring::of_write_file(Writes& writes, const std::string& name,
                                   const std::string& text) {
    const std::string& dir = plat::FileUtils::get().writable_dir();
    // A name the write would refuse creates no folder either (a ".." part would reach outside).
    if (!PF::is_safe_name(name)) {
        writes.failed.push_back(name);
        return;
    }
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        std::error_code error; // a failure shows as a failed write below
        fs::create_directories(dir + name.substr(0, slash), error);
    }
    const bool ok = PF::write_string_checked(dir, name, text);
    (ok ? writes.written : writes.failed).push_back(name);
}
