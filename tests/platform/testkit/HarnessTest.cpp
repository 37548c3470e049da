/*
 * Checks the Harness itself: that its start and end reset the process-wide engine objects, that
 * simulated time moves in whole frames, and that its node queries and text dump describe the
 * scene. Reset is tested by changing Stage, FileUtils and Log under one harness and reading them
 * under the next.
 */
#include "platform/testkit/Harness.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/TouchHandler.h"
#include "platform/testkit/HostileLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plat::Node;
using plat::Stage;
using plat::testkit::Harness;

TEST(HarnessReset, HooksRunAtStartAndEndAndCanBeReplaced) {
    int runs = 0;
    Harness::add_reset_hook("test.counter", [&runs] { ++runs; });
    // The same name replaces the first hook. One harness runs the hook at its start and at its
    // end, which gives 2 * 10 = 20; the harness made after the removal adds nothing.
    Harness::add_reset_hook("test.counter", [&runs] { runs += 10; });
    { Harness h; }
    Harness::remove_reset_hook("test.counter");
    { Harness h; }
    EXPECT_EQ(runs, 20);
}

TEST(HarnessReset, EachHarnessStartsFromScratch) {
    std::string first_dir;
    {
        Harness h(Harness::kTiny);
        first_dir = plat::FileUtils::get().writable_dir();
        EXPECT_EQ(first_dir, h.writable_dir());
        plat::FileUtils::get().set_overlay("a.txt", "x");
        plat::Log::get().write("main", "hello");
        Stage::get().scheduler().set_time_scale(3);
        h.set_epoch(5);
        // Gets a scene running; the next harness has none, as it has not asked for one yet.
        h.scene();
        h.step(4);
    }
    Harness h;
    // The directory name is kept as a string, since the harness that owned it is gone.
    EXPECT_NE(plat::FileUtils::get().writable_dir(), first_dir);
    EXPECT_FALSE(plat::FileUtils::get().exists("a.txt"));
    EXPECT_TRUE(plat::Log::get().lines().empty());
    EXPECT_EQ(Stage::get().scheduler().time_scale(), 1);
    EXPECT_EQ(Stage::get().running_scene(), nullptr);
    EXPECT_EQ(Stage::get().frame_number(), 0u);
    EXPECT_EQ(h.now(), plat::Clock::kDefaultEpoch);
    EXPECT_EQ(h.visible_size(), Harness::kPhone);
    EXPECT_DOUBLE_EQ(Stage::get().frame_interval(), 1.0 / 60);
}

TEST(HarnessTime, AdvanceRoundsUpToWholeFramesAndUntilStopsEarly) {
    Harness h;
    EXPECT_EQ(h.advance(0.5), 30);
    // 0.01 s is 0.6 of a frame and is rounded up to one; 0 s runs no frame at all.
    EXPECT_EQ(h.advance(0.01), 1);
    EXPECT_EQ(h.advance(0), 0);
    const std::uint64_t start = Stage::get().frame_number();
    // The limit of 1 s would be 60 frames, but the condition holds after 10 and ends the wait
    // there.
    EXPECT_TRUE(h.advance_until([&] { return Stage::get().frame_number() >= start + 10; }, 1));
    EXPECT_EQ(Stage::get().frame_number(), start + 10);
    EXPECT_FALSE(h.advance_until([] { return false; }, 0.1));
}

TEST(HarnessQueries, FindShownAndTapANode) {
    Harness h;
    Node* button = Node::create();
    button->set_name("button");
    button->set_content_size({100, 50});
    button->set_position(200, 300);
    h.scene()->add_child(button);
    plat::TouchHandler* handler = plat::TouchHandler::create();
    plat::Vec2 where;
    handler->on_began = [&](const plat::Touch& t) {
        where = t.location;
        return true;
    };
    button->add_touch_handler(handler);
    EXPECT_EQ(h.find("button"), button);
    EXPECT_EQ(h.find_all("button").size(), 1u);
    EXPECT_TRUE(h.shown("button"));
    EXPECT_FALSE(h.shown("missing"));
    EXPECT_TRUE(h.tap(button));
    // The tap lands in the middle of the node: 200 + 100 / 2 = 250 and 300 + 50 / 2 = 325.
    EXPECT_EQ(where, plat::Vec2(250, 325));
    button->set_visible(false);
    EXPECT_FALSE(h.tap(button));
}

TEST(HarnessQueries, DumpIsAStableTextPicture) {
    Harness h;
    Node* panel = Node::create();
    panel->set_position(10, 20);
    panel->set_content_size({100, 50});
    h.scene()->add_child(panel, 3, std::string("panel"));
    Node* icon = Node::create();
    icon->set_scale(0.5f);
    icon->set_visible(false);
    icon->set_opacity(128);
    panel->add_child(icon, 0, 7);
    // Values at their defaults are left out: the panel shows z but no scale or opacity, the icon
    // neither z nor size. Depth in the tree sets the indent.
    EXPECT_EQ(h.dump(), "Scene pos=(0,0) size=(1080,1920)\n"
                        "  Node \"panel\" z=3 pos=(10,20) size=(100,50)\n"
                        "    Node tag=7 pos=(0,0) scale=(0.5,0.5) opacity=128 hidden\n");
    EXPECT_EQ(h.dump(icon), "Node tag=7 pos=(0,0) scale=(0.5,0.5) opacity=128 hidden\n");
}

TEST(HarnessQueries, DumpIgnoresTheProcessLocale) {
    Harness h;
    Node* node = Node::create();
    node->set_position(0.5f, 1234567.0f);
    h.scene()->add_child(node, 0, 12345);
    std::string dump;
    {
        // Lives only while the dump is made. A dump that followed the locale could write 0.5 with
        // a comma or group the digits of 12345.
        plat::testkit::HostileLocale comma_decimals;
        dump = h.dump(node);
    }
    // Numbers keep six significant digits, so 1234567 becomes 1.23457e+06.
    EXPECT_EQ(dump, "Node tag=12345 pos=(0.5,1.23457e+06)\n");
}

} // namespace
