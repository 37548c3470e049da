/*
 * Works the pause dialog through its widgets: the sound and music switches, the ways back into the
 * level, and the quit page with the lose page that follows it during a win streak. The fixture's
 * listener closes the dialog that reports to it, so a press can be followed from the click to the
 * dialog's removal. With each report it also notes the number of tracked level exits, which pins
 * down the order of report and tracking. Sounds are counted from the last time the audio record
 * was cleared, which open() does once the dialog stands.
 */
#include "scene/DialogPause.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "platform/content/Audio.h"
#include "platform/content/BitmapText.h"
#include "platform/content/Button.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Clicks.h"
#include "progress/PlayerProfile.h"
#include "progress/WinStreakEvent.h"
#include "scene/DialogAction.h"
#include "support/MenuTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using plat::testkit::click;

// Answers as the level layer does: closes the sender, and notes how many level exits the
// tracker had recorded when each report came.
class ClosingListener : public DialogActionListener {
public:
    // Notes the action and the exit count before closing the sender, so that nothing done by
    // of_close() can slip into them. A report without a sender is noted too.
    void doDialogAction(DialogPub* dialog, int action) override {
        reports.push_back(action);
        exits_at_report.push_back(level_exits());
        if (dialog) dialog->of_close();
    }
    // Looks for "level_exit" inside the first argument of the tracker calls. That argument has to
    // exist and be a string, otherwise at() or std::get throws.
    static std::size_t level_exits() {
        const auto calls = plat::ScriptedJavaBridge::get().calls_of("of_satcic_ostrel_track");
        return std::count_if(calls.begin(), calls.end(), [](const plat::JavaCall& call) {
            return std::get<std::string>(call.args.at(0)).find("level_exit") != std::string::npos;
        });
    }
    // doDialogAction adds one entry to both lists, so equal positions belong to the same report.
    std::vector<int> reports;
    std::vector<std::size_t> exits_at_report;
};

class DialogPauseTest : public testsupport::MenuTest {
protected:
    // The step lets the new dialog settle, and clearing the record afterwards keeps sounds of the
    // opening out of clicks().
    DialogPause* open() {
        dialog = DialogPause::make(harness.scene(), 10, &layer);
        harness.step();
        plat::Audio::get().clear_record();
        return dialog;
    }
    // The quit page, opened by the exit button.
    plat::Node* open_quit_page() {
        open();
        EXPECT_TRUE(click(harness, "button_exit"));
        return quit_page();
    }
    // Finds the page from a container inside it and goes up two levels, so a change in the nesting
    // of the layout has to be followed here. Gives null while no such container is in the scene.
    plat::Node* quit_page() const {
        return harness.find("node_content_container")
                   ? harness.find("node_content_container")->parent()->parent()
                   : nullptr;
    }
    plat::Button* quit_button(const std::string& name) const { return button(quit_page(), name); }
    static std::size_t clicks() {
        const auto played = plat::Audio::get().effects_played();
        return std::count(played.begin(), played.end(), PUI::kButtonClickSound);
    }
    // The argument is the number of wins, not the tier: 6 wins give tier 3. The window is opened
    // first, as a streak outside it has no tier.
    void streak_of_tier(int streak) {
        g->win_streak->of_start();
        g->win_streak->streak = streak;
    }

    ClosingListener layer;
    // Set by open(). It stays null in a test that makes its dialog directly.
    DialogPause* dialog = nullptr;
};

TEST_F(DialogPauseTest, FirstPageShowsEachSwitchAsItStands) {
    for (bool sound : {true, false}) {
        for (bool music : {true, false}) {
            // The switches are set before the dialog opens, as it takes their state then. All four
            // combinations are tried, and exactly one button of each pair may show.
            g->sound_on = sound;
            g->music_on = music;
            open();
            EXPECT_EQ(dialog->button_sound_enable->is_visible(), sound);
            EXPECT_EQ(dialog->button_sound_disable->is_visible(), !sound);
            EXPECT_EQ(dialog->button_music_enable->is_visible(), music);
            EXPECT_EQ(dialog->button_music_disable->is_visible(), !music);
            dialog->remove_from_parent(true);
        }
    }
    EXPECT_TRUE(harness.find(DialogPause::kRootName) == nullptr);
}

TEST_F(DialogPauseTest, SoundSwitchIsSavedAndClicksOnlyWhenTurnedOn) {
    open();
    // The button named enable is the one shown while sound is on, and pressing it turns sound off.
    ASSERT_TRUE(click(harness, dialog->button_sound_enable));
    EXPECT_FALSE(g->sound_on);
    EXPECT_EQ(saved(DialogPause::kSoundFile), "false");
    // The click follows the new state of the switch, so turning sound off is silent and turning it
    // on is heard.
    EXPECT_EQ(clicks(), 0u) << "turned off: no click";
    EXPECT_TRUE(dialog->button_sound_disable->is_visible());
    EXPECT_FALSE(dialog->button_sound_enable->is_visible());
    harness.advance(0.1);
    ASSERT_TRUE(click(harness, dialog->button_sound_disable));
    EXPECT_TRUE(g->sound_on);
    EXPECT_EQ(saved(DialogPause::kSoundFile), "true");
    EXPECT_EQ(clicks(), 1u) << "turned on: one click";
    EXPECT_TRUE(dialog->button_sound_enable->is_visible());
    EXPECT_TRUE(layer.reports.empty()) << "the switches report nothing";
}

TEST_F(DialogPauseTest, MusicSwitchStartsTheLevelMusicAtOnceAndStopsIt) {
    // Music has to be off before opening, so that the button which turns it on is the visible one.
    g->music_on = false;
    open();
    ASSERT_TRUE(click(harness, dialog->button_music_disable));
    EXPECT_TRUE(g->music_on);
    EXPECT_EQ(saved(DialogPause::kMusicFile), "true");
    EXPECT_TRUE(plat::Audio::get().is_music_playing());
    // The path has to be that of the level music, and it must start with the press, not when the
    // dialog closes.
    EXPECT_EQ(plat::Audio::get().music_path(), BrimoManager::of_get_game_music());
    EXPECT_TRUE(plat::Audio::get().is_music_looping());
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(dialog->button_music_enable->is_visible());
    harness.advance(0.1);
    ASSERT_TRUE(click(harness, dialog->button_music_enable));
    EXPECT_FALSE(g->music_on);
    EXPECT_EQ(saved(DialogPause::kMusicFile), "false");
    EXPECT_EQ(plat::Audio::get().music_state(), plat::Audio::MusicState::stopped);
    EXPECT_TRUE(dialog->button_music_disable->is_visible());
}

TEST_F(DialogPauseTest, EveryWayBackResumesOnceWithAClick) {
    struct Case {
        bool quit_page;
        const char* widget; // "": the back key
    };
    // Three ways back on each of the two pages: the close button, the area behind the dialog and
    // the back key. That area has a different name on each page.
    const Case cases[] = {
        {false, "button_close"}, {false, DialogPub::kBackSpriteName}, {false, ""},
        {true, "button_close"},  {true, "panel_dialog_back"},         {true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quit_page ? "quit page " : "first page ") + c.widget);
        layer.reports.clear();
        // Taken before the dialog opens, so the count must return to this value once it has
        // closed.
        const int before = g->open_dialog_count;
        plat::Node* page = c.quit_page ? open_quit_page() : open()->find(DialogPause::kRootName);
        ASSERT_NE(page, nullptr);
        // Drops what was played on the way to this page, so that the count of 1 belongs to the
        // press alone.
        plat::Audio::get().clear_record();
        const auto press = [&] {
            if (*c.widget)
                EXPECT_TRUE(click(harness, dynamic_cast<plat::Widget*>(page->find(c.widget))));
            else
                harness.back();
        };
        press();
        EXPECT_EQ(layer.reports, std::vector<int>{DialogAction::resume});
        EXPECT_EQ(clicks(), 1u);
        dialog->on_resume(); // closing now: nothing more is reported
        EXPECT_EQ(layer.reports.size(), 1u);
        // Closing takes time; the dialog is looked for only after two seconds.
        harness.advance(2);
        EXPECT_EQ(harness.find(DialogPause::kName), nullptr) << "closed by its listener";
        EXPECT_EQ(g->open_dialog_count, before);
    }
}

TEST_F(DialogPauseTest, WithoutAStreakQuitIsAtOnceAndRecordsTheExitAfterTheReport) {
    plat::Node* page = open_quit_page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(harness.shown(DialogPause::kRootName)) << "the first page is hidden";
    EXPECT_TRUE(harness.shown(page));
    ASSERT_TRUE(click(harness, quit_button("button_quit")));
    EXPECT_EQ(layer.reports, std::vector<int>{DialogAction::quit_from_pause});
    // At the moment of the report no exit was tracked yet, and afterwards there is one. The
    // listener is therefore told first.
    EXPECT_EQ(layer.exits_at_report, std::vector<std::size_t>{0});
    EXPECT_EQ(ClosingListener::level_exits(), 1u);
    // The record was last cleared in open(), so this one click sound covers both the exit and the
    // quit press.
    EXPECT_EQ(clicks(), 1u);
    // A second call on the dialog that has already quit must add neither a report nor a tracked
    // exit.
    dialog->on_quit_do();
    EXPECT_EQ(layer.reports.size(), 1u) << "quits once";
    EXPECT_EQ(ClosingListener::level_exits(), 1u);
}

TEST_F(DialogPauseTest, WithAStreakTheLosePageAsksAgain) {
    streak_of_tier(6); // tier 3
    plat::Node* page = open_quit_page();
    // Fetched before the lose page brings in a second button of the same name, so this pointer
    // surely means the outer one.
    plat::Button* quit = quit_button("button_quit");
    ASSERT_TRUE(click(harness, quit));
    EXPECT_TRUE(layer.reports.empty());
    // The lose page takes the place of the lost-life picture on the quit page.
    EXPECT_FALSE(harness.shown(page->find("node_life_minus_one")));
    plat::Node* holder = page->find("node_continuous_pass_level");
    ASSERT_TRUE(harness.shown(holder));
    plat::Node* boxes = holder->find("node_treasure_box_ani");
    ASSERT_NE(boxes, nullptr);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(boxes->find("box" + std::to_string(n))->is_visible(), n == 3) << n;
    ASSERT_TRUE(click(harness, quit));
    EXPECT_EQ(holder->children().size(), 1u) << "a second press shows no second lose page";
    EXPECT_TRUE(layer.reports.empty());
    // Searched from the holder, because the outer quit button has the same name and only the inner
    // one really quits.
    ASSERT_TRUE(click(harness, button(holder, "button_quit")));
    EXPECT_EQ(layer.reports, std::vector<int>{DialogAction::quit_from_pause});
    EXPECT_EQ(ClosingListener::level_exits(), 1u);
}

TEST_F(DialogPauseTest, LifeLabelTellsWhetherQuittingCostsALife) {
    // An end time one hour ahead gives "T". So does one equal to the present second, which still
    // counts as unlimited, while one second past gives "-1".
    const std::pair<std::int64_t, const char*> cases[] = {{3600, "T"}, {-1, "-1"}, {0, "T"}};
    for (const auto& [end_from_now, text] : cases) {
        g->player_profile->life_unlimited_end_time =
            plat::Stage::get().clock().whole_seconds() + end_from_now;
        plat::Node* page = open_quit_page();
        auto* label = dynamic_cast<plat::BitmapText*>(page->find("label_life_count_number"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text) << end_from_now;
        // quit_page() searches the whole scene by name, so the old page must go before the next
        // case opens its own.
        dialog->remove_from_parent(true);
    }
}

TEST_F(DialogPauseTest, WithoutAListenerItClosesItself) {
    const int before = g->open_dialog_count;
    // Made directly, because open() would pass the fixture's listener. With none to answer, the
    // dialog has to close itself and still bring the count of open dialogs back.
    DialogPause::make(harness.scene(), 10, nullptr);
    harness.step();
    EXPECT_TRUE(click(harness, "button_close"));
    harness.advance(2);
    EXPECT_EQ(harness.find(DialogPause::kName), nullptr);
    EXPECT_EQ(g->open_dialog_count, before);
}

} // namespace
