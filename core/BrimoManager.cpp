#include "core/BrimoManager.h"

#include "core/EventTracker.h"
#include "core/NativeEntries.h"
#include "core/PFJava.h"
#include "core/RandomSource.h"
#include "core/Saturating.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "platform/runtime/Stage.h"
#include "progress/CompetitionState.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/RoleClothes.h"
#include "progress/SnowmanTask.h"
#include "progress/TaskRewardBook.h"
#include "progress/WinStreakEvent.h"

#include <algorithm>
#include <limits>

BrimoManager* g = new BrimoManager();

namespace {

constexpr const char* kAppSetting = "config/apple_setting";
constexpr const char* kCoinRewardSetting = "config/apple_setting_coin_reward";
constexpr const char* kAssistSetting = "config/qqq_vvv_kkk_item_3000";
constexpr const char* kCoinRewardCountFile = "_qqq_vvv_kkk_ccc_ddd_0676";
// Screens taller than this ratio (height less the top margin, over width) lose the margin.
constexpr float kTallScreenRatio = 1.7787037f;
constexpr float kTallScreenMargin = 30;
// The package's unlock-all switch never lowers the balances below these.
constexpr std::int64_t kUnlockAllCoins = 5000;
constexpr std::int64_t kUnlockAllMoney2 = 1000;

// A switch that only the exact text "true" sets (and that any other text leaves alone).
void set_when_true(bool& flag, const std::string& settings, const char* key) {
    if (PF::key_format(settings, key) == "true") flag = true;
}

// A switch that only the exact text "false" clears.
void clear_when_false(bool& flag, const std::string& settings, const char* key) {
    if (PF::key_format(settings, key) == "false") flag = false;
}

std::string coin_reward_toast(int award) {
    // U+FF01, the full-width exclamation mark, in UTF-8.
    return "Congratulations\xEF\xBC\x81 You got " + PF::tostring(award) + " gold coins!";
}

} // namespace

BrimoManager::BrimoManager()
    : player_profile(new PlayerProfile()), daily_state(new DailyState()),
      task_book(new TaskRewardBook()), snowman_task(new SnowmanTask()),
      win_streak(new WinStreakEvent()), role_clothes(new RoleClothes()),
      tracker(new EventTracker()), competition(new CompetitionState()) {}

// The running game never destroys its manager; a rebuilt one (tests) must not leak what the
// old one owned, so the sub-managers go with it.
BrimoManager::~BrimoManager() {
    delete stage_list;
    of_release_level();
    delete player_profile;
    delete daily_state;
    delete task_book;
    delete snowman_task;
    delete win_streak;
    delete role_clothes;
    delete tracker;
    delete competition;
}

void BrimoManager::of_rebuild_global() {
    delete g;
    g = new BrimoManager();
}

void BrimoManager::of_init() {
    open_dialog_count = 0;
    finish_counter = 0;
    const plat::Size visible = plat::Stage::get().visible_size();
    of_set_screen_metrics(visible.width, visible.height);
    const std::string settings = PF::read_asset_string(kAppSetting);
    of_read_app_settings(settings);
    of_read_last_started_level();
    assist_table = PF::parse_matrix_int(
        PF::key_format(PF::read_asset_string(kAssistSetting), "qqq_vvv_kkk_item_2000"), ",", 0, 0);
    sound_on = PF::read_string("ib_sound") != "false";
    music_on = PF::read_string("ib_music") != "false";
    RandomSource::seed(static_cast<unsigned>(plat::Stage::get().clock().whole_seconds()));
    NativeEntries::of_install();
    player_profile->of_load();
    daily_state->of_load();
    task_book->of_load();
    snowman_task->of_load();
    win_streak->of_load();
    competition->of_load();
    role_clothes->of_load();
    tracker->of_load();
    of_load_stage_model("001");
    of_choose_language(settings);
    of_create_blur_state();
}

void BrimoManager::of_set_screen_metrics(float width, float height) {
    width_scale_480 = width / 480;
    height_scale_800 = height / 800;
    visible_width = width;
    visible_height = height;
    scale_x_1080 = width / 1080;
    scale_y_1920 = height / 1920;
    ui_scale = std::min(scale_x_1080, scale_y_1920);
    usable_height = height;
    float trimmed = height - kTallScreenMargin * ui_scale;
    if (width > 0 && trimmed / width > kTallScreenRatio) usable_height = trimmed;
}

void BrimoManager::of_read_app_settings(const std::string& settings) {
    ib_use_line_movie = PF::key_format(settings, "ib_use_line_movie") == "true";
    ib_use_social = PF::key_format(settings, "ib_use_social") == "true";
    int bomb_type = PF::to_int(PF::key(settings, "app_same_bomb_type"));
    same_bomb_type = bomb_type == 2 || bomb_type == 3 ? bomb_type : 1;
    clear_when_false(pub_layergame_doclear_first, settings, "pub_layergame_doclear_first");
    clear_when_false(pub_auto_match, settings, "pub_auto_match");
    clear_when_false(pub_auto_clear, settings, "pub_auto_clear");
    set_when_true(pub_green_model, settings, "pub_green_model");
    clear_when_false(pub_video_show_magic_effect, settings, "pub_video_show_magic_effect");
    clear_when_false(pub_video_show_chess_board, settings, "pub_video_show_chess_board");
    set_when_true(pub_video_down_one_direct, settings, "pub_video_down_one_direct");
}

// The fail count belongs to the last started level, so it is read only along with it.
void BrimoManager::of_read_last_started_level() {
    const PF::Saved saved = PF::read_saved(kLastStartedLevelFile);
    last_level_files_kept = saved.is_unreadable();
    const std::string& level = saved.text;
    if (level.empty()) return;
    last_started_level = PF::to_int(level);
    std::string fails = PF::read_string(kLastLevelFailsFile);
    if (!fails.empty()) last_level_fails = PF::to_int(fails);
}

void BrimoManager::of_choose_language(const std::string& settings) {
    // The headless platform reports no system language, so the Chinese default never applies.
    language = "en";
    std::string chosen = PF::key_format(settings, "pub_current_language");
    if (chosen.size() == 2) language = chosen;
}

void BrimoManager::of_load_stage_model(const std::string& mode_id) {
    mode = mode_id;
    delete stage_list;
    stage_list = new StageLevelList(mode);
    stage_list->of_init(PF::read_asset_string("qvk_guan_qia/pei_zhi/model_" + mode));
    stage_list->of_load();
    current_level = static_cast<int>(std::max<std::int64_t>(stage_list->of_get_last_passed(), 0));
}

void BrimoManager::of_apply_package_settings() {
    std::string unlock = PF::key_format(PF::read_asset_string(kAppSetting), "unlock_all");
#ifdef M3_DEVELOPER_SWITCHES
    if (unlock_all_debug) unlock = "true";
#endif
    if (unlock == "true") of_unlock_all();
    of_grant_coin_reward();
}

// Opens every level and raises the balances to the package's amounts; a balance the player
// already has above them (coins may have been bought) is kept. Saved by the next profile save.
void BrimoManager::of_unlock_all() {
    if (stage_list)
        for (StageLevelEntry& entry : stage_list->entries)
            entry.opened = true;
    player_profile->money1 = std::max(player_profile->money1, kUnlockAllCoins);
    player_profile->money2 = std::max(player_profile->money2, kUnlockAllMoney2);
}

// Grants the package's one-time coin reward up to its count. The coins are saved before the
// counter is raised, so an interruption between the two can never lose a reward. The count
// is the file's, but never below what this run has granted.
void BrimoManager::of_grant_coin_reward() {
    std::string reward = PF::read_asset_string(kCoinRewardSetting);
    int award = PF::to_int(PF::key(reward, "award_count"));
    int limit = PF::to_int(PF::key(reward, "time_count"));
    if (award <= 0) return;
    const int on_file = PF::to_int(PF::read_string(kCoinRewardCountFile));
    const int given = std::max({0, on_file, coin_rewards_given});
    if (given >= limit) return;
    player_profile->money1 = PSat::add(player_profile->money1, award);
    player_profile->of_save();
    coin_rewards_given = given + 1;
    PF::write_string(kCoinRewardCountFile, PF::tostring(coin_rewards_given));
    PFJava::of_toast(coin_reward_toast(award));
}

bool BrimoManager::is_test_win_shown() const {
#ifdef M3_DEVELOPER_SWITCHES
    return test_win_button;
#else
    return false;
#endif
}

#ifdef M3_DEVELOPER_SWITCHES
void BrimoManager::of_set_developer_unlock() {
    unlock_all_debug = true;
    test_win_button = true;
}
#endif
