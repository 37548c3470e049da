/*
 * Checks that the assets named by the code, by the preload list and by the layouts exist in the
 * asset folder. One test scans the source text for quoted names, one expands the numbered name
 * patterns, one reads the preload list, and one builds the layouts and looks at what they failed
 * to find. The names are collected into lists and passed to missing, which returns the absent ones
 * as text. SetUp must load the sprite sheets first, because many pictures exist only as frames
 * inside a sheet.
 */
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "level/StageLevelList.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Plist.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/content/Value.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/MissRecord.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Ends in a slash, so folder names can be appended to it directly.
const std::string kRoot = std::string(M3_SOURCE_DIR) + "/";

// Every string literal in the game's sources (not the platform's, the host's or the tools').
std::set<std::string> source_literals() {
    // Matches a quote, then ordinary characters or a backslash with the character after it, up to
    // the closing quote; an escaped quote therefore does not end the literal. The group holds the
    // text between the quotes with its escapes left as written. It is static so that the pattern
    // is compiled once.
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::set<std::string> out;
    for (const char* dir : {"core", "level", "board", "scene", "menus", "progress"}) {
        // Throws if a folder does not exist, so renaming one of them makes the test fail instead
        // of quietly scanning less.
        for (const auto& e : fs::recursive_directory_iterator(kRoot + dir)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            // The text needs a named variable that outlives the loop, because the regex iterator
            // keeps pointing into it.
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it)
                out.insert((*it)[1]);
        }
    }
    return out;
}

// The file names anywhere in the pack.
std::set<std::string> pack_file_names() {
    // Keeps names without their folders, so equal names in different folders become one entry and
    // a match does not say where the file lies.
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(kRoot + "assets"))
        if (e.is_regular_file()) out.insert(e.path().filename().string());
    return out;
}

// "eff_line_%d.csb" over first..last.
std::vector<std::string> expand(const std::string& pattern, int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) {
        // The pattern must contain exactly one integer conversion, such as %d or %04d. A name of
        // 256 characters or more would be cut to fit.
        char name[256];
        std::snprintf(name, sizeof name, pattern.c_str(), n);
        out.push_back(name);
    }
    return out;
}

class AssetAuditTest : public testsupport::GameTest {
protected:
    // The search path comes first because the sheets are looked up through it; is_frame later
    // depends on the frames they bring in.
    void SetUp() override {
        plat::FileUtils::get().set_search_paths({kRoot + "assets"});
        g->of_preload_sheets();
    }
    static bool is_file(const std::string& path) { return plat::FileUtils::get().exists(path); }
    // Accepts a picture either as a frame of a loaded sheet or as a file of its own.
    static bool is_frame(const std::string& name) {
        return plat::SpriteFrameCache::get().has(name) || is_file(name);
    }
    // The names of the list that are missing, one a line.
    template <typename Check>
    static std::string missing(const std::vector<std::string>& names, Check check) {
        // Returns the absent names as text and not as a yes or no, so comparing with "" prints the
        // complete list in one run.
        std::string out;
        for (const auto& n : names)
            if (!check(n)) out += "  " + n + "\n";
        return out;
    }
};

TEST_F(AssetAuditTest, EveryAssetPathWrittenInTheSourceIsInThePack) {
    // A path with a folder names its file; a bare picture name a sprite frame of a preloaded
    // sheet; a bare layout or skeleton name a file in one of the pack's folders (the code
    // joins it to one). Bare ".json" names are saved files, not assets.
    static const std::regex path(
        R"([A-Za-z0-9_]+(/[A-Za-z0-9_]+)+\.(csb|plist|json|skel|atlas|fnt|mp3|fsh|vsh|png|cd))");
    static const std::regex frame(R"([a-z][A-Za-z0-9_]*\.png)");
    static const std::regex bare(R"([a-z][A-Za-z0-9_]*\.(csb|skel|atlas|plist|fnt|mp3))");
    const std::set<std::string> files = pack_file_names();
    std::vector<std::string> paths, frames, bares;
    for (const std::string& s : source_literals()) {
        // The whole literal must match. A path needs a slash and the other two patterns allow
        // none, and only the frame pattern among those two takes .png, so a literal lands in one
        // list at most. Names with a % match none of them and are covered by the next test.
        if (std::regex_match(s, path)) paths.push_back(s);
        if (std::regex_match(s, frame)) frames.push_back(s);
        if (std::regex_match(s, bare)) bares.push_back(s);
    }
    // An empty list has nothing missing and would pass, so this makes sure the scan really found
    // paths.
    EXPECT_GT(paths.size(), 50u);
    EXPECT_EQ(missing(paths, is_file), "");
    EXPECT_EQ(missing(frames, is_frame), "");
    EXPECT_EQ(missing(bares, [&](const std::string& n) { return files.count(n) != 0; }), "");
}

// Names put together at run time never occur as complete literals, so their number ranges are
// repeated here. When such a range changes in the game, it must change here too.
TEST_F(AssetAuditTest, EveryFormattedNameOfItsTableIsInThePack) {
    const std::string effects = "csb_tandrel/qvk_effect_2021/";
    const std::string bigstone = "csb_tandrel/qvk_ui_spine_symbol/bigstone/node_bigstone";
    std::vector<std::string> paths;
    auto add = [&](const std::vector<std::string>& names) {
        paths.insert(paths.end(), names.begin(), names.end());
    };
    add(expand(effects + "eff_line_%d.csb", 0, 5));
    add(expand(effects + "eff_bomb%d.csb", 0, 5));
    add(expand(bigstone + "%d.csb", 1, 8));
    add(expand("qvk_sound/sound_combo%d.mp3", 1, 5));
    // Written out one by one because the numbers are not continuous: 2 and 8 are left out.
    for (int n : {0, 1, 3, 4, 5, 6, 7, 9})
        for (const char* ext : {".skel", ".atlas"})
            paths.push_back("spine/longmap/map_back" + std::to_string(n) + ext);
    for (int role = 0; role < 3; ++role) {
        paths.push_back(BrimoManager::get_role_spine_binary_file(role));
        paths.push_back(BrimoManager::get_role_spine_atlas_file(role));
    }
    // The levels of the stage model, as many as the list counts.
    g->of_load_stage_model("001");
    // Stops the test here if the list was not created, since the next line goes through the
    // pointer.
    ASSERT_TRUE(g->stage_list);
    add(expand("qvk_guan_qia/ab_%04d.cd", 1, int(g->stage_list->of_count())));
    EXPECT_EQ(missing(paths, is_file), "");

    std::vector<std::string> frames;
    auto add_frames = [&](const std::vector<std::string>& names) {
        frames.insert(frames.end(), names.begin(), names.end());
    };
    add_frames(expand("level_star%d.png", 0, 3));
    add_frames(expand("effect_coin_turn%d.png", 0, 9));
    add_frames(expand("target_collect%d.png", 1, 9));
    // The colour digit is placed in the name before expand runs, leaving one conversion to fill.
    // For colour 3, "movie_f3_0000%d.png" gives movie_f3_00000.png to movie_f3_00007.png; the four
    // zeros are plain text, not padding.
    for (int c = 0; c < 6; ++c) {
        const std::string color = std::to_string(c);
        for (const char* word : {"f", "row", "col", "bomb", "fish", "egg", "luck"})
            frames.push_back(word + color + ".png");
        add_frames({"fish" + color + "_0.png", "fish" + color + "_1.png"});
        add_frames(expand("movie_f" + color + "_0000%d.png", 0, 7));
        add_frames(expand("particle_stone_color" + color + "_%d.png", 1, 5));
        add_frames(expand("stone_color" + color + "_%d.png", 1, 5));
        add_frames({"factory" + color + ".png", "charge" + color + ".png"});
    }
    add_frames({"factory_any.png", "charge_any.png", "map_tile0.png", "map_tile1.png"});
    EXPECT_EQ(missing(frames, is_frame), "");
}

// The two lists are written differently: a sound has its extension but no folder, while a picture
// entry has no extension and stands for two files, the sheet's plist and its png.
TEST_F(AssetAuditTest, ThePreloadListNamesSoundsAndSheetsOfThePack) {
    const plat::Value list(plat::Plist::read_file("config/preload.plist"));
    std::vector<std::string> paths;
    for (const char* key : {"sound", "pic"}) {
        std::string names = list[key].as_string();
        PF::format_string(names);
        for (const std::string& name : PF::spilt(names, "\n")) {
            if (name.empty()) continue;
            if (std::string(key) == "sound")
                paths.push_back("qvk_sound/" + name);
            else
                paths.insert(paths.end(), {name + ".plist", name + ".png"});
        }
    }
    // Guards against a list that could not be read, which would give no paths and so nothing to
    // miss.
    EXPECT_GT(paths.size(), 8u);
    EXPECT_EQ(missing(paths, is_file), "");
}

TEST_F(AssetAuditTest, EveryLayoutFindsWhatItNamesOnceTheSheetsArePreloaded) {
    // Frames, fonts, particles, skeletons and nested layouts; pictures as frames come from
    // the sheets the home page preloads.
    plat::MissRecord::get().clear();
    std::size_t layouts = 0;
    for (const auto& e : fs::recursive_directory_iterator(kRoot + "assets")) {
        if (e.path().extension() != ".csb") continue;
        // The loader gets the path relative to the asset folder, and generic_string gives forward
        // slashes on every platform.
        const std::string file = fs::relative(e.path(), kRoot + "assets").generic_string();
        // A layout can be created and still lack a picture or font, so this check alone is not
        // enough; the misses compared at the end cover those parts.
        EXPECT_TRUE(plat::LayoutLoader::create_node(file)) << file;
        ++layouts;
    }
    EXPECT_GT(layouts, 50u);
    // Puts the misses into one text, so a failure shows them together and not just the first.
    std::string misses;
    for (const auto& m : plat::MissRecord::get().misses())
        misses += "  " + plat::MissRecord::describe(m) + "\n";
    EXPECT_EQ(misses, "");
}

} // namespace
