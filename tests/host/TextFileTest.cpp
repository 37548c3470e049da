/*
 * Checks that TextFile::read returns a file's bytes unchanged, and that an empty file gives empty
 * text while an unreadable path gives no value.
 */
#include "host/TextFile.h"
#include "platform/testkit/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using host::TextFile;
using namespace std::string_literals;

TEST(TextFile, ReadsEveryByte) {
    plat::testkit::TempDir dir;
    // The s suffix keeps the bytes after the NUL.
    const std::string bytes = "a\0b\r\n\xFF"s + std::string(40000, 'z');
    std::ofstream(dir.path() + "f", std::ios::binary) << bytes;
    EXPECT_EQ(TextFile::read(dir.path() + "f"), bytes);
    std::ofstream(dir.path() + "empty");
    EXPECT_EQ(TextFile::read(dir.path() + "empty"), "");
}

TEST(TextFile, WhatCannotBeReadGivesNone) {
    plat::testkit::TempDir dir;
    // This file must exist: a path "f\0" cut at its NUL would then open it and wrongly succeed.
    std::ofstream(dir.path() + "f") << "x";
    // A directory opens like a file and fails only when read.
    for (const std::string& path : {dir.path(), dir.path() + "missing", dir.path() + "f\0"s})
        EXPECT_FALSE(TextFile::read(path)) << path;
}

} // namespace
