/*
 * Checks how layout text becomes a document of node descriptions plus a timeline, before any node
 * is built. Parsing either yields a whole document or null, and out-of-range values are corrected
 * on the way in. The cache sits on top: it reads a path through FileUtils, parses it and hands out
 * the same document again.
 */
#include "platform/content/LayoutCache.h"
#include "platform/runtime/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using plat::LayoutDocument;

TEST(LayoutDocumentTest, ReadsNodesAndTimeline) {
    auto doc = LayoutDocument::parse(R"({
      "root": {"type": "Layer", "name": "root", "size": [100, 50], "children": [
        {"type": "Button", "name": "button_ok", "tag": 3, "position": [10, 20], "anchor": [0.5, 1],
         "scale": [2, 3], "rotation": 90, "visible": false, "opacity": 999, "color": [1, 2, 300],
         "z": -2, "touch": true, "normal": "a.png"},
        {"name": "plain", "scale": 0.5}
      ]},
      "timeline": {"fps": 30, "frames": 90, "ranges": {"enter": [0, 30], "bad": [50, 10]}}
    })");
    ASSERT_TRUE(doc);
    const auto& root = doc->of_root();
    EXPECT_EQ(root.type, "Layer");
    EXPECT_FLOAT_EQ(root.width, 100);
    ASSERT_EQ(root.children.size(), 2u);
    const auto& b = root.children[0];
    EXPECT_EQ(b.type, "Button");
    EXPECT_EQ(b.tag, 3);
    EXPECT_FLOAT_EQ(b.anchor_y, 1);
    EXPECT_FLOAT_EQ(b.scale_y, 3);
    EXPECT_FALSE(b.visible);
    // 999 is clamped to 255, as is the blue channel given as 300.
    EXPECT_EQ(b.opacity, 255);
    EXPECT_EQ(b.blue, 255);
    EXPECT_EQ(b.green, 2);
    EXPECT_EQ(b.z, -2);
    EXPECT_EQ(b.touch, true);
    EXPECT_FALSE(root.children[1].touch);
    EXPECT_EQ(b.props["normal"].as_string(), "a.png");
    // Keys that have a field of their own, like the name, are not repeated among the properties.
    EXPECT_TRUE(b.props["name"].is_null());
    EXPECT_EQ(root.children[1].type, "Node");
    EXPECT_FLOAT_EQ(root.children[1].scale_x, 0.5f);
    const auto& t = doc->of_timeline();
    EXPECT_FLOAT_EQ(t.fps, 30);
    EXPECT_EQ(t.frames, 90);
    EXPECT_EQ(t.ranges.at("enter"), (std::pair<int, int>{0, 30}));
    // The range [50, 10] ends before it starts, so its end is raised to the start.
    EXPECT_EQ(t.ranges.at("bad"), (std::pair<int, int>{50, 50}));
}

TEST(LayoutDocumentTest, NoLayoutInTheText) {
    // The brackets balance and the text is valid JSON, so it is the depth of 60 nested child lists
    // that has it refused.
    std::string deep = "{\"root\":";
    for (int i = 0; i < 60; ++i)
        deep += "{\"children\":[";
    deep += "{}";
    for (int i = 0; i < 60; ++i)
        deep += "]}";
    deep += "}";
    const std::string cases[] = {"", "{", "[]", "{\"root\": 3}", "{\"root\": {}} trailing", deep};
    for (const auto& c : cases)
        EXPECT_FALSE(LayoutDocument::parse(c)) << c.substr(0, 30);
}

TEST(LayoutDocumentTest, CacheParsesOncePerPath) {
    auto& files = plat::FileUtils::get();
    files.set_overlay("csb/a.csb", R"({"root": {"name": "a"}})");
    files.set_overlay("csb/bad.csb", "{");
    auto& cache = plat::LayoutCache::get();
    auto a = cache.load("csb/a.csb");
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.load("csb/a.csb"), a);
    EXPECT_FALSE(cache.load("csb/bad.csb"));
    EXPECT_FALSE(cache.load("csb/missing.csb"));
    // The malformed and the missing file left no entry, so a later load of them is not answered
    // from the cache.
    EXPECT_EQ(cache.count(), 1u);
    // There is no fixture here, so the shared cache and overlays are cleared by hand for the tests
    // that follow.
    cache.reset();
    files.reset();
}

} // namespace
