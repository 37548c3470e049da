// level_dump: loads a level file and prints its model as text grids, for level authors.
//
//   level_dump [--seed N] [--assets DIR] FILE
//
// Grids list the top row first, like the level text. A grid whose squares all hold their
// default is left out. The random colours of "*" squares come from the seed (default 1), so a
// dump is repeatable. Help pictures are looked up under DIR (default: the folder above the
// level file's folder, as in the package).

#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"
#include "level/LevelModelDump.h"
#include "platform/runtime/FileUtils.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

void dump(std::ostream& out, const std::string& title, const std::string& text) {
    LevelModelDump::of_write(out, title, LevelModel(text));
}

std::string folder_of(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int usage() {
    std::cerr << "usage: level_dump [--seed N] [--assets DIR] FILE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    std::string assets;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<unsigned>(PF::to_int64(argv[++i]));
        } else if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && file.empty()) {
            file = arg;
        } else {
            return usage();
        }
    }
    if (file.empty()) return usage();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "level_dump: cannot read " << file << "\n";
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    plat::FileUtils::get().add_search_path(assets.empty() ? folder_of(file) + "/.." : assets);
    RandomSource::seed(seed);

    // A file holding a hidden under-layer plays its main part and builds the hidden one too.
    const std::string hidden = PF::key(text, "hide_level_data");
    if (hidden.size() > 10) {
        dump(std::cout, file + " (main)", PF::key(text, "main_level_data"));
        dump(std::cout, file + " (hidden)", hidden);
    } else {
        dump(std::cout, file, text);
    }
    return 0;
}
