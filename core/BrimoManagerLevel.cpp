#include "core/BrimoManager.h"

#include "core/EventTracker.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "platform/content/ShaderProgram.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Stage.h"
#include "progress/BoosterItem.h"
#include "progress/CompetitionState.h"
#include "progress/PlayerProfile.h"

namespace {

// A level text shorter than this is no level (a missing or damaged file).
constexpr std::size_t kMinLevelText = 20;
// A hidden under-layer section longer than this makes the file a pair of level texts.
constexpr std::size_t kMinHiddenText = 11;
// Screens narrower and lower than this show no level help and no new-level notice.
constexpr float kTinyWidth = 241;
constexpr float kTinyHeight = 321;
// Hit points of a 2x2 stone part made from a big-stone part at level start.
constexpr int kStonePartHp = 3;

constexpr const char* kBlurShader = "shader/example_Blur.fsh";

int header_number(const std::string& text, const char* key) {
    return PF::to_int(PF::key(text, key));
}

// The assist level that a fail threshold t gives after f fails of the level: 5 on reaching
// the threshold, 4 one fail later, 3 from two fails later on; none below it or without one.
std::int64_t assist_for(int threshold, int fails) {
    if (threshold < 1 || fails < threshold) return 0;
    if (fails == threshold) return 5;
    if (fails == threshold + 1) return 4;
    return 3;
}

// The square a level-start count reads: under a covering, the shadow square.
BoardCell* effective_square(LevelModel& model, int row, int col) {
    BoardCell* square = model.cells[row][col].get();
    return square->covered == 1 ? model.shadow_cells[row][col].get() : square;
}

// Big stones keep no goal of their own at level start: each part becomes the 2x2 stone part
// of the same place. Returns whether the square is then a playable stone anchor.
bool make_stone_part(BoardCell& square) {
    const bool big_part =
        square.kind == BoardCell::KIND_BLOCKER && BoardCell::is_big4_kind(square.sub_kind);
    if (big_part) {
        square.sub_kind -= BoardCell::BLOCKER_BIG4_FIRST - BoardCell::BLOCKER_STONE4_FIRST;
        square.hp = kStonePartHp;
    }
    return square.is_playable() && square.kind == BoardCell::KIND_BLOCKER &&
           square.sub_kind == BoardCell::BLOCKER_STONE4_FIRST;
}

} // namespace

int BrimoManager::of_start(int index) {
    role_charge = 0;
    tool_round_charge = 0;
    cleared_colors = {};
    role_charges = {};
    coin_award_start = 0;
    level_passed = false;
    left_at_success = 0;
    level_start_time = PF::tostring(plat::Stage::get().clock().whole_seconds());
    if (!stage_list || index < 0 || index >= stage_list->of_count()) return -1;

    // The new level is read and checked before anything of the running one is released, so
    // that a missing level leaves a usable board behind.
    const StageLevelEntry entry = stage_list->entries[index];
    std::string text = PF::read_asset_string(entry.level_file);
    const std::string hidden_text = PF::key(text, "hide_level_data");
    if (hidden_text.size() >= kMinHiddenText) text = PF::key(text, "main_level_data");
    if (text.size() < kMinLevelText) return -1;

    of_release_level();
    assist_level = of_assist_level_now();
    of_record_level_start(index + 1);
    of_read_level_budget(text);
    first_time_level = entry.best_score < 1;
    if (is_tiny_screen()) PF::replaceall(text, "[help]", "[--help]");
    of_build_level(text, hidden_text, entry.best_score);
    player_profile->of_set_level_config(text);
    competition->level_points = 0;
    continues_this_level = 0;
    start_gift.clear();
    of_drop_unowned_forced_booster();
    tracker->of_set_level_start();
    return 1;
}

int BrimoManager::of_next() {
    return of_start(current_level);
}

int BrimoManager::of_retry() {
    return of_start(current_level - 1);
}

void BrimoManager::of_release_level() {
    delete level_model;
    delete hidden_model;
    delete level_targets;
    delete refill_generator;
    delete egg_generator;
    delete good_egg_generator;
    level_model = hidden_model = nullptr;
    level_targets = nullptr;
    refill_generator = egg_generator = good_egg_generator = nullptr;
}

// The assist row of the level started last, with the fails recorded for it so far: a retry
// after many fails gets help, and so does the next level after such a run, once.
std::int64_t BrimoManager::of_assist_level_now() const {
    if (mode != "001") return 0;
    for (const std::vector<int>& row : assist_table)
        if (row.size() >= 2 && row[0] == current_level) return assist_for(row[1], last_level_fails);
    return 0;
}

void BrimoManager::of_record_level_start(int level_number) {
    current_level = level_number;
    if (current_level != last_started_level) last_level_fails = 0;
    last_started_level = current_level;
    pause_snapshot = 0;
    if (last_level_files_kept) return;
    PF::write_string(kLastStartedLevelFile, PF::tostring(last_started_level));
    PF::write_string(kLastLevelFailsFile, PF::tostring(last_level_fails));
}

// A level counts moves when it has any; only a level without moves runs on the clock.
void BrimoManager::of_read_level_budget(const std::string& text) {
    moves_total = header_number(text, "moves_total");
    time_total = moves_total >= 1 ? 0 : header_number(text, "time_total");
    moves_left = moves_total;
    moves_used = 0;
    time_left = time_total;
    time_used = 0;
    need_passed_count = header_number(text, "need_passed_count");
}

void BrimoManager::of_build_level(const std::string& text, const std::string& hidden_text,
                                  std::int64_t best_score) {
    level_model = new LevelModel(text);
    level_model->same_bomb_type = same_bomb_type;
    level_model->pub_auto_match = pub_auto_match;
    level_model->pub_auto_clear = pub_auto_clear;
    hidden_model = new LevelModel(hidden_text);
    level_targets = new LevelTargets(text);
    level_model->of_fill_level_targets(text, *level_targets);
    level_targets->of_set(TargetSlot::best_score, best_score);
    level_model->targets = level_targets;
    of_fix_level_targets();
    const int colors = level_model->color_count;
    refill_generator = new CellGenerator(PF::key(text, "radio"), colors);
    egg_generator = new CellGenerator(PF::key(text, "radio_egg"), colors);
    good_egg_generator = new CellGenerator(PF::key(text, "radio_egg_good"), colors);
}

// A level may force the use of a booster (its tutorial, `helping_magic_gaming`, with the help
// shown while `help_active` is set). A player who owns none of it could never do what the
// tutorial asks, so the level then plays without that tutorial.
void BrimoManager::of_drop_unowned_forced_booster() {
    if (level_model->helping_magic_gaming.empty()) return;
    const BoosterItem* booster = player_profile->of_get_magic(level_model->helping_magic_gaming);
    if (booster && booster->count >= 1) return;
    level_model->helping_magic_gaming.clear();
    level_model->help_active = 0;
}

void BrimoManager::of_fix_level_targets() {
    if (!level_model) return;
    int stones = 0;
    for (int row = 0; row < level_model->row_count; ++row)
        for (int col = 0; col < level_model->column_count; ++col)
            stones += make_stone_part(*effective_square(*level_model, row, col)) ? 1 : 0;
    if (!level_targets) return;
    if (level_targets->of_get(TargetSlot::target_stone_20) > 0) {
        level_targets->of_set(TargetSlot::target_stone_10, stones);
        level_targets->of_set(TargetSlot::target_stone_20, 0);
    }
    level_targets->of_build_target_list();
}

int BrimoManager::of_open_next_level() {
    const int n = current_level;
    if (!stage_list || n < 0 || n >= stage_list->of_count() || !stage_list->of_can_open_next(n))
        return -1;
    StageLevelEntry& next = stage_list->entries[n];
    const bool was_closed = !next.opened;
    next.opened = true;
    if (was_closed && !is_tiny_screen()) stage_list->new_level_opened = true;
    return 1;
}

void BrimoManager::of_achievement_award_do(const std::string& award) {
    player_profile->of_award_by_string(award);
    player_profile->of_regenerate_lives();
    player_profile->of_save();
}

bool BrimoManager::is_tiny_screen() const {
    return visible_width < kTinyWidth && visible_height < kTinyHeight;
}

// The blur of the level scene's dialogs: the package's blur fragment shader over the standard
// vertex shader. A shader that does not build leaves the blur state empty.
void BrimoManager::of_create_blur_state() {
    const plat::FileUtils& files = plat::FileUtils::get();
    const std::string path = files.full_path(kBlurShader);
    auto program = plat::ShaderProgram::create_with_sources(
        plat::ShaderProgram::standard_vertex_source(), path.empty() ? "" : files.read_text(path));
    program->bind_attribute(plat::ShaderProgram::kAttributePosition, 0);
    program->bind_attribute(plat::ShaderProgram::kAttributeColor, 1);
    program->bind_attribute(plat::ShaderProgram::kAttributeTexCoord, 2);
    if (!program->link()) return;
    program->set_uniform("resolution", {200, 200});
    program->set_uniform("blurRadius", {1});
    program->set_uniform("sampleNum", {3});
    blur_state = std::move(program);
}
