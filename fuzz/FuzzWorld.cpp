/*
 * Resets the process-wide random source, game manager and Java answers for one input, then passes
 * bytes through the harness's writable directory or the in-memory overlay.
 */
#include "fuzz/FuzzWorld.h"

#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/FileUtils.h"

#include <fstream>
#include <iterator>

namespace fuzz {

FuzzWorld::FuzzWorld() {
    RandomSource::clear_script();
    // The fixed seed makes a replayed input start from the same random state.
    RandomSource::seed(1);
    BrimoManager::of_rebuild_global();
    plat::FileUtils::get().add_search_path(std::string(M3_SOURCE_DIR) + "/assets");
    plat::ScriptedJavaBridge::get().answer_long("of_get_today_number", kToday);
}

void FuzzWorld::put_saved(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps line ends and NUL bytes unchanged. The temporary stream closes with this
    // statement, so the file is complete before a load reads it.
    std::ofstream(harness_.writable_dir() + name, std::ios::binary) << bytes;
}

std::string FuzzWorld::saved(const std::string& name) const {
    std::ifstream in(harness_.writable_dir() + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FuzzWorld::supply(const std::string& path, const std::string& bytes) const {
    plat::FileUtils::get().set_overlay(path, bytes);
}

} // namespace fuzz
