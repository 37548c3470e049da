// level_author: the level authoring operations on a package's assets, writing into a
// directory of the user's choosing (a new temporary one by default).
//
//   level_author [--assets DIR] [--out DIR] [--seed N] encode FILE
//   level_author [--assets DIR] [--out DIR] [--seed N] convert
//   level_author [--assets DIR] [--out DIR] [--seed N] reorder
//   level_author [--assets DIR] [--out DIR] [--seed N] report
//   level_author [--assets DIR] [--out DIR] tmx LAYER FILE
//
// encode   writes the stored form of one level file as "level/NAME" (NAME: the file's name)
// convert  writes every level of the main set, wrapped and encoded, under "level/"
// reorder  writes every level under its new number in "level_new_order/" and the order table
// report   writes the feature report of every level of the main set
// tmx      writes the level section of one layer of a tile map as "level/LAYER.section"
//
// FILE is a path on disk or an asset path under DIR (default: "assets"). Every file written
// or failed is printed; the exit status is 0 when every write succeeded, 1 otherwise, and 2
// for a bad command line.

#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/LevelAuthoring.h"
#include "level/LevelLoader.h"
#include "platform/runtime/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int usage() {
    std::cerr << "usage: level_author [--assets DIR] [--out DIR] [--seed N] "
                 "encode FILE | convert | reorder | report | tmx LAYER FILE\n";
    return 2;
}

int fail(const std::string& why) {
    std::cerr << "level_author: " << why << "\n";
    return 1;
}

// A new directory under the system's temporary folder; "" when none can be made.
std::string new_temp_dir() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "level_author.XXXXXX").string();
    if (error || !::mkdtemp(pattern.data())) return "";
    return pattern;
}

// A file on disk is read by its absolute path, anything else as an asset path.
std::string read_input(const std::string& file) {
    std::error_code error;
    const bool on_disk = fs::is_regular_file(file, error);
    return LevelAuthoring::of_read_bounded(on_disk ? fs::absolute(file, error).string() : file);
}

std::string file_name_of(const std::string& path) {
    return fs::path(path).filename().string();
}

// Prints every file written and failed and the counts; 0 when all were written.
int report(const LevelAuthoring::Writes& writes) {
    const std::string& dir = plat::FileUtils::get().writable_dir();
    for (const std::string& name : writes.written)
        std::cout << "wrote " << dir << name << "\n";
    for (const std::string& name : writes.failed)
        std::cout << "failed " << dir << name << "\n";
    std::cout << writes.written.size() << " written, " << writes.failed.size() << " failed\n";
    if (writes.written.empty() && writes.failed.empty()) return fail("nothing to write");
    return writes.is_ok() ? 0 : 1;
}

// One level text in its stored form, normalised before and after as the converter does.
LevelAuthoring::Writes encode(const std::string& file, const std::string& text) {
    std::string level = text;
    PF::format_string(level);
    LevelAuthoring::of_create_new_screen_data_encode_level(level);
    PF::format_string(level);
    LevelAuthoring::Writes writes;
    LevelAuthoring::of_write_file(writes, "level/" + file_name_of(file), level);
    return writes;
}

struct Options {
    std::string assets = "assets";
    std::string out;
    unsigned seed = 1;
    std::vector<std::string> command;
};

// The number of words each subcommand takes, itself included.
bool is_command(const std::vector<std::string>& command) {
    if (command.empty()) return false;
    const std::string& what = command[0];
    if (what == "encode") return command.size() == 2;
    if (what == "tmx") return command.size() == 3;
    return command.size() == 1 && (what == "convert" || what == "reorder" || what == "report");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--assets" && has_value) {
            o.assets = argv[++i];
        } else if (arg == "--out" && has_value) {
            o.out = argv[++i];
        } else if (arg == "--seed" && has_value) {
            o.seed = static_cast<unsigned>(PF::to_int64(argv[++i]));
        } else if (!arg.empty() && arg[0] != '-') {
            o.command.push_back(arg);
        } else {
            return false;
        }
    }
    return is_command(o.command);
}

int run(const std::vector<std::string>& command) {
    const std::string& what = command[0];
    if (what == "encode") {
        const std::string text = read_input(command[1]);
        if (text.empty()) return fail("cannot read " + command[1]);
        return report(encode(command[1], text));
    }
    if (what == "tmx") {
        const std::string tmx = read_input(command[2]);
        if (tmx.empty()) return fail("cannot read " + command[2]);
        std::string section;
        LevelLoader::parse_tmx_standard1(section, command[1], tmx);
        if (section.empty()) return fail("no CSV layer \"" + command[1] + "\" in " + command[2]);
        LevelAuthoring::Writes writes;
        LevelAuthoring::of_write_file(writes, "level/" + command[1] + ".section", section);
        return report(writes);
    }
    if (what == "convert") return report(LevelAuthoring::of_convert_all_levels());
    if (what == "reorder") return report(LevelAuthoring::of_save_new_level_order());
    return report(LevelAuthoring::of_save_level_feature_report());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return usage();
    std::string out = options.out.empty() ? new_temp_dir() : options.out;
    std::error_code error;
    if (out.empty() || (!fs::create_directories(out, error) && !fs::is_directory(out, error)))
        return fail("cannot use the output directory " + out);
    plat::FileUtils& files = plat::FileUtils::get();
    files.set_search_paths({options.assets});
    files.set_writable_dir(out);
    g->of_init();
    RandomSource::seed(options.seed);
    return run(options.command);
}
