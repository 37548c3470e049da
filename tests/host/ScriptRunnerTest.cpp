/*
 * Drives ScriptRunner with short scripts and checks its tally, its printed report and its effect
 * on the scene, the Java bridge, the audio record and the writable directory. Some tests hand over
 * a whole script through run(), which also finishes it; others launch first, prepare state in C++
 * and then feed single lines through run_line. The tally keeps adding up over both ways, so later
 * expectations in a test include the earlier failures.
 */
#include "host/ScriptRunner.h"
#include "platform/content/Audio.h"
#include "platform/content/Button.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A runner whose "app" is one node named "box" that the launch adds; it asks the Java side
// for the day number while launching.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Finishing prints the tally, but run_line still works afterwards and keeps counting, which
    // many tests here rely on.
    void run(const std::string& script) {
        std::istringstream in(script);
        runner.run(in);
        runner.finish();
    }
    std::string printed() const { return out.str(); }

    plat::testkit::Harness harness;
    std::ostringstream out;
    int launches = 0;
    // Stays -1 if the launch never ran, and becomes -1 as well if the bridge had no answer for
    // "day".
    std::int64_t day_at_launch = -1;
    // Declared last because members are built in order: the harness, the stream and the counters
    // must exist before the runner and its launch callback can use them.
    host::ScriptRunner runner{
        harness, out, [this] {
            ++launches;
            plat::Node* box = plat::Node::create();
            box->set_content_size({10, 10});
            harness.scene()->add_child(box, 0, "box");
            day_at_launch =
                plat::ScriptedJavaBridge::get().call_long("Velsinor", "day", "()J").value_or(-1);
        }};
};

TEST_F(ScriptRunnerTest, TalliesExpectationsAndEndsWithTheTallyLine) {
    run("expect shown box\nexpect hidden box\nexpect hidden nothing\n");
    EXPECT_EQ(runner.passed(), 2);
    EXPECT_EQ(runner.failed(), 1);
    EXPECT_TRUE(printed().ends_with("\n2 passed, 1 failed\n")) << printed();
    EXPECT_NE(printed().find("FAIL line 2: expect hidden box (shown)"), std::string::npos);
}

TEST_F(ScriptRunnerTest, LinesThatCannotRunCountAsFailures) {
    // Eleven lines, one failure each: unknown commands, missing or malformed arguments, a negative
    // or NaN time, an unknown node, a path leaving the directory and an unclosed quote. A bad line
    // doesn't stop the ones after it.
    run("frobnicate\nadvance\nadvance -1\nadvance nan\nstep 1e3\ntap 1\nexpect sideways box\n"
        "java answer m notanumber\ndump scene nothing\nexpect file ../escape x\nx \"open\n");
    EXPECT_EQ(runner.passed(), 0);
    EXPECT_EQ(runner.failed(), 11);
}

TEST_F(ScriptRunnerTest, JavaSetUpComesBeforeTheLaunchAndEverythingElseAfter) {
    // The answer for "day" must be in place when the launch callback asks for it, so java lines
    // may not trigger the launch. The frame count of 3 comes from "step 2" plus a bare "step",
    // which means one; launching and echo add no frames.
    run("java answer day 20240131\njava missing of_rate\necho hello\nstep 2\nstep\n");
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(day_at_launch, 20240131);
    EXPECT_EQ(plat::Stage::get().frame_number(), 3u);
}

TEST_F(ScriptRunnerTest, GameLinesFailWithoutALevelToWorkOn) {
    // No level set is loaded here, so no level can start and nothing was built to show.
    run("game board\ngame hint\ngame start 0\ngame start x\ngame start 1\ngame fly\n"
        "game init extra\n");
    EXPECT_EQ(runner.passed(), 0);
    EXPECT_EQ(runner.failed(), 7);
    EXPECT_NE(printed().find("FAIL line 5: game start 1 (the level refused)"), std::string::npos)
        << printed();
}

TEST_F(ScriptRunnerTest, ActivityLinesPrintTheStatesAndRefuseBadWords) {
    // The first four lines succeed; the other six are refused for a pass level of 0 or x, an
    // unknown word, or extra words. Passing level 21 right after the start is enough to lift the
    // streak to tier 1.
    run("game daily\ngame tasks\ngame streak start\ngame streak pass 21\n"
        "game streak pass 0\ngame streak pass x\ngame streak go\ngame daily extra\n"
        "game tasks 1 2\ngame streak start now\n");
    EXPECT_EQ(runner.failed(), 6) << printed();
    EXPECT_NE(printed().find("game streak pass 21: active, streak 1, tier 1, left 24:00:00, "
                             "tier rose"),
              std::string::npos)
        << printed();
}

TEST_F(ScriptRunnerTest, AScriptWithoutLinesStillLaunches) {
    run("");
    EXPECT_EQ(launches, 1);
    // Cuts out the last line. The search starts at size - 2 to skip the final newline; if there is
    // no earlier one, npos + 1 wraps to 0 and the whole text is taken.
    EXPECT_EQ(printed().substr(printed().rfind('\n', printed().size() - 2) + 1),
              "0 passed, 0 failed\n");
}

TEST_F(ScriptRunnerTest, ExpectJavaMatchesTheArgumentsWhenGiven) {
    auto& java = plat::ScriptedJavaBridge::get();
    run("launch\n");
    java.call_void("Velsinor", "show", "(Ljava/lang/String;J)V",
                   {std::string("shop"), std::int64_t{3}});
    // From here a call to "gone" finds no method. The attempt below must not count as a call that
    // happened, so "expect no-java gone" holds and "expect java gone" fails.
    java.set_missing("gone");
    java.call_void("Velsinor", "gone", "()V");
    for (const char* line : {"expect java show", "expect java show shop 3", "expect no-java gone",
                             "expect no-java never"})
        runner.run_line(line, 1);
    EXPECT_EQ(runner.failed(), 0);
    // Once arguments are given they must match in full: "shop" alone fails against the recorded
    // shop and 3, although naming no arguments at all matched.
    for (const char* line : {"expect java show shop 4", "expect java show shop", "expect java gone",
                             "expect no-java show"})
        runner.run_line(line, 1);
    EXPECT_EQ(runner.failed(), 4);
}

TEST_F(ScriptRunnerTest, ExpectJavaHasLooksIntoTheLastCallOnly) {
    auto& java = plat::ScriptedJavaBridge::get();
    run("launch\n");
    for (const char* text : {"first=1\r\n", "second=2\r\n"})
        java.call_void("Velsinor", "track", "(Ljava/lang/String;)V", {std::string(text)});
    // The doubled backslashes reach the script as \r and \n escapes, which the quoted word turns
    // into the real line ending. The bare 2 shows that part of the text is enough.
    for (const char* line : {"expect java-has track \"second=2\\r\\n\"", "expect java-has track 2"})
        runner.run_line(line, 1);
    EXPECT_EQ(runner.failed(), 0);
    // "first" was in the earlier call only, "never" was not called, and the last line lacks the
    // text to look for.
    for (const char* line :
         {"expect java-has track first", "expect java-has never x", "expect java-has track"})
        runner.run_line(line, 1);
    EXPECT_EQ(runner.failed(), 3);
}

TEST_F(ScriptRunnerTest, TrackAndAdLinesNeedTheirWords) {
    // Five lines fail: tool_use and video-can lack a word, "now" is one too many, and both fly
    // lines are unknown. An ad that is not shown is reported but is no failure.
    run("track level_start\ntrack tool_use\ntrack level_start now\ntrack fly\n"
        "ad video-can\nad fly x\nad inter page_succ\n");
    EXPECT_EQ(runner.failed(), 5) << printed();
    EXPECT_NE(printed().find("track level_start: 1 records"), std::string::npos) << printed();
    EXPECT_NE(printed().find("ad inter page_succ: not shown"), std::string::npos) << printed();
}

TEST_F(ScriptRunnerTest, ClickNeedsAShownNode) {
    // No launch line is needed, since the first click launches the app and so creates the box.
    run("click box\nclick nothing\n");
    EXPECT_EQ(runner.failed(), 1);
    harness.find("box")->set_visible(false);
    runner.run_line("click box", 3);
    EXPECT_EQ(runner.failed(), 2);
}

TEST_F(ScriptRunnerTest, ClickOnAWidgetFailsWhenItCannotTakeTheClick) {
    run("launch\n");
    plat::Button* button = plat::Button::create();
    button->set_content_size({100, 100});
    button->set_position(500, 500);
    harness.scene()->add_child(button, 0, "ok");
    runner.run_line("click ok", 1);
    EXPECT_EQ(button->click_count(), 1);
    // The button is still visible and found by name, so the failure comes from its state, and the
    // report gives that reason.
    button->set_enabled(false);
    runner.run_line("click ok", 2);
    EXPECT_EQ(runner.failed(), 1);
    EXPECT_NE(out.str().find("FAIL line 2: click ok (widget \"ok\" is disabled)"),
              std::string::npos)
        << out.str();
}

TEST_F(ScriptRunnerTest, SoundAndMusicExpectationsReadTheAudioRecord) {
    run("launch\n");
    plat::Audio::get().play_effect("a.mp3");
    plat::Audio::get().play_music("m.mp3", true);
    for (const char* line : {"expect sound a.mp3", "expect no-sound b.mp3", "expect music m.mp3"})
        runner.run_line(line, 1);
    EXPECT_EQ(runner.failed(), 0);
    // Paused music counts as no music, so the same "expect music m.mp3" that held before fails
    // afterwards. Played effects stay on record.
    plat::Audio::get().pause_music();
    for (const char* line : {"expect no-music", "dump sounds"})
        runner.run_line(line, 2);
    EXPECT_EQ(runner.failed(), 0);
    for (const char* line : {"expect sound b.mp3", "expect no-sound a.mp3", "expect music m.mp3"})
        runner.run_line(line, 3);
    EXPECT_EQ(runner.failed(), 3);
}

TEST_F(ScriptRunnerTest, ExpectFileReadsTheWritableDirectory) {
    run("launch\n");
    std::ofstream(harness.writable_dir() + "saved") << "[a]1[a]";
    for (const char* line :
         {"expect file saved [a]1[a]", "expect file-has saved 1[a", "expect no-file other"})
        runner.run_line(line, 1);
    EXPECT_EQ(runner.failed(), 0);
    // "file" compares the whole content, unlike "file-has", so [a]1 fails against [a]1[a]. The
    // absolute path is refused like one that climbs out with "..".
    for (const char* line : {"expect file saved [a]1", "expect no-file saved",
                             "expect file other x", "expect file /etc/passwd x"})
        runner.run_line(line, 1);
    EXPECT_EQ(runner.failed(), 4);
    // A directory, or a NUL that would cut the name down to the directory, is no file.
    std::filesystem::create_directory(harness.writable_dir() + "dir");
    // The count stays at 4, so all of these lines hold. "saved\x00more" matters most: cut at the
    // NUL it would name the existing file "saved", and no-file would fail.
    for (const char* line : {"expect no-file dir", R"(expect no-file "\x00")",
                             R"(expect no-file "saved\x00more")", "dump file dir"})
        runner.run_line(line, 2);
    EXPECT_EQ(runner.failed(), 4);
}

TEST_F(ScriptRunnerTest, FileLinesWriteTheWritableDirectoryWithoutLaunching) {
    // File lines can prepare saved data before the app starts, so they must not cause the launch;
    // only the later run() does.
    runner.run_line("file saved \"[a]1[a]\\n\"", 1);
    runner.run_line("file ../escape x", 2);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(runner.failed(), 1);
    std::ifstream in(harness.writable_dir() + "saved");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[a]1[a]\n");
    // The count of 1 is still the refused escape path; reading back the written text adds no
    // failure.
    run("expect file saved \"[a]1[a]\\n\"\n");
    EXPECT_EQ(runner.failed(), 1);
}

TEST_F(ScriptRunnerTest, ClickTakesTheFrontDialogsButtonAndTheFirstOfOneDialog) {
    run("launch\n");
    auto add_button = [](plat::Node* parent, float x) {
        plat::Button* button = plat::Button::create();
        button->set_content_size({100, 100});
        // The buttons are 100 wide and at least 200 apart, so they never overlap and each click
        // count shows which one was chosen.
        button->set_position(x, 500);
        parent->add_child(button, 0, "button_ok");
        return button;
    };
    plat::Node* page = plat::Node::create();
    plat::Node* dialog = plat::Node::create();
    harness.scene()->add_child(page);
    // Order 5 puts the dialog in front of the page. Its button must win although the page's button
    // of the same name was added earlier; within the dialog the one added first wins.
    harness.scene()->add_child(dialog, 5);
    plat::Button* behind = add_button(page, 100);
    plat::Button* first = add_button(dialog, 300);
    plat::Button* second = add_button(dialog, 600);
    runner.run_line("click button_ok", 1);
    EXPECT_EQ(behind->click_count(), 0);
    EXPECT_EQ(first->click_count(), 1);
    EXPECT_EQ(second->click_count(), 0);
    dialog->set_visible(false);
    runner.run_line("click button_ok", 2);
    EXPECT_EQ(behind->click_count(), 1);
    EXPECT_EQ(runner.failed(), 0);
}

} // namespace
