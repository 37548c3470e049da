/*
 * Starts the levels of the main set one after another through g and turns each started board into
 * a line of text. LevelStartState copies the player's state before the set is loaded and puts it
 * back after the last start. In between, started_level_report reads the budget, the goals, the
 * cells and the refill generator that the latest start left in g, and FeatureList collects the
 * feature names without repeats.
 */
#include "level/LevelAuthoring.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "level/BoardCell.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "platform/runtime/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// What a level start rewrites of the player's state: the last started level and its fails,
// the tracker's state file and its level fields. The report runs level starts in a row and
// puts all of it back afterwards.
class LevelStartState {
public:
    LevelStartState() {
        // files_ follows the order of kFiles, and of_restore pairs the two by index.
        for (const char* name : kFiles)
            files_.push_back(of_read(name));
        last_started_level_ = g->last_started_level;
        last_level_fails_ = g->last_level_fails;
        mode_ = g->mode;
        tracker_ = *g->tracker;
    }

    // Must be called by hand, as there is no destructor doing it: a return before this call would
    // leave the player with the state of the last level in the report.
    void of_restore() const {
        for (std::size_t i = 0; i < std::size(kFiles); ++i)
            of_put_back(kFiles[i], files_[i]);
        g->last_started_level = last_started_level_;
        g->last_level_fails = last_level_fails_;
        *g->tracker = tracker_;
        // With no mode recorded the main set is loaded, so g ends up with a stage list either way.
        g->of_load_stage_model(mode_.empty() ? "001" : mode_);
    }

private:
    static constexpr const char* kFiles[] = {BrimoManager::kLastStartedLevelFile,
                                             BrimoManager::kLastLevelFailsFile,
                                             EventTracker::kFileName};

    static std::string of_path(const std::string& name) {
        return plat::FileUtils::get().writable_dir() + name;
    }
    // Keeps a missing file apart from an empty one: of_put_back removes the file for nullopt but
    // writes an empty text back as it was.
    static std::optional<std::string> of_read(const std::string& name) {
        std::error_code error;
        if (!fs::exists(of_path(name), error)) return std::nullopt;
        return PF::read_string(name);
    }
    static void of_put_back(const std::string& name, const std::optional<std::string>& text) {
        if (text) {
            PF::write_string(name, *text);
            return;
        }
        // This form of remove reports through the error code instead of throwing, and a file that
        // is not there is no error.
        std::error_code error;
        fs::remove(of_path(name), error);
    }

    std::vector<std::optional<std::string>> files_;
    int last_started_level_ = -1;
    int last_level_fails_ = 0;
    std::string mode_;
    EventTracker tracker_;
};

std::string counted(const char* word, int n) {
    return word + std::to_string(n);
}

// The strength is part of the name, so stones with 1 and 3 hp are listed as "stone1" and "stone3".
// Kinds without a name give "", which of_get_data_add_string drops.
std::string blocker_item(const BoardCell& square) {
    switch (square.sub_kind) {
    case BoardCell::BLOCKER_STONE:
        return counted("stone", square.hp);
    case BoardCell::BLOCKER_STONE4_FIRST:
        return "pie3";
    case BoardCell::BLOCKER_BIG4_FIRST:
        return "pie5";
    case BoardCell::BLOCKER_FACTORY:
        return "factory";
    case BoardCell::BLOCKER_CHARGE:
        return "chargetool";
    case BoardCell::BLOCKER_FIREFLY:
        return "firefly";
    case BoardCell::BLOCKER_HARDSTONE:
        return counted("hardstone", square.hp);
    default:
        return "";
    }
}

std::string stone_item(const BoardCell& square) {
    switch (square.stone_type) {
    case BoardCell::STONE_MOVE:
        return counted("movestone", square.stone_layers);
    case BoardCell::STONE_GHOST:
        return "ghost";
    case BoardCell::STONE_MOVE_STATIC:
        return counted("staticmovestone", square.stone_layers);
    default:
        return "";
    }
}

std::string tool_item(int tool) {
    switch (tool) {
    case BoardCell::SPECIAL_FISH:
        return "butterfly";
    case BoardCell::SPECIAL_WHEEL:
        return "wheel";
    case BoardCell::SPECIAL_ADD_MOVES:
        return "add5move";
    case BoardCell::SPECIAL_TIMER_BOMB:
        return "timerbomb";
    case BoardCell::SPECIAL_EGG:
        return "egg";
    case BoardCell::SPECIAL_LUCK_EGG:
        return "luck";
    default:
        return "";
    }
}

// Entries stand in the order they are first met, each with a comma on both sides: "oil1" and then
// "wind" give ",oil1,,wind,".
class FeatureList {
public:
    // The item is built before the test is looked at, so building it must be valid for every
    // square, also where the feature is absent.
    void add(bool test, const std::string& item) {
        if (test) LevelAuthoring::of_get_data_add_string(text, item);
    }

    void add_square(const BoardCell& s) {
        add(s.oil > 0, counted("oil", s.oil));
        add(s.jelly > 0, counted("jelly", s.jelly));
        add(s.lock > 0, counted("lock", s.lock));
        add(s.moveoil > 0, counted("moveoil", s.moveoil));
        add(s.havechocolate > 0, "havechocolate");
        add(s.havetool > 0, "havetool");
        // This field is text, so absence is the string "0" and not a number.
        add(s.haveobstacle != "0", "haveobstacle");
        add(s.wind > 0, "wind");
        // Counts from 0, unlike the fields above, where 0 means absent.
        add(s.color2 >= 0, "color2");
        add(s.kind == BoardCell::KIND_BLOCKER, blocker_item(s));
        add(s.kind == BoardCell::KIND_CHOCOLATE, counted("chocolate", s.chocolate_layers));
        add(s.kind == BoardCell::KIND_STONE, stone_item(s));
        add(s.road != 0, "road");
        add(s.has_from != 0, "from");
        add(s.bar_up || s.bar_left || s.bar_right || s.bar_down, "bar");
        // Needs no test: a square without a named tool yields "", which is not added.
        add(true, tool_item(s.tool));
    }

    // Uses the same words as add_square, so a feature both on the board and in the refills, such
    // as "chocolate1", is listed once.
    void add_generator(const CellGenerator& r) {
        add(r.radio_chocolate[0] > 0, "chocolate1");
        add(r.radio_chocolate[1] > 0, "chocolate2");
        add(std::any_of(r.radio_bomb_timer.begin(), r.radio_bomb_timer.end(),
                        [](int chance) { return chance > 0; }),
            "timerbomb");
        add(r.radio_lock[0] > 0, "lock1");
        add(r.radio_lock[1] > 0, "lock2");
        add(r.radio_oil[0] > 0, "oil1");
        add(r.radio_oil[1] > 0, "oil2");
        add(r.radio_move_stone[0] > 0, "movestone1");
        add(r.radio_move_stone[1] > 0, "movestone2");
        // Index k stands for strength k + 1: a chance at index 2 adds "stone3".
        for (std::size_t k = 0; k < r.radio_stone.size(); ++k)
            add(r.radio_stone[k] > 0, counted("stone", static_cast<int>(k) + 1));
        add(tool_chance(r, BoardCell::SPECIAL_FISH) > 0, "butterfly");
        add(tool_chance(r, BoardCell::SPECIAL_WHEEL) > 0, "wheel");
        add(tool_chance(r, BoardCell::SPECIAL_ADD_SECONDS) > 0, "add5second");
        add(tool_chance(r, BoardCell::SPECIAL_ADD_MOVES) > 0, "add5move");
        add(tool_chance(r, BoardCell::SPECIAL_EGG) > 0, "egg");
        add(tool_chance(r, BoardCell::SPECIAL_LUCK_EGG) > 0, "luck");
        add(r.radio_color2 > 0, "color2");
    }

    std::string text;

private:
    // The chance of "radio_tool_N" for the special N.
    static int tool_chance(const CellGenerator& r, int tool) {
        const auto& tools = CellGenerator::kTools;
        // radio_tool runs parallel to kTools, so the position of the special in one is its index
        // in the other. A special not in kTools has chance 0.
        const auto at = std::find(tools.begin(), tools.end(), tool);
        return at == tools.end() ? 0 : r.radio_tool[static_cast<std::size_t>(at - tools.begin())];
    }
};

// Budget, goals and features of the level started last.
std::string started_level_report() {
    // A level with 20 moves, no time, one goal picture "a" and oil of strength 1 gives
    // "20,0:,a,:,oil1,".
    std::string line = std::to_string(g->moves_total) + "," + std::to_string(g->time_total) + ":";
    for (const TargetItem& goal : g->level_targets->of_shown_target_list())
        line += "," + goal.picture + ",";
    FeatureList features;
    const LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col)
            features.add_square(*model.cells[row][col]);
    features.add_generator(*g->refill_generator);
    return line + ":" + features.text;
}

} // namespace

LevelAuthoring::Writes LevelAuthoring::of_save_level_feature_report() {
    // Has to come before of_main_levels, which already loads another set into g.
    const LevelStartState saved;
    std::string report;
    const std::vector<StageLevelEntry>& levels = of_main_levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        report += levels[i].level_file + ":";
        // Any result but 1 gives an "invalid" line, so every level keeps its line and the board of
        // an earlier level is not reported in its place.
        const bool started = g->of_start(static_cast<int>(i)) == 1;
        report += (started ? started_level_report() : "invalid") + "\n";
    }
    // levels refers to the list inside g, and this loads a set again, so the list must not be used
    // after this point.
    saved.of_restore();
    Writes writes;
    of_write_file(writes, kFeatureReport, report);
    return writes;
}

// Searching with both commas compares whole items: "oil1" is not taken for present in
// ",moveoil1,".
void LevelAuthoring::of_get_data_add_string(std::string& list, const std::string& item) {
    if (item.empty()) return;
    const std::string entry = "," + item + ",";
    if (list.find(entry) == std::string::npos) list += entry;
}
