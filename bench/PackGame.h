#pragma once

#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "platform/runtime/FileUtils.h"
#include "platform/testkit/TempDir.h"

#include <string>

namespace bench {

// The bundled assets, found beside this source file.
inline std::string assets_root() {
    std::string source = __FILE__;
    return source.substr(0, source.rfind("/bench/")) + "/assets";
}

// A fresh manager on the bundled main level set, saving into a temporary directory.
class PackGame {
public:
    PackGame() {
        plat::FileUtils::get().add_search_path(assets_root());
        plat::FileUtils::get().set_writable_dir(saves_.path());
        BrimoManager::of_rebuild_global();
        g->of_set_screen_metrics(1080, 1920);
        g->of_load_stage_model("001");
        RandomSource::seed(1);
    }
    ~PackGame() {
        BrimoManager::of_rebuild_global();
        plat::FileUtils::get().reset();
    }

private:
    plat::testkit::TempDir saves_;
};

} // namespace bench
