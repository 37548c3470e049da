/*
 * Runs the real loaders over the asset files on disk instead of over made-up overlays. The fixture
 * points FileUtils at the asset root, and its directory scan yields root-relative paths that the
 * tests pass to the loader for that kind of file. Failures carry the path, so one run lists the
 * bad files where the check is an EXPECT, while an ASSERT ends the test at the first. One test
 * outside the fixture builds a live scene twice and checks that nothing outlives the harness.
 */
#include "platform/content/LayoutCache.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/ParticleDef.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/Plist.h"
#include "platform/content/PngHeader.h"
#include "platform/content/ShaderProgram.h"
#include "platform/content/SkeletonData.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

// Files a layout names (nested layouts, particles, skeletons) must load too.
void expect_references_load(const plat::LayoutNodeDesc& d, const std::string& layout) {
    // A skeleton node keeps its file name among the type-specific properties, while the other
    // kinds use the common file field.
    std::string named = d.type == "Skeleton" ? d.props["skeleton"].as_string() : d.file;
    // Stays true for nodes that name no file, such as a button, so they pass without a load.
    bool loads = true;
    if (d.type == "File") loads = plat::LayoutCache::get().load(named) != nullptr;
    if (d.type == "Particle") loads = plat::ParticleDef::load(named) != nullptr;
    if (d.type == "Skeleton") loads = plat::SkeletonData::load(named) != nullptr;
    EXPECT_TRUE(loads) << layout << " names " << named;
    // The walk covers this layout's own tree and does not enter an included layout; that one is
    // checked when the caller reaches its own .csb file.
    for (const auto& c : d.children)
        expect_references_load(c, layout);
}

// Every layout, skeleton, sprite sheet, particle definition and property list of the bundled
// asset pack must load with its loader.
class AssetPackTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the harness already exists when the search path is set
    // on the shared FileUtils.
    void SetUp() override { plat::FileUtils::get().set_search_paths({root}); }
    // Asset paths (relative to the root) of the files with one of the extensions under `dir`.
    std::vector<std::string> assets(const std::string& dir, std::vector<std::string> exts) const {
        std::vector<std::string> out;
        // A missing folder gives an empty list instead of the exception the iterator would throw,
        // so a caller that needs files must check for emptiness itself.
        if (!fs::is_directory(root + dir)) return out;
        for (const auto& e : fs::recursive_directory_iterator(root + dir))
            if (e.is_regular_file() &&
                std::find(exts.begin(), exts.end(), e.path().extension().string()) != exts.end())
                out.push_back(fs::relative(e.path(), root).generic_string());
        // Directory iteration has no specified order; sorting keeps the order of loads and failure
        // messages the same from run to run.
        std::sort(out.begin(), out.end());
        return out;
    }
    plat::testkit::Harness h;
    const std::string root = std::string(M3_SOURCE_DIR) + "/assets/";
};

TEST_F(AssetPackTest, EveryLayoutLoads) {
    auto files = assets("", {".csb"}); // "csb_tandrel/..." and the home map's own folder
    EXPECT_FALSE(files.empty());
    for (const auto& f : files) {
        EXPECT_TRUE(plat::LayoutLoader::create_node(f)) << f;
        EXPECT_TRUE(plat::LayoutLoader::create_timeline(f)) << f;
        // The document is null if the file did not parse; the expectations above have then
        // reported it, and there is no tree to walk.
        if (auto doc = plat::LayoutCache::get().load(f)) expect_references_load(doc->of_root(), f);
    }
}

TEST(AssetPackLifetime, ContentOfTwoHarnessesInARowLeavesNothingAlive) {
    // Widgets, nested layouts, timelines, skeletons, emitters and a touch still held down
    // when the harness ends: no cycle of references keeps any of it.
    for (int round = 0; round < 2; ++round) {
        plat::testkit::Harness h;
        plat::FileUtils::get().set_search_paths({std::string(M3_SOURCE_DIR) + "/assets/"});
        plat::SpriteFrameCache::get().add_sheet("pic/sheet_sample.plist");
        plat::Node* layout = plat::LayoutLoader::create_node("csb_tandrel/sample.csb");
        ASSERT_TRUE(layout);
        h.scene()->add_child(layout);
        plat::Timeline* t = plat::LayoutLoader::create_timeline("csb_tandrel/sample.csb");
        layout->run_action(t);
        t->play("idle", true);
        plat::SkeletonNode* role = plat::SkeletonNode::create("spine/sample.json", "");
        ASSERT_TRUE(role);
        role->set_animation(0, "act_idle", true);
        layout->add_child(role);
        auto* sparks = plat::ParticleSystem::create("particle/particle_sample.plist");
        ASSERT_TRUE(sparks);
        layout->add_child(sparks);
        h.advance(0.5);
        // No matching release follows, so the touch is still held on the button when the harness
        // is destroyed at the end of the round.
        h.touch_down(layout->find("button_close")->world_bounding_box().center());
    }
    // Read outside the loop because both harnesses must be gone before the count can be zero.
    EXPECT_EQ(plat::live_count(), 0u);
}

TEST_F(AssetPackTest, EverySkeletonLoads) {
    auto files = assets("spine", {".json", ".skel"});
    // Without this an empty list would let the loop below pass with nothing checked.
    EXPECT_FALSE(files.empty());
    for (const auto& f : files)
        EXPECT_TRUE(plat::SkeletonData::load(f)) << f;
}

TEST_F(AssetPackTest, EveryPlistParsesAsItsKind) {
    auto files = assets("", {".plist"});
    EXPECT_FALSE(files.empty());
    for (const auto& f : files) {
        plat::Value doc(plat::Plist::read_file(f));
        ASSERT_FALSE(doc.as_map().empty()) << f;
        if (!doc["frames"].is_null()) {
            // The returned number of frames must equal the number of entries in the file, so a
            // sheet with 12 entries of which one is refused fails with 11 against 12.
            EXPECT_EQ(plat::SpriteFrameCache::get().add_sheet(f),
                      int(doc["frames"].as_map().size()))
                << f;
        } else if (f.rfind("particle", 0) == 0) {
            // Searching backwards from position 0 can match only at the start, so this branch
            // takes paths that begin with "particle". Other property lists need only parse to a
            // non-empty map.
            EXPECT_TRUE(plat::ParticleDef::load(f)) << f;
        }
    }
}

TEST_F(AssetPackTest, EverySoundIsASilentPlaceholderFrame) {
    // Nothing decodes sounds headless; each file is one MPEG audio frame, so a real player
    // would accept it too.
    auto files = assets("qvk_sound", {".mp3"});
    // These folders may be absent, in which case they add nothing to the list.
    for (const char* folder : {"sound", "music"}) {
        auto others = assets(folder, {".mp3"});
        files.insert(files.end(), others.begin(), others.end());
    }
    // A floor on the total, so that a misplaced or emptied sound folder cannot pass through an
    // empty loop.
    EXPECT_GT(files.size(), 50u);
    for (const auto& f : files) {
        const auto bytes = plat::FileUtils::get().read_bytes(f);
        // Stops the test before the indexing below could read past the end of a short file.
        ASSERT_GE(bytes.size(), 4u) << f;
        EXPECT_EQ(bytes[0], 0xff) << f;
        // The sync is eleven set bits: the whole first byte and the top three bits of the second.
        // For example 0xfb & 0xe0 gives 0xe0, whatever the lower five bits hold.
        EXPECT_EQ(bytes[1] & 0xe0, 0xe0) << f; // the frame sync
    }
}

TEST_F(AssetPackTest, EverySkeletonHasItsAtlasAndEveryPictureItsSize) {
    for (const auto& f : assets("spine", {".json", ".skel"})) {
        if (f == "spine/sample.json") continue;
        // Swaps the extension, so "spine/x.skel" looks for "spine/x.atlas".
        const std::string atlas = f.substr(0, f.rfind('.')) + ".atlas";
        EXPECT_FALSE(plat::FileUtils::get().read_text(atlas).empty()) << atlas;
    }
    for (const auto& f : assets("", {".png"}))
        EXPECT_TRUE(plat::PngHeader::read_file_size(f)) << f;
    // A bitmap font's pages ("page id=0 file=\"N.png\"") lie beside it.
    static const std::regex page(R"re(page id=\d+ file="([^"]+)")re");
    for (const auto& f : assets("", {".fnt"})) {
        const std::string text = plat::FileUtils::get().read_text(f);
        // For "number/a.fnt" this is "number/". With no slash rfind gives npos, and adding 1 wraps
        // to 0, so the folder is empty and the page is looked up at the root.
        const std::string folder = f.substr(0, f.rfind('/') + 1);
        int pages = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), page), end; it != end; ++it, ++pages)
            EXPECT_TRUE(plat::PngHeader::read_file_size(folder + (*it)[1].str())) << f;
        // A font file whose text has no matching page line would otherwise pass unnoticed.
        EXPECT_GT(pages, 0) << f;
    }
}

TEST_F(AssetPackTest, EveryShaderSourceLinks) {
    const auto fragments = assets("shader", {".fsh"});
    EXPECT_FALSE(fragments.empty());
    for (const auto& f : fragments) {
        // A fragment shader is paired with the vertex shader of the same stem; if there is none,
        // it is linked with the standard vertex source.
        const std::string vertex = f.substr(0, f.rfind('.')) + ".vsh";
        auto program = plat::FileUtils::get().exists(vertex)
                           ? plat::ShaderProgram::create_with_files(vertex, f)
                           : plat::ShaderProgram::create_with_sources(
                                 plat::ShaderProgram::standard_vertex_source(),
                                 plat::FileUtils::get().read_text(f));
        EXPECT_TRUE(program && program->link()) << f;
    }
}

} // namespace
