/*
 * Drives the global manager through construction, start-up, level-set loading and the package
 * settings, then checks its fields, the sub-managers and the files it writes. A test writes assets
 * or saved files first, since of_init reads them, and then inspects g. of_rebuild_global stands
 * for a new run of the program: it replaces the manager but keeps the saved files, which is how
 * the tests tell saved state from state in memory. Loops over cases rebuild first so that no field
 * carries over from the case before.
 */
#include "core/BrimoManager.h"

#include "core/EventTracker.h"
#include "core/RandomSource.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/FileUtils.h"
#include "progress/CompetitionState.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/RoleClothes.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kModelAsset = "qvk_guan_qia/pei_zhi/model_001";
const std::string kProgressFile = "_qqq_vvv_kkk_ccc_ddd_0683001";
const std::string kProfileFile = "_qqq_vvv_kkk_ccc_ddd_0689";
const std::string kRewardCountFile = "_qqq_vvv_kkk_ccc_ddd_0676";

// The key stands in brackets on both sides of the value, so setting("role", "2") gives
// [role]2[role] and a line end. The value may itself hold line breaks, as the assist table's does.
std::string setting(const std::string& key, const std::string& value) {
    return "[" + key + "]" + value + "[" + key + "]\r\n";
}

std::string model_of(int levels) {
    return setting("guan_qia_zong_shu", std::to_string(levels));
}

// Texts come back in call order. The first argument of each call must be a string, or std::get
// throws.
std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    for (const auto& call : plat::ScriptedJavaBridge::get().calls_of("of_toast"))
        texts.push_back(std::get<std::string>(call.args.at(0)));
    return texts;
}

class BrimoManagerTest : public testsupport::GameTest {
protected:
    // Start-up with the package settings given.
    void init_with(const std::string& settings) {
        // The settings have to be in place before of_init, which reads them.
        asset("config/apple_setting", settings);
        g->of_init();
    }

    void coin_reward(int award, int times) {
        asset("config/apple_setting_coin_reward", setting("award_count", std::to_string(award)) +
                                                      setting("time_count", std::to_string(times)));
    }
};

TEST_F(BrimoManagerTest, ConstructionCreatesTheSubManagersAndReadsNothing) {
    ASSERT_NE(g->player_profile, nullptr);
    ASSERT_NE(g->daily_state, nullptr);
    ASSERT_NE(g->task_book, nullptr);
    ASSERT_NE(g->snowman_task, nullptr);
    ASSERT_NE(g->win_streak, nullptr);
    ASSERT_NE(g->role_clothes, nullptr);
    ASSERT_NE(g->tracker, nullptr);
    ASSERT_NE(g->competition, nullptr);
    EXPECT_EQ(g->competition->mode, "line");
    EXPECT_EQ(g->competition->count, 0);
    EXPECT_FALSE(g->competition->active);
    EXPECT_EQ(g->stage_list, nullptr);
    EXPECT_EQ(g->last_started_level, -1);
    EXPECT_EQ(g->same_bomb_type, 1);
    EXPECT_EQ(g->need_passed_count, 20);
    EXPECT_EQ(g->loading_picture, "sp_loading_help0");
    EXPECT_TRUE(g->sound_on && g->music_on);
    // An empty save folder shows that building the manager writes no defaults; the profile file
    // first appears during of_init.
    EXPECT_TRUE(std::filesystem::is_empty(dir_path()));
}

TEST_F(BrimoManagerTest, RebuildGivesAFreshManager) {
    g->hand_over = "from_pause_retry";
    g->player_profile->money1 = 7;
    g->of_load_stage_model("001");
    // The old manager's level objects go with it (the leak check sees any that stay).
    g->level_model = new LevelModel("");
    g->hidden_model = new LevelModel("");
    g->level_targets = new LevelTargets("");
    g->refill_generator = new CellGenerator("", 6);
    g->egg_generator = new CellGenerator("", 6);
    g->good_egg_generator = new CellGenerator("", 6);
    BrimoManager::of_rebuild_global();
    EXPECT_EQ(g->hand_over, "");
    EXPECT_EQ(g->level_targets, nullptr);
    // The 7 set above was never saved, and the new manager has not loaded anything, so the balance
    // is the default 100.
    EXPECT_EQ(g->player_profile->money1, 100);
    EXPECT_EQ(g->stage_list, nullptr);
}

TEST_F(BrimoManagerTest, ScreenMetrics) {
    struct Case {
        float width, height, ui_scale, usable_height;
    };
    // The scale matches the smaller of width / 1080 and height / 1920: 2160x1920 gives min(2, 1) =
    // 1. The tall screens lose 30 units times that scale from the usable height, so 3200 - 30 *
    // 1440 / 1080 = 3160, while the 16:9 ones keep their full height. A zero size must give zeros.
    const Case cases[] = {
        {1080, 2340, 1.0f, 2310},         {1080, 1920, 1.0f, 1920},
        {720, 1280, 720.0f / 1080, 1280}, {1440, 3200, 1440.0f / 1080, 3160},
        {2160, 1920, 1.0f, 1920},         {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        g->of_set_screen_metrics(c.width, c.height);
        EXPECT_FLOAT_EQ(g->ui_scale, c.ui_scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(g->usable_height, c.usable_height) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(g->visible_width, c.width);
        EXPECT_FLOAT_EQ(g->visible_height, c.height);
    }
    g->of_set_screen_metrics(960, 1600);
    EXPECT_FLOAT_EQ(g->width_scale_480, 2);
    EXPECT_FLOAT_EQ(g->height_scale_800, 2);
    EXPECT_FLOAT_EQ(g->scale_x_1080, 960.0f / 1080);
    EXPECT_FLOAT_EQ(g->scale_y_1920, 1600.0f / 1920);
}

TEST_F(BrimoManagerTest, StartUpTakesTheVisibleSize) {
    // The size has to be set before of_init, which takes the metrics from it.
    harness.set_visible_size(plat::testkit::Harness::kTallPhone);
    g->of_init();
    EXPECT_FLOAT_EQ(g->visible_width, 1080);
    EXPECT_FLOAT_EQ(g->visible_height, 2340);
    EXPECT_FLOAT_EQ(g->ui_scale, 1);
    EXPECT_FLOAT_EQ(g->usable_height, 2310);
}

TEST_F(BrimoManagerTest, RandomDrawsAreSeededFromTheClockAtStartUp) {
    // Today's record exists, so no start-up draws a new day's goal of its own.
    save(std::string(DailyState::kFilePrefix) + "0", setting("_qqq_vvv_kkk_item_0728", "10"));
    // Each call is a complete new start at the given time. Draws left over from an earlier call
    // must not matter, because of_init seeds the generator again.
    auto first_draws = [&](double epoch) {
        BrimoManager::of_rebuild_global();
        harness.set_epoch(epoch);
        g->of_init();
        std::vector<int> draws;
        for (int i = 0; i < 4; ++i)
            draws.push_back(RandomSource::next());
        return draws;
    };
    // The fractions .4 and .9 fall in the same second and give the same draws; the next full
    // second gives others.
    std::vector<int> at_epoch = first_draws(1'700'000'000.4);
    EXPECT_EQ(first_draws(1'700'000'000.9), at_epoch) << "whole seconds seed the draws";
    EXPECT_NE(first_draws(1'700'000'001.0), at_epoch);

    // Only the start-up seeds: the later level-set loads and map builds go on with the draws.
    BrimoManager::of_rebuild_global();
    harness.set_epoch(1'700'000'000.4);
    g->of_init();
    std::vector<int> continued{RandomSource::next()};
    // The clock moves on so that a new seed would differ from the first. Neither call below may
    // seed or draw, or the remaining three numbers would no longer match.
    harness.advance(5);
    g->of_load_stage_model("001");
    g->of_apply_package_settings();
    for (int i = 1; i < 4; ++i)
        continued.push_back(RandomSource::next());
    EXPECT_EQ(continued, at_epoch);
}

TEST_F(BrimoManagerTest, OnlyExactFalseClearsAndExactTrueSets) {
    struct Case {
        std::string value;
        bool cleared, set;
    };
    // Whitespace is dropped even inside the word, so " fal se" counts as false, but upper case is
    // not accepted. Any other text leaves the default, which is on for the first five switches and
    // off for the last four. One value is written to all nine keys, so each row tests both kinds.
    const Case cases[] = {
        {"false", true, false}, {"False", false, false}, {"no", false, false},
        {"true", false, true},  {"TRUE", false, false},  {" fal se\r\n", true, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        BrimoManager::of_rebuild_global();
        std::string settings;
        for (const char* key :
             {"pub_layergame_doclear_first", "pub_auto_match", "pub_auto_clear",
              "pub_video_show_magic_effect", "pub_video_show_chess_board", "pub_green_model",
              "pub_video_down_one_direct", "ib_use_line_movie", "ib_use_social"})
            settings += setting(key, c.value);
        init_with(settings);
        for (bool on : {g->pub_layergame_doclear_first, g->pub_auto_match, g->pub_auto_clear,
                        g->pub_video_show_magic_effect, g->pub_video_show_chess_board})
            EXPECT_EQ(on, !c.cleared) << c.value;
        for (bool on : {g->pub_green_model, g->pub_video_down_one_direct, g->ib_use_line_movie,
                        g->ib_use_social})
            EXPECT_EQ(on, c.set) << c.value;
    }
}

TEST_F(BrimoManagerTest, BundledPackageSettingsKeepTheDefaults) {
    plat::FileUtils::get().set_search_paths({std::string(M3_SOURCE_DIR) + "/assets"});
    g->of_init();
    // The package settings are applied as well as read at start-up, because this step could change
    // the balance, show a toast or write the reward counter. With the bundled files it must do
    // none of these.
    g->of_apply_package_settings();
    EXPECT_EQ(g->same_bomb_type, 1);
    EXPECT_TRUE(g->pub_layergame_doclear_first && g->pub_auto_match && g->pub_auto_clear);
    EXPECT_TRUE(g->pub_video_show_magic_effect && g->pub_video_show_chess_board);
    EXPECT_FALSE(g->pub_green_model || g->pub_video_down_one_direct || g->ib_use_line_movie);
    EXPECT_EQ(g->language, "en");
    EXPECT_EQ(g->player_profile->money1, 100);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(has_saved(kRewardCountFile));
}

TEST_F(BrimoManagerTest, BundledMainLevelSetNamesLevelsOfThePack) {
    plat::FileUtils::get().set_search_paths({std::string(M3_SOURCE_DIR) + "/assets"});
    g->of_init();
    ASSERT_NE(g->stage_list, nullptr);
    ASSERT_GE(g->stage_list->of_count(), 1);
    // A comma at both ends lets a search for a number between two commas find the first and last
    // entries too, without 12 matching inside 112.
    EXPECT_EQ(g->stage_list->boss_list.front(), ',');
    EXPECT_EQ(g->stage_list->boss_list.back(), ',');
    for (const auto& entry : g->stage_list->entries)
        EXPECT_TRUE(plat::FileUtils::get().exists(entry.level_file)) << entry.level_file;
}

TEST_F(BrimoManagerTest, SameBombTypeKeepsOnlyTwoOrThree) {
    struct Case {
        std::string settings;
        int type;
    };
    // Numbers other than 2 and 3 leave the default of 1, and line breaks around the number are
    // ignored.
    const Case cases[] = {
        {setting("app_same_bomb_type", "3"), 3},         {setting("app_same_bomb_type", "2"), 2},
        {setting("app_same_bomb_type", "4"), 1},         {setting("app_same_bomb_type", "0"), 1},
        {setting("app_same_bomb_type", "\r\n3\r\n"), 3}, {"", 1},
    };
    for (const auto& c : cases) {
        BrimoManager::of_rebuild_global();
        init_with(c.settings);
        EXPECT_EQ(g->same_bomb_type, c.type) << c.settings;
    }
}

TEST_F(BrimoManagerTest, LanguageOfExactlyTwoCharacters) {
    struct Case {
        std::string settings, language;
    };
    // The length is measured after trimming, so " zh " with its line breaks is accepted. A value
    // of another length or a missing key ends as "en".
    const Case cases[] = {
        {setting("pub_current_language", "ja"), "ja"},
        {setting("pub_current_language", "\r\n zh \r\n"), "zh"},
        {setting("pub_current_language", "eng"), "en"},
        {setting("pub_current_language", "e"), "en"},
        {"", "en"},
    };
    for (const auto& c : cases) {
        BrimoManager::of_rebuild_global();
        init_with(c.settings);
        EXPECT_EQ(g->language, c.language) << c.settings;
    }
}

TEST_F(BrimoManagerTest, SoundSwitchesFromTheirFiles) {
    save("ib_music", "false");
    // The capital letter matters here too: "False" leaves the sound on.
    save("ib_sound", "False");
    g->of_init();
    EXPECT_FALSE(g->music_on);
    EXPECT_TRUE(g->sound_on);

    BrimoManager::of_rebuild_global();
    // The two values are swapped for the second start, so reading one switch from the other's file
    // would fail.
    save("ib_sound", "false");
    save("ib_music", "true");
    g->of_init();
    EXPECT_TRUE(g->music_on);
    EXPECT_FALSE(g->sound_on);
}

TEST_F(BrimoManagerTest, LastStartedLevelAndItsFails) {
    // A fail count without a recorded level is ignored and reads as 0. The file stays on disk, so
    // the second start, which also finds level 12, picks up the 3.
    save("_qqq_vvv_kkk_ccc_ddd_0678", "3");
    g->of_init();
    EXPECT_EQ(g->last_started_level, -1);
    EXPECT_EQ(g->last_level_fails, 0);

    BrimoManager::of_rebuild_global();
    save("_qqq_vvv_kkk_ccc_ddd_0677", "12");
    g->of_init();
    EXPECT_EQ(g->last_started_level, 12);
    EXPECT_EQ(g->last_level_fails, 3);

    BrimoManager::of_rebuild_global();
    std::filesystem::remove(dir_path() + "_qqq_vvv_kkk_ccc_ddd_0678");
    g->of_init();
    EXPECT_EQ(g->last_started_level, 12);
    EXPECT_EQ(g->last_level_fails, 0);
}

TEST_F(BrimoManagerTest, AssistTableRows) {
    asset("config/qqq_vvv_kkk_item_3000",
          setting("qqq_vvv_kkk_item_2000", "\r\n12,2\r\n 15, 3 \r\n\r\n20,1\r\n"));
    g->of_init();
    EXPECT_EQ(g->assist_table, (Matrix<int>{{12, 2}, {15, 3}, {20, 1}}));

    BrimoManager::of_rebuild_global();
    asset("config/qqq_vvv_kkk_item_3000", "");
    g->of_init();
    EXPECT_TRUE(g->assist_table.empty());
}

TEST_F(BrimoManagerTest, StartUpLoadsTheSubManagersAndTheMainLevelSet) {
    save(kProfileFile,
         setting("_qqq_vvv_kkk_item_0707", "321") + setting("_qqq_vvv_kkk_item_0710", "9"));
    save("_qqq_vvv_kkk_ccc_ddd_0694", setting("role", "2") + setting("clothes", "1"));
    asset(kModelAsset, model_of(10));
    // Each row starts with the level number. Levels 1 and 2 have a nonzero third value and level 3
    // has zero, so current_level becomes 1, the zero-based place of level 2. The model sets the
    // list's length, so three saved rows still give ten levels.
    save(kProgressFile, "1,true,3,10,0,false\n2,true,1,10,0,false\n3,true,0,0,0,false");
    g->of_init();
    EXPECT_EQ(g->player_profile->money1, 321);
    EXPECT_EQ(g->player_profile->money2, 9);
    EXPECT_EQ(g->role_clothes->of_get_role(), 2);
    EXPECT_EQ(g->role_clothes->of_get_clothes(), 1);
    EXPECT_EQ(g->mode, "001");
    ASSERT_NE(g->stage_list, nullptr);
    EXPECT_EQ(g->stage_list->of_count(), 10);
    EXPECT_EQ(g->current_level, 1);
}

TEST_F(BrimoManagerTest, LoadingALevelSetReplacesTheList) {
    asset(kModelAsset, model_of(4));
    g->of_load_stage_model("001");
    EXPECT_EQ(g->current_level, 0);
    StageLevelList* first = g->stage_list;
    ASSERT_NE(first, nullptr);

    // Progress is read when the set is loaded, so this file shows up after the next call and not
    // in the current list. All three rows have a nonzero third value, which puts current_level at
    // 2 and opens the fourth level although it has no row.
    save(kProgressFile, "1,true,1,5,0,false\n2,true,1,5,0,false\n3,true,2,5,0,false");
    g->of_load_stage_model("001");
    ASSERT_NE(g->stage_list, nullptr);
    EXPECT_EQ(g->current_level, 2);
    EXPECT_TRUE(g->stage_list->entries[3].opened);

    // The test writes no model for this set. Loading it gives an empty list, not a null one, and
    // resets current_level.
    g->of_load_stage_model("line");
    EXPECT_EQ(g->mode, "line");
    EXPECT_EQ(g->stage_list->of_count(), 0);
    EXPECT_EQ(g->current_level, 0);
}

TEST_F(BrimoManagerTest, FirstRunWritesTheDefaultProfile) {
    g->of_init();
    EXPECT_TRUE(has_saved(kProfileFile));
    BrimoManager::of_rebuild_global();
    // The second start finds the file written by the first and must read the same 100 from it.
    g->of_init();
    EXPECT_EQ(g->player_profile->money1, 100);
}

TEST_F(BrimoManagerTest, CoinRewardIsGrantedTimeCountTimes) {
    coin_reward(50, 2);
    g->of_init();
    // More calls than time_count allows: the reward stops after two grants, 100 + 2 * 50 = 200,
    // and the counter file keeps the number of grants made.
    for (int call = 0; call < 4; ++call)
        g->of_apply_package_settings();
    EXPECT_EQ(g->player_profile->money1, 200);
    EXPECT_EQ(saved(kRewardCountFile), "2");
    EXPECT_EQ(toasts(),
              (std::vector<std::string>(2, "Congratulations\xEF\xBC\x81 You got 50 gold coins!")));

    BrimoManager::of_rebuild_global();
    g->of_init();
    EXPECT_EQ(g->player_profile->money1, 200) << "the granted coins were saved";
}

TEST_F(BrimoManagerTest, CoinRewardEdgeCases) {
    struct Case {
        std::string reward, counter;
        std::int64_t coins;
        bool counter_written;
    };
    // An award of zero or less, a missing time_count or a used-up counter grants nothing and
    // leaves the counter file alone. A counter of -3 is below the limit, so one grant follows and
    // the file is rewritten.
    const Case cases[] = {
        {setting("award_count", "0") + setting("time_count", "5"), "", 100, false},
        {setting("award_count", "-5") + setting("time_count", "5"), "", 100, false},
        {setting("award_count", "50"), "", 100, false},
        {setting("award_count", "50") + setting("time_count", "2"), "-3", 150, true},
        {setting("award_count", "50") + setting("time_count", "2"), "2", 100, false},
        {"", "", 100, false},
    };
    for (const auto& c : cases) {
        // Saved files outlive the rebuild, so the counter of the previous case has to go first.
        std::filesystem::remove(dir_path() + kRewardCountFile);
        if (!c.counter.empty()) save(kRewardCountFile, c.counter);
        BrimoManager::of_rebuild_global();
        asset("config/apple_setting_coin_reward", c.reward);
        // Without of_init the saved profile is not loaded, so each case starts from 100 even after
        // an earlier case was paid.
        g->of_apply_package_settings();
        EXPECT_EQ(g->player_profile->money1, c.coins) << c.reward;
        EXPECT_EQ(saved(kRewardCountFile) != c.counter, c.counter_written) << c.reward;
    }
}

TEST_F(BrimoManagerTest, UnwritableCounterNeverCostsTheReward) {
    coin_reward(50, 1);
    // A folder under the counter's name makes writing that file fail. The coins must still be
    // granted and saved, which the fresh start below confirms with 150.
    std::filesystem::create_directory(dir_path() + kRewardCountFile);
    g->of_apply_package_settings();
    BrimoManager::of_rebuild_global();
    g->of_init();
    EXPECT_EQ(g->player_profile->money1, 150);
}

TEST_F(BrimoManagerTest, UnlockAllOpensEveryLevelAndNeverLowersABalance) {
    struct Case {
        std::string value;
        std::int64_t coins, money2, coins_after, money2_after;
        bool opens;
    };
    // Balances are raised to at least 5000 and 1000: 4999 becomes 5000, while 8000 stays.
    // Whitespace around the value is ignored, but "True" does not count.
    const Case cases[] = {
        {"true", 100, 0, 5000, 1000, true},
        {"true", 8000, 1500, 8000, 1500, true},
        {" true\r\n", 4999, 999, 5000, 1000, true},
        {"True", 100, 0, 100, 0, false},
        {"", 100, 0, 100, 0, false},
    };
    for (const auto& c : cases) {
        BrimoManager::of_rebuild_global();
        asset(kModelAsset, model_of(5));
        // The list must exist before the settings are applied, since unlocking changes its
        // entries. The later rows expect just level 1 open, so levels unlocked by earlier rows
        // must not come back from the saved files.
        g->of_load_stage_model("001");
        asset("config/apple_setting", setting("unlock_all", c.value));
        g->player_profile->money1 = c.coins;
        g->player_profile->money2 = c.money2;
        g->of_apply_package_settings();
        EXPECT_EQ(g->player_profile->money1, c.coins_after) << c.value;
        EXPECT_EQ(g->player_profile->money2, c.money2_after) << c.value;
        for (const auto& entry : g->stage_list->entries)
            EXPECT_EQ(entry.opened, c.opens || entry.number == 1) << c.value;
    }
    BrimoManager::of_rebuild_global();
    // stage_list is still null here, so the call has to cope without a list.
    g->of_apply_package_settings(); // no level set loaded yet
}

TEST_F(BrimoManagerTest, DeveloperUnlockFollowsTheBuild) {
    asset(kModelAsset, model_of(3));
    g->of_load_stage_model("001");
    EXPECT_FALSE(g->is_test_win_shown());
#ifdef M3_DEVELOPER_SWITCHES
    // The switch just sets a state; the levels and coins change when the settings are applied. No
    // unlock_all setting is written here, so the unlocking comes from the switch alone. Builds
    // without the macro check just that the test win is hidden.
    g->of_set_developer_unlock();
    g->of_apply_package_settings();
    EXPECT_TRUE(g->is_test_win_shown());
    EXPECT_TRUE(g->stage_list->entries[2].opened);
    EXPECT_EQ(g->player_profile->money1, 5000);
#endif
}

} // namespace
