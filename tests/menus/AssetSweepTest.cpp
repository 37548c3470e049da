#include "board/rules/FailReason.h"
#include "board/rules/ToolAction.h"
#include "board/view/BoardEffects.h"
#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/OptionalNames.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/StageLevelList.h"
#include "menus/DialogAwardChest.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyCoin.h"
#include "menus/DialogBuyMagic.h"
#include "menus/DialogCompetitionResult.h"
#include "menus/DialogExitGame.h"
#include "menus/DialogPrivacyPolicy.h"
#include "menus/DialogRankStart.h"
#include "menus/DialogRate.h"
#include "menus/DialogRoleSelect.h"
#include "menus/DialogSelectMagic.h"
#include "menus/DialogSevendayLogin.h"
#include "menus/DialogSnowmanShow.h"
#include "menus/DialogTreasureStart.h"
#include "menus/LayerHome.h"
#include "menus/LayerStageMap.h"
#include "menus/PanelPubButtonActivity.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/MissRecord.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogContinue.h"
#include "scene/DialogPause.h"
#include "scene/LayerGame.h"
#include "support/BoardViewTest.h"
#include "support/MenuTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// Every look-up by name the game made and the package could not answer, but the presence
// tests' names, one a line.
std::string unexpected_misses() {
    std::string out;
    for (const auto& m : plat::MissRecord::get().except(OptionalNames::of_all()))
        out += "  " + plat::MissRecord::describe(m) + "\n";
    return out;
}

// How the sweep goes on after a level's first settle: no further, won, lost, or every tool's
// effect fired at the middle square.
enum class Ending { none, win, fail, tools };

// The level of every number in the pack: its board is built, the level layer starts and the
// first settle plays, then the level is won (every goal reached) or lost (the continue dialog,
// then the give-up and the failed level's restart), and nothing the game asks for is missing.
class AssetSweepLevelTest : public testsupport::BoardViewTest,
                            public ::testing::WithParamInterface<std::tuple<int, Ending>> {};

TEST_P(AssetSweepLevelTest, PlaysWithNothingMissing) {
    const auto [level, ending] = GetParam();
    g->of_load_stage_model("001");
    ASSERT_EQ(g->of_start(level - 1), 1);
    // A tutorial level's help picture is in the pack (the level drops its help without it).
    char file[32];
    std::snprintf(file, sizeof file, "qvk_guan_qia/ab_%04d.cd", level);
    const bool names_help =
        plat::FileUtils::get().read_text(file).find("[help_png_begin]") != std::string::npos;
    EXPECT_EQ(g->level_model->help_png_begin.empty(), !names_help) << "level " << level;
    // The level layer as the game builds it: its level-start dialog, whose play runs the start
    // sequence (the ready-go movie, the start gifts) up to the first settle.
    plat::Stage::get().replace_scene(LayerGame::createScene());
    plat::Stage::get().apply_pending_scene();
    layer = dynamic_cast<LayerGame*>(harness.find("layer_game_current"));
    ASSERT_TRUE(layer && layer->board);
    harness.advance(0.5);
    if (harness.find("button_play")) { // the first levels start without the dialog
        ASSERT_TRUE(plat::testkit::click(harness, "button_play"));
    }
    harness.advance(6);
    ASSERT_TRUE(layer->started) << "level " << level;
    if (ending == Ending::win) layer->doDialogAction(nullptr, LayerGame::kSkipLevel);
    if (ending == Ending::fail) {
        board().do_finish_fail_ask_goon(FAIL_NO_MOVES);
        harness.advance(3);
        // The continue dialog closes itself before it reports.
        if (auto* dialog = dynamic_cast<DialogPub*>(layer->child_by_name(DialogContinue::kName)))
            dialog->of_close();
        layer->doDialogAction(nullptr, LayerGame::kGiveUp);
    }
    const LevelModel& model = *g->level_model;
    const GridPos middle(model.row_count / 2, model.column_count / 2);
    for (int kind = 1; ending == Ending::tools && kind <= TOOL_WHEEL_LAST; ++kind) {
        ToolAction tool = ToolAction::make_at(model, static_cast<ToolKind>(kind), middle);
        if (tool.is_fish_tool()) board().effects->of_create_fish_active(tool);
        board().effects->of_play_tool_needing(tool);
        harness.advance(1);
    }
    harness.advance(12);
    const std::string misses = unexpected_misses();
    EXPECT_TRUE(misses.empty()) << "level " << level << " misses:\n" << misses;
}

// The numbers of the pack's level files, "ab_0001.cd" onward.
std::vector<int> pack_levels() {
    std::vector<int> out;
    for (int n = 1;; ++n) {
        char name[48];
        std::snprintf(name, sizeof name, "/assets/qvk_guan_qia/ab_%04d.cd", n);
        if (!std::filesystem::exists(std::string(M3_SOURCE_DIR) + name)) return out;
        out.push_back(n);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AssetSweepLevelTest,
                         ::testing::Combine(::testing::ValuesIn(pack_levels()),
                                            ::testing::Values(Ending::none, Ending::win,
                                                              Ending::fail, Ending::tools)));

// Every dialog and stand-in of the menus opens over a scene with nothing missing.
class AssetSweepDialogTest : public testsupport::MenuTest {};

TEST_F(AssetSweepDialogTest, EveryDialogOpensWithNothingMissing) {
    using Open = std::function<DialogPub*(plat::Node*)>;
    auto* l = &listener;
    const std::vector<std::pair<std::string, Open>> dialogs = {
        {"award", [l](plat::Node* s) { return DialogAwardShow::make(s, 999, l); }},
        {"chest",
         [](plat::Node* s) { return DialogAwardChest::makeWithCallback(s, 999, nullptr); }},
        {"select", [l](plat::Node* s) { return DialogSelectMagic::make(s, 900, l); }},
        {"buy-magic", [l](plat::Node* s) { return DialogBuyMagic::make(s, 999, l); }},
        {"shop", [l](plat::Node* s) { return DialogBuyCoin::make(s, 999, l); }},
        {"rate", [l](plat::Node* s) { return DialogRate::make(s, 999, l); }},
        {"privacy", [l](plat::Node* s) { return DialogPrivacyPolicy::make(s, 999, l); }},
        {"exit", [l](plat::Node* s) { return DialogExitGame::make(s, 999, l); }},
        {"snowman", [l](plat::Node* s) { return DialogSnowmanShow::make(s, 999, l); }},
        {"rank-start", [l](plat::Node* s) { return DialogRankStart::make(s, 999, l); }},
        {"competition-result",
         [l](plat::Node* s) { return DialogCompetitionResult::make(s, 999, l); }},
        {"sevenday", [l](plat::Node* s) { return DialogSevendayLogin::make(s, 999, l); }},
        {"role", [l](plat::Node* s) { return DialogRoleSelect::make(s, 999, l); }},
        {"activity-panel", [](plat::Node* s) { return PanelPubButtonActivity::make(s, 999); }},
        {"treasure-start", [l](plat::Node* s) { return DialogTreasureStart::make(s, 999, l); }},
        {"pause", [l](plat::Node* s) { return DialogPause::make(s, 999, l); }},
    };
    g->hand_over = "ONLY_SHOW:coin_big,800;hammer,1;life_unlimited,2;beforesame,1";
    for (const auto& [name, open] : dialogs) {
        plat::MissRecord::get().clear();
        DialogPub* dialog = open(harness.scene());
        EXPECT_TRUE(dialog) << name;
        harness.advance(3);
        const std::string misses = unexpected_misses();
        EXPECT_TRUE(misses.empty()) << name << " misses:\n" << misses;
        if (dialog && plat::is_live(dialog)) dialog->of_close();
        harness.advance(2);
    }
}

TEST_F(AssetSweepDialogTest, ThePauseDialogsPagesFindEverything) {
    // Its switches both ways, the quit page and, with a winning streak, the lose page.
    g->win_streak->streak = 3;
    DialogPause* pause = DialogPause::make(harness.scene(), 999, &listener);
    ASSERT_TRUE(pause);
    harness.advance(1);
    for (int i = 0; i < 2; ++i) {
        pause->on_sound();
        pause->on_music();
    }
    pause->on_exit_page();
    harness.advance(1);
    pause->on_quit();
    harness.advance(2);
    const std::string misses = unexpected_misses();
    EXPECT_TRUE(misses.empty()) << misses;
}

TEST_F(AssetSweepDialogTest, TheMenuScenesRunWithNothingMissing) {
    // A first start: the home page with its privacy notice and preload, play, the loading scene
    // and level 1; then the level map, where level 1's button opens the level-start dialog and
    // its play builds the level.
    auto click_if_shown = [this](const char* name) {
        if (harness.find(name) && harness.shown(harness.find(name))) {
            EXPECT_TRUE(plat::testkit::click(harness, name));
        }
    };
    plat::Stage::get().replace_scene(LayerHome::createScene());
    harness.advance(1);
    click_if_shown("button_ok");
    harness.advance(2);
    ASSERT_TRUE(plat::testkit::click(harness, "button_play"));
    harness.advance(3);
    EXPECT_TRUE(harness.find("layer_game_current"));
    harness.advance(6);
    plat::Stage::get().replace_scene(LayerStageMap::createScene());
    harness.advance(2);
    ASSERT_TRUE(plat::testkit::click(harness, "button_level_1"));
    harness.advance(1);
    ASSERT_TRUE(plat::testkit::click(harness, "button_play"));
    harness.advance(6);
    EXPECT_TRUE(harness.find("layer_game_current"));
    const std::string misses = unexpected_misses();
    EXPECT_TRUE(misses.empty()) << misses;
}

} // namespace
