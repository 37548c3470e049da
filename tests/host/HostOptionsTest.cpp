#include "host/HostOptions.h"

#include <gtest/gtest.h>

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
}

TEST(HostOptions, ReadsEveryOption) {
    std::string error;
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
}

TEST(HostOptions, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},   {"--assets"},      {"--size", "100"}, {"--size", "0x10"},
        {"--size", "ax1"},  {"--epoch", "-1"}, {"--seed", "-3"},  {"--seed", "x"},
        {"--writable", ""}, {"--script", ""},  {"--epoch", "1e"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(HostOptions::parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

} // namespace
