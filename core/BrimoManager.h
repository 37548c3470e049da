#pragma once

#include "core/PF.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Node;
class ShaderProgram;
class SkeletonData;
class SkeletonNode;
} // namespace plat

class BoardCell;
class CellGenerator;
class CompetitionState;
class DailyState;
class EventTracker;
class LevelModel;
class LevelTargets;
class PlayerProfile;
class RoleClothes;
class SnowmanTask;
class StageLevelList;
class TaskRewardBook;
class WinStreakEvent;

// The one game manager, reached through the global `g`. It is created when the library is
// loaded, reads no file until its start-up `of_init`, and lives as long as the process. It
// owns the long-lived sub-managers of the player's progress and the analytics tracker, holds
// the package switches, the screen metrics, the running level's state, the sound switches and
// the values that one scene or dialog hands to the next.
class BrimoManager {
public:
    BrimoManager();
    ~BrimoManager();
    BrimoManager(const BrimoManager&) = delete;
    BrimoManager& operator=(const BrimoManager&) = delete;

    // Skeleton data shared by every level (see the slots below).
    using SkeletonRef = std::shared_ptr<const plat::SkeletonData>;

    // Replaces `g` by a freshly constructed manager with new sub-managers, as at library load.
    // Every test of game state starts from it.
    static void of_rebuild_global();

    // Start-up, once per run (the home page calls it): screen metrics, package switches, the
    // last started level and its fails, the assist table, sound switches, the random seed,
    // every sub-manager's saved state, the level set "001", the language, the blur state.
    void of_init();
    // Screen metrics and UI scale from the visible size (start-up step).
    void of_set_screen_metrics(float width, float height);
    // Run each time the level map is built: the package's unlock-all switch and the one-time
    // coin reward of "config/apple_setting_coin_reward".
    void of_apply_package_settings();
    // Selects the level set: a new stage list from the mode's stage model and saved progress.
    void of_load_stage_model(const std::string& mode_id);
    // Builds the blur program state of the level scene's dialogs (BrimoManagerLevel.cpp).
    void of_create_blur_state();

    // ===== Level start and level set (BrimoManagerLevel.cpp) =====

    // Starts the level at a 0-based index of the stage list: reads its level file, releases
    // the previous level's objects and builds the new ones (two level models, the targets,
    // three generators), the move or time budget, the assist level and the booster settings.
    // 1 when the level is ready; -1 for a bad index or a level text under 20 characters, and
    // then the previous level's objects stay as they were.
    int of_start(int index);
    // The level after the one started last, and the same level again.
    int of_next();
    int of_retry();
    // Opens the level after the current one (after a win); 1 when it is open now, else -1.
    int of_open_next_level();
    // Level start: 2x2 big-stone parts become 2x2 stone parts, and their goal moves with them.
    void of_fix_level_targets();
    // A screen below 241 x 321: no level help, no new-level notice.
    bool is_tiny_screen() const;
    // Grants an award string (without its display prefixes) to the player profile, then lets
    // the lives regenerate and saves the profile.
    void of_achievement_award_do(const std::string& award);

    // ===== Refill cell creation (BrimoManagerRefill.cpp) =====

    // The new cell that enters the empty spawner square (row, col), owned by the caller: the
    // square's drop script, else its spawner rule, else the refill generator (with the goods
    // top-up, plain colours after a win and the assist colour repeat). Null off the board, at
    // a square that is no spawner, or when no level is running.
    std::unique_ptr<BoardCell> of_create_refill_cell(int row, int col);
    // The next value of the square's drop script for the moves used, as a new cell; null when
    // the script holds none (a value that no code covers is used up and gives null too).
    std::unique_ptr<BoardCell> of_create_cell_new_by_data(int row, int col);

    // ===== Sounds and shared content (BrimoManagerContent.cpp) =====

    // Plays the sound effect at the path while the sound switch is on, unless the same path
    // played less than `kSoundGap` ago (`kFireflySoundGap` for the firefly collect sound) or,
    // for a "/word/" path, any word sound played less than `kWordSoundGap` ago. The engine's
    // clock decides.
    void play_sound(const std::string& path);
    static constexpr double kSoundGap = 0.05;
    static constexpr double kFireflySoundGap = 0.2;
    static constexpr double kWordSoundGap = 3;
    // The role-under-ice skeleton of the level: the first for an odd number, the second for an
    // even one; null while that slot is empty.
    SkeletonRef getRoleUnderIce(std::int64_t level_number) const;
    // The home page's skeleton step: every skeleton slot loaded from its file (a file that
    // fails leaves its slot empty).
    void of_preload_skeletons();
    // The sprite sheets named under "pic" in "config/preload.plist", into the frame cache.
    void of_preload_sheets();
    // One sprite sheet by its base name N: the frames of N.plist with the texture N.png.
    static void of_preload_sheet(const std::string& name);
    // The names under the key ("sound" or "pic") of "config/preload.plist", in their order:
    // blanks removed, one name a line, empty lines skipped; none when the key is missing.
    static std::vector<std::string> of_read_preload_names(const std::string& key);

    // ===== Tracking and advertisement services (BrimoManagerServices.cpp) =====

    // One "function_event" record for the name.
    void of_track_function(const std::string& name);
    // Counts the event in its own counter file ("event_time_" + name), then records a
    // "function_event" for it.
    void of_adjust_event_time(const std::string& name);
    // Today as a YYYYMMDD number: a fixed day on a tiny screen, where the Java side is not
    // asked, else the Java side's (0 when its method is missing).
    std::int64_t of_today_number() const;
    static constexpr std::int64_t kTinyScreenDay = 20000101;
    // Whether the rewarded video of the placement may play now, for the current level.
    bool of_video_can_play(const std::string& placement) const;
    // Starts the rewarded video: the profile's video state becomes playing from now, the task
    // book counts the video, then the Java side plays it.
    void of_video_play(const std::string& placement);
    // Shows an interstitial for the placement when the Java side allows it; true when shown.
    bool of_inter_play(const std::string& placement);

    // ===== Screen services of the menus and the level scene (BrimoManagerScreen.cpp) =====

    // Language pass over the node's whole subtree: names ending "_zh" are shown only for "zh",
    // names ending "_en" are hidden for "zh" and shown otherwise.
    void of_set_ui_by_country(plat::Node* node) const;
    // Skeleton data and atlas files of a role (0 cat, 1 dog, 2 hamster); "" for another.
    static std::string get_role_spine_binary_file(int role);
    static std::string get_role_spine_atlas_file(int role);
    // Dresses the role skeleton in the outfit's skin when it has one; otherwise it keeps the
    // default skin.
    static void change_role_spine_skin(plat::SkeletonNode* skeleton, int role, int outfit);
    // The in-level background music (one for every level).
    static std::string of_get_game_music();
    // The loading overlay over the node at z 2000, which removes itself after 5 s. With `help`
    // 1 it shows one of its help pictures, drawn from the game's random draws.
    plat::Node* of_play_loading_layer(plat::Node* node, int help) const;
    // Removes every child of the node and drops the textures nothing uses any more.
    static void of_remove_all_unsed_texture2d(plat::Node* node);
    // Writes the first-use time to its record unless one is stored (callers pass 0).
    static void of_pub_cal_date_used(int kind);

    static constexpr const char* kLoadingLayout = "csb_tandrel/qvk_ui/node_loading_help.csb";
    static constexpr int kLoadingZ = 2000;
    static constexpr float kLoadingSeconds = 5;
    static constexpr int kLoadingPictures = 5;
    static constexpr const char* kFirstUseFile = "_qqq_vvv_kkk_ccc_ddd_0679";

#ifdef M3_DEVELOPER_SWITCHES
    // Developer switches of the home page's hidden button (its 30th tap): every level opens
    // when the level map is built and the level layer shows its test-win button. Not saved.
    void of_set_developer_unlock();
    bool unlock_all_debug = false;
    bool test_win_button = false;
#endif
    // Whether the level layer shows its test-win button; never in a build without developer
    // switches.
    bool is_test_win_shown() const;

    // Package switches ("config/apple_setting").
    int use_which_spine = 0;
    bool ib_use_line_movie = false;
    bool ib_use_social = false;
    int same_bomb_type = 1;
    bool pub_layergame_doclear_first = true;
    bool pub_auto_match = true;
    bool pub_auto_clear = true;
    bool pub_green_model = false;
    bool pub_video_show_magic_effect = true;
    bool pub_video_show_chess_board = true;
    bool pub_video_down_one_direct = false;
    // "en" or "zh", or the package's two-letter choice.
    std::string language;

    // The level set and the running level.
    std::string mode;      // "001" for the main levels
    std::string mode_copy; // the second mode text, read by the tracker's level start
    // Number of the level started last (index + 1); after a level-set load, the last passed
    // index (at least 0).
    int current_level = 0;
    std::int64_t moves_total = 0;
    std::int64_t moves_left = 0;
    std::int64_t moves_used = 0;
    std::int64_t time_total = 0;
    std::int64_t time_left = 0;
    std::int64_t time_used = 0;
    std::string level_start_time;  // decimal seconds
    bool first_time_level = false; // the running level had no best score yet
    int continues_this_level = 0;
    std::int64_t pause_snapshot = 0; // moves or seconds left when the level was paused
    int need_passed_count = 20;
    // The running level's targets are reached: set by the turn cycle (clear phase, time over),
    // cleared at level start; the refill then gives plain colours only.
    bool level_passed = false;
    // Moves left at success, or seconds left in a level without a move limit.
    std::int64_t left_at_success = 0;
    // Role charge gathered in the running level by the lower panel and by the tool rounds;
    // cleared at level start.
    float role_charge = 0;
    double tool_round_charge = 0;
    // Pieces of colours 0, 1 and 2 cleared in the running level; with the two below, cleared
    // at level start.
    std::array<std::int64_t, 3> cleared_colors{};
    // Energy of the three roles (0 cat, 1 dog, 2 hamster), shown by the lower panel.
    std::array<std::int32_t, 3> role_charges{};
    // Coins the luck eggs gave; the upper panel's coin award counts on from it.
    std::int64_t coin_award_start = 0;
    std::int64_t assist_level = 0; // 0, 3, 4 or 5: colour-repeat help of the refill
    Matrix<int> assist_table;      // rows of (level number, fail threshold)
    // Saved in these two files at every level start.
    static constexpr const char* kLastStartedLevelFile = "_qqq_vvv_kkk_ccc_ddd_0677";
    static constexpr const char* kLastLevelFailsFile = "_qqq_vvv_kkk_ccc_ddd_0678";
    int last_started_level = -1;
    int last_level_fails = 0;
    // The last-started-level file could not be read: the pair is not written this run.
    bool last_level_files_kept = false;
    // One-time coin rewards granted in this run; counts even when the counter file could not
    // take it, so a run never grants one count twice.
    int coin_rewards_given = 0;
    StageLevelList* stage_list = nullptr;
    // Objects of the running level, replaced at each level start.
    LevelModel* level_model = nullptr;
    LevelModel* hidden_model = nullptr; // the hidden under-layer board
    LevelTargets* level_targets = nullptr;
    CellGenerator* refill_generator = nullptr;   // "radio"
    CellGenerator* egg_generator = nullptr;      // "radio_egg"
    CellGenerator* good_egg_generator = nullptr; // "radio_egg_good"

    // Sub-managers, created in this order by the constructor.
    PlayerProfile* player_profile = nullptr;
    DailyState* daily_state = nullptr;
    TaskRewardBook* task_book = nullptr;
    SnowmanTask* snowman_task = nullptr;
    WinStreakEvent* win_streak = nullptr;
    RoleClothes* role_clothes = nullptr;
    EventTracker* tracker = nullptr;
    CompetitionState* competition = nullptr;

    // Sound switches, saved by the pause dialog in "ib_sound" and "ib_music".
    bool sound_on = true;
    bool music_on = true;

    // Screen metrics.
    float width_scale_480 = 0;
    float height_scale_800 = 0;
    float visible_width = 0;
    float visible_height = 0;
    float scale_x_1080 = 0;
    float scale_y_1920 = 0;
    float ui_scale = 0; // the smaller of scale_x_1080 and scale_y_1920
    // Visible height, less 30 x UI scale on screens taller than 16:9.
    float usable_height = 0;

    // Hand-overs between scenes and dialogs.
    int open_dialog_count = 0;
    int finish_counter = 0;
    int sale_offers_shown = 0;
    std::string hand_over;
    std::string start_gift;
    std::string loading_picture = "sp_loading_help0";
    // When each sound was last played, by path ("/word/" stands for every word sound).
    std::map<std::string, double> last_play_times;

    // Skeleton data that the home page's preloader loads once and every level shares; a file
    // that failed to load leaves its slot empty.
    SkeletonRef symbol_skeletons; // the special pieces (JSON skeleton)
    SkeletonRef snowman_skeleton;
    SkeletonRef butterfly_tool_skeleton;
    SkeletonRef rocket_tool_skeleton;
    SkeletonRef same_tool_skeleton;
    SkeletonRef cross_tool_skeleton;
    SkeletonRef role_under_ice_1;
    SkeletonRef role_under_ice_2;
    SkeletonRef bird_skeleton;
    SkeletonRef duck_skeleton;
    SkeletonRef stone_crush_skeleton;
    SkeletonRef move_stone_crush_skeleton;
    std::map<int, SkeletonRef> map_back_skeletons; // keyed by map background number

    // Blur program of the level scene's dialogs; empty when it cannot be built.
    std::shared_ptr<plat::ShaderProgram> blur_state;

private:
    void of_read_app_settings(const std::string& settings);
    void of_read_last_started_level();
    void of_choose_language(const std::string& settings);
    void of_unlock_all();
    void of_grant_coin_reward();

    // Level start steps (BrimoManagerLevel.cpp).
    void of_release_level();
    std::int64_t of_assist_level_now() const;
    void of_record_level_start(int level_number);
    void of_read_level_budget(const std::string& text);
    void of_build_level(const std::string& text, const std::string& hidden_text,
                        std::int64_t best_score);
    void of_drop_unowned_forced_booster();
};

extern BrimoManager* g;
