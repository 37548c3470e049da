/*
 * Checks that purchase results arriving from Java on another thread are held until the next
 * harness step and only then change the player profile. Each test sends a message, looks at the
 * profile before the step where that matters, steps, and looks again. The handlers must be
 * installed first, either directly by the fixture or through the manager's own start-up.
 */
#include "core/NativeEntries.h"

#include "core/BrimoManager.h"
#include "platform/java/JavaNatives.h"
#include "progress/PlayerProfile.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using testsupport::GameTest;

// The Java side calls the native methods on a thread of its own.
void from_java_thread(const std::function<void()>& work) {
    // Joining at once means the native call has returned before the test goes on, so a check made
    // before the step cannot race with it.
    std::thread(work).join();
}

class NativeEntriesTest : public GameTest {
protected:
    void SetUp() override { NativeEntries::of_install(); }
};

TEST_F(NativeEntriesTest, APurchaseFromAnotherThreadReachesTheProfileInTheNextStep) {
    from_java_thread([] { plat::JavaNatives::buy_item_ok("zorvane.c.0099"); });
    // The balance is still 100 because the message is only queued; the step then adds 1000 and
    // gives 1100.
    EXPECT_EQ(g->player_profile->money1, 100);
    EXPECT_FALSE(has_saved("zorvane.c.0099"));
    harness.step();
    EXPECT_EQ(g->player_profile->money1, 1100);
    EXPECT_EQ(g->player_profile->buy_state, PurchaseState::succeeded);
    EXPECT_EQ(saved("zorvane.c.0099"), "1");

    from_java_thread([] { plat::JavaNatives::buy_item_fail(); });
    // The failure is queued as well, so the earlier success stays visible until the step.
    EXPECT_EQ(g->player_profile->buy_state, PurchaseState::succeeded);
    harness.step();
    EXPECT_EQ(g->player_profile->buy_state, PurchaseState::failed);
}

TEST_F(NativeEntriesTest, MessagesGoToTheManagerCurrentWhenTheyRun) {
    from_java_thread([] {
        plat::JavaNatives::buy_item_ok("offerwall40");
        plat::JavaNatives::buy_item_fail();
    });
    // The manager is replaced while both messages wait. They must reach the new one: its 7 plus
    // the 40 of the offer gives 47, and the later failure message sets the final state.
    BrimoManager::of_rebuild_global();
    g->player_profile->money1 = 7;
    harness.step();
    EXPECT_EQ(g->player_profile->money1, 47);
    EXPECT_EQ(g->player_profile->buy_state, PurchaseState::failed);
}

// Stands outside the fixture, whose set-up would install the handlers and hide what the manager's
// start-up does.
TEST(NativeEntriesStartUpTest, TheManagersStartUpInstallsThem) {
    plat::testkit::Harness harness; // leaves no handlers installed
    // Sent with no handler installed, this message has no effect, even after a step.
    plat::JavaNatives::buy_item_fail();
    harness.step();
    EXPECT_EQ(g->player_profile->buy_state, PurchaseState::idle) << "nothing installed yet";

    g->of_init();
    plat::JavaNatives::buy_item_fail();
    harness.step();
    EXPECT_EQ(g->player_profile->buy_state, PurchaseState::failed);
}

} // namespace
