#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat {
class Node;
}
class StageLevelEntry;

// The level authoring operations: the encoder that writes a level text in its stored form,
// the batch converter and the reorder tool over the levels of the main set, the feature
// report of every level and the big home map test. Nothing here holds scene state; the
// authoring members of the home layer and the level_author command line call it.
class LevelAuthoring {
public:
    // Files an operation wrote into the writable directory, and those it could not write
    // (names relative to the directory).
    struct Writes {
        std::vector<std::string> written;
        std::vector<std::string> failed;
        bool is_ok() const { return failed.empty(); }
    };

    // ===== Level text encoder (LevelAuthoringEncode.cpp) =====

    // The stored form of a normalised level text: records holding their default value go,
    // lines are normalised, and random "TINSERT_" filler lines go in front of chosen tags.
    // Every reader of the level text reads the result as it read the input.
    static void of_create_new_screen_data_encode_level(std::string& text);
    // With one chance in two, one or two filler lines in front of the tag's first occurrence.
    static void of_create_new_screen_data_encode_level_addline(std::string& text,
                                                               const std::string& tag);

    // ===== Batch converter and reorder tool (LevelAuthoringConvert.cpp) =====

    // Writes every level of the main set, wrapped with its file name and its hidden
    // under-layer and encoded, as "level/guanqia_001_NNNN.level".
    static Writes of_convert_all_levels();
    // Writes every level of the main set unchanged under a new number in
    // "level_new_order/", the levels from index 120 on shuffled within windows of 20 (of 50
    // from index 1000), and the table of new and old numbers.
    static Writes of_save_new_level_order();
    // The new 0-based index of each old index, for a set of count levels.
    static std::vector<int> of_new_level_order(int count);

    // ===== Feature report (LevelAuthoringReport.cpp) =====

    // Starts every level of the main set as play does and writes one line per level: its
    // file, budget, shown goals and the board and refill features it uses. The player's
    // saved state that a level start rewrites is put back afterwards.
    static Writes of_save_level_feature_report();
    // Appends "," + item + "," unless the list holds it already or the item is empty.
    static void of_get_data_add_string(std::string& list, const std::string& item);

    // ===== Home map test (LevelAuthoringHomeMap.cpp) =====

    // Lays the big garden map over the parent: its layout at z-order 900, the scroll view
    // as large as the screen, its inner area tiled with 9 x 9 background pictures. A missing
    // layout adds nothing.
    static void of_test_big_home_map(plat::Node* parent);

    // ===== Reading and writing (LevelAuthoringFiles.cpp) =====

    // Inputs larger than this are not read: a damaged or foreign file must not exhaust memory.
    static constexpr std::size_t kMaxInputBytes = 16 * 1024 * 1024;
    // The whole asset or file at the path; "" when it is missing, unreadable or too large.
    static std::string of_read_bounded(const std::string& path);

    // Writes the text under the name in the writable directory, creating its sub-folder
    // ("level/", "level_new_order/") first, and records whether it is now in place.
    static void of_write_file(Writes& writes, const std::string& name, const std::string& text);

    static constexpr const char* kLevelOrderTable = "_qqq_vvv_kkk_ccc_ddd_0675";
    static constexpr const char* kFeatureReport = "_qqq_vvv_kkk_ccc_ddd_0674";

private:
    // The levels of the main set "001", loaded afresh.
    static const std::vector<StageLevelEntry>& of_main_levels();
};
