/*
 * Turns asset names into full paths and reads whole files through one shared object. The look-up
 * tries the overlay first, then an absolute path as given, then the roots in the order they were
 * added. Both readers go through that look-up, so overlay entries and disk files are read alike,
 * and a missing asset gives the same empty result as an empty one.
 */
#include "platform/runtime/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace plat {
namespace {

// A directory or other special file does not count as found, so the search goes on to the next
// root.
bool is_regular_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Roots are later joined to asset names by plain concatenation, so "res" and "res/" must both
// become "res/".
std::string with_slash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

bool starts_with(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

} // namespace

FileUtils& FileUtils::get() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() {
    reset();
}

void FileUtils::reset() {
    roots_.clear();
    overlay_.clear();
    writable_ = "/tmp/";
}

void FileUtils::set_search_paths(std::vector<std::string> roots) {
    roots_.clear();
    for (auto& r : roots)
        add_search_path(r);
}

void FileUtils::add_search_path(const std::string& root) {
    roots_.push_back(with_slash(root));
}

void FileUtils::set_overlay(const std::string& asset_path, std::string content) {
    overlay_[asset_path] = std::move(content);
}

void FileUtils::remove_overlay(const std::string& asset_path) {
    overlay_.erase(asset_path);
}

// Kept absolute: a relative directory would otherwise follow later changes of the working
// directory, and reads of full paths would take it for an asset path.
void FileUtils::set_writable_dir(const std::string& dir) {
    // With an error code the conversion reports failure instead of throwing, and the directory is
    // then kept as it was given.
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(dir, failed);
    writable_ = with_slash(failed ? dir : absolute.string());
}

std::string FileUtils::full_path(const std::string& asset_path) const {
    if (asset_path.empty()) return "";
    if (starts_with(asset_path, kOverlayPrefix))
        return overlay_.count(asset_path.substr(std::char_traits<char>::length(kOverlayPrefix)))
                   ? asset_path
                   : "";
    if (overlay_.count(asset_path)) return kOverlayPrefix + asset_path;
    if (asset_path.front() == '/') return is_regular_file(asset_path) ? asset_path : "";
    for (const auto& root : roots_) {
        std::string candidate = root + asset_path;
        if (is_regular_file(candidate)) return candidate;
    }
    return "";
}

std::string FileUtils::read_text(const std::string& asset_path) const {
    std::string path = full_path(asset_path);
    if (path.empty()) return "";
    // The key is sure to be there, because full_path has just found it, so at() does not throw.
    if (starts_with(path, kOverlayPrefix))
        return overlay_.at(path.substr(std::char_traits<char>::length(kOverlayPrefix)));
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> FileUtils::read_bytes(const std::string& asset_path) const {
    std::string text = read_text(asset_path);
    // Chars convert modulo 256, so a char of -1 becomes the byte 255.
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace plat
