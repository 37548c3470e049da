/*
 * Turns the main set into files in two ways: one pass wraps, normalises and encodes each level
 * text, the other copies the texts under shuffled numbers and adds a table. Both take their
 * entries from of_main_levels, read through of_read_bounded and write through of_write_file. An
 * input that cannot be read therefore counts as empty text, and a failed write is recorded while
 * the loop goes on.
 */
#include "level/LevelAuthoring.h"

#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/StageLevelList.h"

#include <algorithm>
#include <cstdio>

namespace {

const std::string kSeparator = "\n\n\n";
// A hidden under-layer of this many characters or fewer is no level.
constexpr std::size_t kMaxEmptyHidden = 10;
// Levels before this index keep their numbers; later ones move within windows.
constexpr int kFixedLevels = 120;
constexpr int kSmallWindowEnd = 1000;
constexpr int kSmallWindow = 20;
constexpr int kLargeWindow = 50;

// The closing tag equals the opening one: record("a", "1") gives "[a]1[a]", the form the encoder
// searches for.
std::string record(const std::string& name, const std::string& value) {
    return "[" + name + "]" + value + "[" + name + "]";
}

// The level text with its file name and, when it has one, its hidden under-layer.
std::string wrapped_level(const std::string& file, const std::string& text,
                          const std::string& hidden) {
    std::string level = record("ori_file_name", file) + kSeparator + text + kSeparator;
    if (hidden.size() <= kMaxEmptyHidden) return level;
    return record("main_level_data", kSeparator + level + kSeparator) + kSeparator +
           record("hide_level_data", kSeparator + hidden + kSeparator) + kSeparator;
}

// Index 0 gives "0001". Four digits are a minimum, so index 9999 gives "10000".
std::string number_form(int index) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", index + 1);
    return number;
}

// The file of level index i of the main set in a sub-folder of the writable directory.
std::string level_file_name(const std::string& folder, int index) {
    return folder + "/guanqia_001_" + number_form(index) + ".level";
}

} // namespace

const std::vector<StageLevelEntry>& LevelAuthoring::of_main_levels() {
    g->of_load_stage_model("001");
    return g->stage_list->entries;
}

LevelAuthoring::Writes LevelAuthoring::of_convert_all_levels() {
    Writes writes;
    const std::vector<StageLevelEntry>& levels = of_main_levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string& file = levels[i].level_file;
        std::string text =
            wrapped_level(file, of_read_bounded(file), of_read_bounded(file + ".hide"));
        // The encoder finds records by exact text, so the lines must be normalised before it runs;
        // the second pass covers the lines it inserts.
        PF::format_string(text);
        of_create_new_screen_data_encode_level(text);
        PF::format_string(text);
        of_write_file(writes, level_file_name("level", static_cast<int>(i)), text);
    }
    return writes;
}

std::vector<int> LevelAuthoring::of_new_level_order(int count) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    // The inner loop advances a, so each window starts where the last one ended. With 130 levels
    // the only window is 120 to 129; with 120 or fewer the order stays as it is.
    for (int a = kFixedLevels; a < count;) {
        const int width = a < kSmallWindowEnd ? kSmallWindow : kLargeWindow;
        std::vector<int> window(order.begin() + a, order.begin() + std::min(a + width, count));
        while (!window.empty()) {
            // Drawing without putting back keeps the order a permutation, so no two levels get the
            // same file name.
            const int p = RandomSource::next_below(static_cast<int>(window.size()));
            order[a++] = window[p];
            window.erase(window.begin() + p);
        }
    }
    return order;
}

LevelAuthoring::Writes LevelAuthoring::of_save_new_level_order() {
    Writes writes;
    const std::vector<StageLevelEntry>& levels = of_main_levels();
    const std::vector<int> order = of_new_level_order(static_cast<int>(levels.size()));
    std::string table = "new\told\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // order[i] is the new index of old index i: if order[125] is 131, the level goes to number
        // 0132 and the table row reads 0132, 0126.
        of_write_file(writes, level_file_name("level_new_order", order[i]),
                      of_read_bounded(levels[i].level_file));
        table += number_form(order[i]) + "\t" + number_form(static_cast<int>(i)) + "\n";
    }
    of_write_file(writes, kLevelOrderTable, table);
    return writes;
}
