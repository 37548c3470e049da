/*
 * Checks how the host's command line becomes options and how those options become the script text
 * to run. parse gives either the options or an error message, and script_text then joins the
 * script file with the -e lines. Reading the file is left to script_text, so a wrong script path
 * passes parse and shows up only there.
 */
#include "host/HostOptions.h"
#include "platform/testkit/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using host::HostOptions;

TEST(HostOptions, DefaultsWithoutArguments) {
    std::string error;
    const auto o = HostOptions::parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->asset_roots.empty());
    EXPECT_EQ(o->writable_dir, "");
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 1920);
    EXPECT_FALSE(o->epoch);
    EXPECT_EQ(o->script_path, "");
    EXPECT_FALSE(o->help);
    EXPECT_FALSE(o->demo);
    EXPECT_TRUE(HostOptions::parse({"--demo"}, error)->demo);
}

TEST(HostOptions, ReadsEveryOption) {
    std::string error;
    // Repeated --assets and -e options add up in the order given instead of replacing each other.
    const auto o = HostOptions::parse({"--assets", "a", "--assets", "b", "--writable", "/tmp/w",
                                       "--size", "240x320", "--epoch", "1234.5", "--seed", "7",
                                       "--script", "s.script", "-e", "step", "-e", "dump"},
                                      error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->asset_roots, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o->writable_dir, "/tmp/w");
    EXPECT_EQ(o->width, 240);
    EXPECT_EQ(o->height, 320);
    EXPECT_EQ(o->epoch, 1234.5);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->script_path, "s.script");
    EXPECT_EQ(o->lines, (std::vector<std::string>{"step", "dump"}));
    EXPECT_TRUE(HostOptions::parse({"--help"}, error)->help);
    // The latest epoch itself is still accepted; the limit is inclusive.
    EXPECT_EQ(HostOptions::parse({"--epoch", "253402300799"}, error)->epoch,
              HostOptions::kLatestEpoch);
}

// Covers unknown options, missing or empty values, and numbers that are malformed or out of range.
// "0x10" is refused as a width of 0 by a height of 10.
TEST(HostOptions, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"--assets"},
        {"--size", "100"},
        {"--size", "0x10"},
        {"--size", "ax1"},
        {"--epoch", "-1"},
        {"--seed", "-3"},
        {"--seed", "x"},
        {"--writable", ""},
        {"--script", ""},
        {"--epoch", "1e"},
        // A clock at infinity or beyond any date would make whole seconds meaningless.
        {"--epoch", "inf"},
        {"--epoch", "nan"},
        {"--epoch", "1e300"}};
    for (const auto& args : bad) {
        // Fresh for each case, so a message left by an earlier one cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(HostOptions::parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(HostOptions, ScriptLinesKeepTheirNumbers) {
    plat::testkit::TempDir dir;
    std::string error;
    // Takes the arguments by value, as the -e lines are appended to the copy.
    const auto with_lines = [&](std::vector<std::string> args) {
        for (const char* line : {"-e", "step", "-e", "dump"})
            args.push_back(line);
        return HostOptions::parse(args, error)->script_text();
    };
    EXPECT_EQ(with_lines({}), "step\ndump\n");
    // With or without a final line break the file gives the same text; otherwise "b" and "step"
    // would run together as one line. The -e lines come last, so the file's own lines keep their
    // numbers.
    for (const char* file : {"a\nb", "a\nb\n"}) {
        std::ofstream(dir.path() + "s.script") << file;
        EXPECT_EQ(with_lines({"--script", dir.path() + "s.script"}), "a\nb\nstep\ndump\n");
    }
    // With neither a file nor -e lines a short default script runs.
    EXPECT_EQ(HostOptions::parse({}, error)->script_text(), "advance 3\ndump\n");
}

TEST(HostOptions, AScriptThatCannotBeReadGivesNone) {
    plat::testkit::TempDir dir;
    // A directory and a missing file both give no text, which differs from an empty script.
    for (const std::string& path : {dir.path(), dir.path() + "missing.script"}) {
        std::string error;
        EXPECT_FALSE(HostOptions::parse({"--script", path}, error)->script_text()) << path;
    }
}

} // namespace
