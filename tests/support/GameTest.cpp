/*
 * Hooks the game's own reset into the harness, so that scripted draws and the manager `g` do not
 * carry over between tests, and gives fixtures raw access to saved files and in-memory assets.
 */
#include "support/GameTest.h"

#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "platform/runtime/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {
namespace {

void reset_game() {
    RandomSource::clear_script();
    RandomSource::clear_effects_script();
    BrimoManager::of_rebuild_global();
}

// Registered at load, so that every harness in the game's tests starts from a fresh game.
const bool kGameResetRegistered = [] {
    plat::testkit::Harness::add_reset_hook("game", reset_game);
    return true;
}();

} // namespace

std::string GameTest::saved(const std::string& name) const {
    // A missing file leaves the stream failed and reads as "", just like an empty one; has_saved
    // tells them apart.
    std::ifstream in(dir_path() + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool GameTest::has_saved(const std::string& name) const {
    return std::filesystem::exists(dir_path() + name);
}

void GameTest::save(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text can be read back at
    // once.
    std::ofstream(dir_path() + name, std::ios::binary) << text;
}

void GameTest::asset(const std::string& path, const std::string& text) const {
    plat::FileUtils::get().set_overlay(path, text);
}

} // namespace testsupport
