/*
 * Tests the content data classes without a scene or harness: PNG headers, the texture and sprite
 * frame caches, and shader programs. Input files are overlays, texts registered under a path in
 * the shared FileUtils, which the loaders then read as if they were files. Sheets fetch their
 * picture through the texture side, so a test registers both before adding the sheet. The caches
 * are singletons, and the fixture empties them after each test.
 */
#include "platform/content/PngHeader.h"
#include "platform/content/ShaderProgram.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/content/TextureCache.h"
#include "platform/runtime/FileUtils.h"
#include "platform/testkit/Png.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

class ContentDataTest : public ::testing::Test {
protected:
    // No harness does the cleaning here. Cached frames, textures and overlays would otherwise stay
    // for the next test, where a path such as "pic/s.plist" is used again with other content.
    void TearDown() override {
        SpriteFrameCache::get().reset();
        TextureCache::get().reset();
        FileUtils::get().reset();
    }
    FileUtils& files = FileUtils::get();
};

TEST_F(ContentDataTest, PngSizeComesFromTheHeaderInFilesAndInMemory) {
    files.set_overlay("pic/a.png", testkit::png_bytes(300, 20));
    EXPECT_EQ(PngHeader::read_file_size("pic/a.png"), (PixelSize{300, 20}));
    std::string h = testkit::png_bytes(7, 9);
    std::vector<std::uint8_t> bytes(h.begin(), h.end());
    EXPECT_EQ(PngHeader::read_size(bytes), (PixelSize{7, 9}));
    // The key is just a name for the cache; the picture comes from the bytes, not from a file.
    auto tex = TextureCache::get().add_image_data("decoded:a", bytes);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->pixels_wide(), 7);
    EXPECT_EQ(tex->pixels_high(), 9);
}

TEST_F(ContentDataTest, BadHeadersGiveNoSize) {
    std::string good = testkit::png_bytes(4, 4);
    // A size needs 24 bytes: 8 of signature, 4 of chunk length, 4 of chunk type, then 4 each of
    // width and height. So 23 bytes are one short. The others break one thing each: the signature,
    // a zero width, a height above the format's limit of 0x7fffffff, and a first chunk that is not
    // IHDR.
    std::string cases[] = {"",
                           good.substr(0, 23),
                           "GIF89a" + good.substr(6),
                           testkit::png_bytes(0, 4),
                           testkit::png_bytes(4, 0x80000000u),
                           good.substr(0, 12) + "IDAT" + good.substr(16)};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(c.begin(), c.end());
        EXPECT_FALSE(PngHeader::read_size(bytes)) << c.size();
    }
    EXPECT_FALSE(PngHeader::read_file_size("pic/missing.png"));
    // A null pointer gives no size even when the length claims enough bytes.
    EXPECT_FALSE(PngHeader::read_size(nullptr, 30));
}

TEST_F(ContentDataTest, TextureCacheKeepsTexturesWhileUsed) {
    files.set_overlay("pic/a.png", testkit::png_bytes(2, 2));
    files.set_overlay("pic/b.png", testkit::png_bytes(3, 3));
    files.set_overlay("pic/not.png", "plain text");
    auto a = TextureCache::get().add_image("pic/a.png");
    EXPECT_EQ(TextureCache::get().add_image("pic/a.png"), a);
    // The returned texture is dropped at the end of this statement, so from here on the cache
    // alone holds it.
    EXPECT_TRUE(TextureCache::get().add_image("pic/b.png"));
    EXPECT_FALSE(TextureCache::get().add_image("pic/not.png"));
    EXPECT_FALSE(TextureCache::get().add_image("pic/missing.png"));
    // The two failed loads left no entry behind.
    EXPECT_EQ(TextureCache::get().count(), 2u);
    // Drops b.png, which nobody else holds, and keeps a.png because the local variable still
    // refers to it; the count goes from 2 to 1.
    TextureCache::get().remove_unused();
    EXPECT_EQ(TextureCache::get().count(), 1u);
    EXPECT_EQ(TextureCache::get().find("pic/a.png"), a);
}

TEST_F(ContentDataTest, SpriteFramesComeFromASheet) {
    files.set_overlay("pic/s.png", testkit::png_bytes(64, 32));
    // The picture is 64 wide. The frame r.png ends at 32 + 30 = 62 and fits, but outside.png would
    // end at 60 + 10 = 70 and is left out, so the sheet adds 2 frames.
    files.set_overlay("pic/s.plist", R"(<plist><dict><key>frames</key><dict>
      <key>a.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>32</integer><key>height</key><integer>32</integer></dict>
      <key>r.png</key><dict><key>x</key><integer>32</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>30</integer><key>height</key><integer>10</integer>
        <key>rotated</key><true/></dict>
      <key>outside.png</key><dict><key>x</key><integer>60</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>10</integer><key>height</key><integer>10</integer></dict>
    </dict></dict></plist>)");
    auto& cache = SpriteFrameCache::get();
    EXPECT_EQ(cache.add_sheet("pic/s.plist"), 2);
    ASSERT_TRUE(cache.has("a.png"));
    EXPECT_FALSE(cache.has("outside.png"));
    auto r = cache.find("r.png");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->is_rotated());
    // The size is the one in the sheet, with width and height not swapped for a rotated frame.
    EXPECT_FLOAT_EQ(r->width(), 30);
    EXPECT_FLOAT_EQ(r->height(), 10);
    // The sheet does not name its picture; it is found beside the sheet under the same stem.
    EXPECT_EQ(r->of_texture()->of_key(), "pic/s.png");
    EXPECT_FALSE(cache.find("nothing.png"));
}

TEST_F(ContentDataTest, SheetWithoutTextureAddsNothing) {
    files.set_overlay("pic/s.plist", R"(<plist><dict><key>frames</key><dict>
      <key>a.png</key><dict><key>width</key><integer>1</integer><key>height</key><integer>1</integer></dict>
    </dict></dict></plist>)");
    // No overlay exists for "pic/s.png", so even a well-formed frame entry is not added.
    EXPECT_EQ(SpriteFrameCache::get().add_sheet("pic/s.plist"), 0);
    EXPECT_EQ(SpriteFrameCache::get().add_sheet("pic/none.plist"), 0);
    EXPECT_EQ(SpriteFrameCache::get().count(), 0u);
}

TEST_F(ContentDataTest, ShaderLinksOnlyWithBothSources) {
    files.set_overlay("shader/gray.vsh", "void main() {}");
    files.set_overlay("shader/gray.fsh", "void main() {}");
    files.set_overlay("shader/empty.fsh", "");
    auto good = ShaderProgram::create_with_files("shader/gray.vsh", "shader/gray.fsh");
    good->bind_attribute(ShaderProgram::kAttributePosition, 0);
    good->bind_attribute(ShaderProgram::kAttributeColor, 1);
    EXPECT_TRUE(good->link());
    EXPECT_EQ(good->of_attribute(ShaderProgram::kAttributeColor), 1);
    // A name that was not bound reads as -1, which cannot be mistaken for a bound index such as 0.
    EXPECT_EQ(good->of_attribute("unbound"), -1);
    good->set_uniform("resolution", {200, 200});
    EXPECT_EQ(good->of_uniform("resolution"), (std::vector<float>{200, 200}));
    EXPECT_TRUE(good->of_uniform("none").empty());
    EXPECT_FALSE(ShaderProgram::create_with_files("shader/gray.vsh", "shader/missing.fsh")->link());
    // An empty source counts as absent, so the file's existence alone is not enough to link.
    EXPECT_FALSE(ShaderProgram::create_with_files("shader/gray.vsh", "shader/empty.fsh")->link());
    // Linking does not judge the shader text: the single letter "x" passes as a fragment source.
    EXPECT_TRUE(
        ShaderProgram::create_with_sources(ShaderProgram::standard_vertex_source(), "x")->link());
}

} // namespace
