#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plat {

// Asset look-up and the writable directory: the engine's file utilities as far as the game
// uses them. Assets are found through ordered roots; an in-memory overlay is consulted first
// so that tests can supply assets without touching the disk.
class FileUtils {
public:
    static FileUtils& get();

    void set_search_paths(std::vector<std::string> roots);
    void add_search_path(const std::string& root);
    const std::vector<std::string>& of_search_paths() const { return roots_; }

    void set_overlay(const std::string& asset_path, std::string content);
    void remove_overlay(const std::string& asset_path);
    void clear_overlay() { overlay_.clear(); }

    // Full path of an asset ("" when missing). Absolute paths are taken as they are; overlay
    // entries answer with the overlay prefix so that a later read finds them again.
    std::string full_path(const std::string& asset_path) const;
    bool exists(const std::string& asset_path) const { return !full_path(asset_path).empty(); }
    // Whole content of an asset or of a full path; empty when missing or unreadable.
    std::string read_text(const std::string& asset_path) const;
    std::vector<std::uint8_t> read_bytes(const std::string& asset_path) const;

    // The per-application writable directory, absolute (a relative one is taken from the
    // working directory when set); always ends with "/".
    const std::string& writable_dir() const { return writable_; }
    void set_writable_dir(const std::string& dir);

    // Back to no roots, no overlay and the default writable directory.
    void reset();

    static constexpr const char* kOverlayPrefix = "mem://";

private:
    FileUtils();

    std::vector<std::string> roots_;
    std::map<std::string, std::string> overlay_;
    std::string writable_;
};

} // namespace plat
