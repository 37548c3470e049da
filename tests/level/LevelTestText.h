#pragma once

#include "core/PF.h"
#include "platform/runtime/FileUtils.h"

#include <cstdio>
#include <string>
#include <vector>

// Builders of level texts for the level data tests.
namespace leveltext {

// One key record.
inline std::string rec(const std::string& name, const std::string& value) {
    return "[" + name + "]" + value + "[" + name + "]\r\n";
}

// A grid value from its lines, top row first, as level files write them.
inline std::string grid(const std::vector<std::string>& lines) {
    std::string value = "\r\n";
    for (const std::string& line : lines)
        value += line + "\r\n";
    return value;
}

// A grid of rows lines, each the same line.
inline std::string uniform(int rows, const std::string& line) {
    return grid(std::vector<std::string>(static_cast<std::size_t>(rows), line));
}

// A level text with the given header size and colour count and a "screen" section.
inline std::string level(int rows, int cols, int colors, const std::string& screen,
                         const std::string& extra = "") {
    return rec("row_count", std::to_string(rows)) + rec("column_count", std::to_string(cols)) +
           rec("color_count", std::to_string(colors)) + rec("screen", "\r\n" + screen) + extra;
}

// The package's level file of that number.
inline std::string pack_file(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "qvk_guan_qia/ab_%04d.cd", number);
    return name;
}

// The level text that a level file plays: its main part when it also carries a hidden
// under-layer, as the level start reads it.
inline std::string played_text(const std::string& file_text) {
    if (PF::key(file_text, "hide_level_data").size() < 11) return file_text;
    return PF::key(file_text, "main_level_data");
}

// Makes the repository's package assets readable.
inline void use_package_assets() {
    plat::FileUtils::get().add_search_path(std::string(M3_SOURCE_DIR) + "/assets");
}

// The texts of the level pack, from ab_0001.cd to the first number without a file.
inline std::vector<std::string> pack_texts() {
    std::vector<std::string> texts;
    for (int number = 1;; ++number) {
        std::string text = PF::read_asset_string(pack_file(number));
        if (text.empty()) return texts;
        texts.push_back(std::move(text));
    }
}

} // namespace leveltext
