/*
 * Builds a mode's level entries from stage model text and keeps the player's progress on them in a
 * comma-separated text file. of_init has to run before of_load, because loading only overlays
 * entries that already exist and drops lines for other numbers. After the overlay, best scores
 * decide which further levels are opened. The query methods scan the same entries from the end,
 * and of_open_level changes one entry and then rewrites the whole file.
 */
#include "level/StageLevelList.h"

#include "core/PF.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kProgressFilePrefix = "_qqq_vvv_kkk_ccc_ddd_0683";
// A progress file this short or shorter counts as absent.
constexpr std::size_t kShortProgressFile = 9;
// A line with fewer pieces is ignored whole; pieces beyond the sixth are not read.
constexpr std::size_t kProgressFields = 6;

// Pads the number to at least four digits: 7 gives "qvk_guan_qia/ab_0007.cd", while 12345 keeps
// all five digits.
std::string level_file_of(std::int64_t number) {
    char path[64];
    std::snprintf(path, sizeof path, "qvk_guan_qia/ab_%04lld.cd", static_cast<long long>(number));
    return path;
}

const char* bool_text(bool value) {
    return value ? "true" : "false";
}

std::string progress_line(const StageLevelEntry& entry) {
    return PF::tostring(entry.number) + "," + bool_text(entry.opened) + "," +
           PF::tostring(entry.stars) + "," + PF::tostring(entry.best_score) + "," +
           PF::tostring(entry.extra) + "," + bool_text(entry.flag);
}

} // namespace

StageLevelList::StageLevelList(std::string mode_id) : mode_id_(std::move(mode_id)) {}

std::string StageLevelList::of_get_progress_file() const {
    return kProgressFilePrefix + mode_id_;
}

void StageLevelList::of_init(const std::string& model_text) {
    std::string bosses = PF::key_format(model_text, "boss");
    // Turns one boss per line into the comma form, so "5\n10" ends up as ",5,10," with a comma on
    // both sides of each number.
    PF::replaceall(bosses, "\n", ",");
    boss_list = "," + bosses + ",";

    entries.clear();
    std::string count_text = PF::key(model_text, "guan_qia_zong_shu");
    std::int64_t count = count_text.empty() ? 0 : PF::to_int64(count_text);
    // Must come before the reserve: a negative count would turn into a huge size once cast to
    // size_t.
    count = std::clamp<std::int64_t>(count, 0, kMaxLevels);
    entries.reserve(static_cast<std::size_t>(count));
    for (std::int64_t number = 1; number <= count; ++number) {
        StageLevelEntry entry;
        entry.number = number;
        entry.level_file = level_file_of(number);
        entries.push_back(std::move(entry));
    }
    // Level 1 has no previous level, so the opening rule, which starts at the second entry, could
    // not open it.
    if (!entries.empty()) entries.front().opened = true;
}

void StageLevelList::of_load() {
    std::string text = PF::read_string(of_get_progress_file());
    // Leaves the entries as they are and skips the opening rule too.
    if (text.size() <= kShortProgressFile) return;
    for (const std::string& line : PF::spilt(text, "\n"))
        of_apply_progress_line(line);
    of_apply_opening_rule();
}

// The line's own number chooses the entry; a line never locks a level or clears the flag.
void StageLevelList::of_apply_progress_line(const std::string& line) {
    std::vector<std::string> pieces = PF::spilt(line, ",");
    if (pieces.size() < kProgressFields) return;
    int number = PF::to_int(pieces[0]);
    // Keeps the index below in range: in a list of 5, numbers 1 to 5 reach entries 0 to 4, and 0
    // or 6 drops the line.
    if (number < 1 || number > of_count()) return;
    StageLevelEntry& entry = entries[static_cast<std::size_t>(number - 1)];
    if (pieces[1] == "true") entry.opened = true;
    entry.stars = PF::to_int(pieces[2]);
    entry.best_score = PF::to_int64(pieces[3]);
    entry.extra = PF::to_int(pieces[4]);
    if (pieces[5] == "true") entry.flag = true;
}

// Looks only at the previous level's best score, not at whether it is opened.
void StageLevelList::of_apply_opening_rule() {
    // One pass is enough, since the rule reads best scores and changes only the opened marks.
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i - 1].is_passed()) entries[i].opened = true;
}

void StageLevelList::of_save() const {
    std::string text;
    for (const StageLevelEntry& entry : entries) {
        // Puts the break between lines only, so the file does not end in an empty line.
        if (!text.empty()) text += "\n";
        text += progress_line(entry);
    }
    PF::write_string(of_get_progress_file(), text);
}

int StageLevelList::of_open_level(int index) {
    if (index < 0 || index >= of_count()) return 0;
    StageLevelEntry& entry = entries[static_cast<std::size_t>(index)];
    // A level that is already open returns before the save, so the file is not rewritten for
    // nothing.
    if (entry.opened) return 0;
    entry.opened = true;
    of_save();
    return 1;
}

std::int64_t StageLevelList::of_get_last_opened() const {
    for (std::int64_t i = of_count() - 1; i >= 0; --i)
        if (entries[static_cast<std::size_t>(i)].opened) return i;
    return 0;
}

std::int64_t StageLevelList::of_get_last_passed() const {
    for (std::int64_t i = of_count() - 1; i >= 0; --i) {
        const StageLevelEntry& entry = entries[static_cast<std::size_t>(i)];
        if (entry.opened && entry.is_passed()) return i;
    }
    return -1;
}

std::int64_t StageLevelList::of_get_next_level() const {
    // With 5 levels, last passed index 1 gives 2, and 4 gives 5, which is held to 4. With none
    // passed, -1 + 1 gives index 0.
    std::int64_t next = of_get_last_passed() + 1;
    return next < of_count() ? next : of_count() - 1;
}

bool StageLevelList::of_can_open_next(std::int64_t number) const {
    return number > 0 && number < of_count();
}

bool StageLevelList::of_is_boss_stage(std::int64_t number) const {
    // The commas around the number make the match exact: ",1," is not found in ",10,21,".
    return boss_list.find("," + PF::tostring(number) + ",") != std::string::npos;
}
