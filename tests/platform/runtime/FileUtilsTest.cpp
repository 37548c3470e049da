/*
 * Drives the shared plat::FileUtils object through search roots, in-memory overlays and the
 * writable directory, with real files in two temporary directories. Each test sets the state it
 * needs, and the fixture resets the object afterwards.
 */
#include "platform/runtime/FileUtils.h"
#include "platform/testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // The object outlives the test, so paths and overlays left in it would reach the next one.
    void TearDown() override { files.reset(); }
    plat::FileUtils& files = plat::FileUtils::get();
    plat::testkit::TempDir first, second;
};

TEST_F(FileUtilsTest, RootsAreSearchedInOrder) {
    std::ofstream(second.path() + "a.txt") << "second";
    std::filesystem::create_directories(first.path() + "config");
    std::ofstream(first.path() + "config/a.txt") << "first";
    files.set_search_paths({first.path(), second.path()});
    EXPECT_EQ(files.read_text("a.txt"), "second");
    EXPECT_EQ(files.read_text("config/a.txt"), "first");
    EXPECT_EQ(files.full_path("a.txt"), second.path() + "a.txt");
    EXPECT_TRUE(files.exists("config/a.txt"));
    // A directory does not count as existing, only a file does.
    EXPECT_FALSE(files.exists("config"));
    EXPECT_EQ(files.read_text(second.path() + "a.txt"), "second");
}

TEST_F(FileUtilsTest, OverlayComesFirstAndReadsAsBytes) {
    // The explicit length keeps the trailing zero byte; built from the literal alone, the string
    // would end after 4.
    files.set_overlay("x.bin", std::string("\x89PNG\0", 5));
    EXPECT_EQ(files.read_bytes("x.bin").size(), 5u);
    EXPECT_EQ(files.full_path("x.bin"), "mem://x.bin");
    files.remove_overlay("x.bin");
    EXPECT_FALSE(files.exists("x.bin"));
    EXPECT_EQ(files.full_path("mem://x.bin"), "");
    EXPECT_EQ(files.read_text(""), "");
}

TEST_F(FileUtilsTest, WritableDirectoryEndsWithSlash) {
    files.set_writable_dir("/tmp/abc");
    EXPECT_EQ(files.writable_dir(), "/tmp/abc/");
    files.set_writable_dir("/tmp/abc/");
    EXPECT_EQ(files.writable_dir(), "/tmp/abc/");
}

} // namespace
