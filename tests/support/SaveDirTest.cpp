/*
 * Points the platform's file access at the test's own directory for the length of one test, and
 * reads and writes saved files there directly.
 */
#include "support/SaveDirTest.h"

#include "core/RandomSource.h"
#include "platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

void SaveDirTest::SetUp() {
    // The reset comes first, so that the directory set next stays in force.
    plat::FileUtils::get().reset();
    plat::FileUtils::get().set_writable_dir(dir.path());
}

void SaveDirTest::TearDown() {
    RandomSource::clear_script();
    plat::FileUtils::get().reset();
}

std::string SaveDirTest::saved(const std::string& name) const {
    // A missing file reads as "", the same as an empty one.
    std::ifstream in(dir.path() + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SaveDirTest::has_saved(const std::string& name) const {
    return std::filesystem::exists(dir.path() + name);
}

void SaveDirTest::save(const std::string& name, const std::string& text) const {
    std::ofstream(dir.path() + name, std::ios::binary) << text;
}

void SaveDirTest::asset(const std::string& path, const std::string& text) const {
    plat::FileUtils::get().set_overlay(path, text);
}

} // namespace testsupport
