/*
 * Delivers purchase results from the Java class and checks the profile, the saved files and the
 * Java log before and after one harness step. The delivery itself must leave the profile and the
 * writable directory untouched; the changes are due in harness.step(). Calls to take_log empty the
 * log, so each one shows what arrived since the previous one.
 */
#include "JvmTest.h"

#include "core/BrimoManager.h"
#include "core/NativeEntries.h"
#include "platform/jni/JniNatives.h"
#include "progress/PlayerProfile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace std::string_literals;

// The game's native entries against the real VM: the activity's Java thread reports, the game
// handles the report on the engine thread in the next step.
class NativeEntriesJniTest : public jnitest::JvmTest {
protected:
    // The base SetUp comes first because it creates the bridge and the env that register_on needs.
    void SetUp() override {
        jnitest::JvmTest::SetUp();
        ASSERT_TRUE(plat::JniNatives::register_on(env, "HostActivity"));
        BrimoManager::of_rebuild_global();
        NativeEntries::of_install();
    }
    // A file that cannot be opened reads as an empty string.
    std::string saved(const std::string& name) const {
        std::ifstream in(harness.writable_dir() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    PlayerProfile& profile() { return *g->player_profile; }
};

TEST_F(NativeEntriesJniTest, AStarterPackBoughtThenAFailureArriveInTheNextStep) {
    ASSERT_TRUE(bridge->call_void("HostActivity", "deliver_purchase", "(Ljava/lang/String;)V",
                                  {"zorvane.p0.0199"s}));
    ASSERT_TRUE(bridge->call_void("HostActivity", "deliver_fail", "()V"));
    EXPECT_EQ(take_log(), "acknowledge zorvane.p0.0199\n") << "acknowledged before it reports";
    EXPECT_EQ(profile().money1, 100);
    EXPECT_TRUE(std::filesystem::is_empty(harness.writable_dir()));

    harness.step();
    // The profile goes from 100 to 3100, the 3000 of coin_big in buy_award.
    EXPECT_EQ(profile().money1, 3100);
    EXPECT_EQ(profile().of_get_magic("beforesame")->count, 2);
    EXPECT_EQ(profile().of_get_magic("beforebombbomb")->count, 2);
    EXPECT_EQ(profile().of_get_magic("hammer")->count, 2);
    EXPECT_EQ(saved("_qqq_vvv_kkk_ccc_ddd_0671"), "true");
    EXPECT_EQ(saved("zorvane.p0.0199"), "1");
    EXPECT_NE(saved("_qqq_vvv_kkk_ccc_ddd_0689").find("[_qqq_vvv_kkk_item_0707]3100["),
              std::string::npos);
    EXPECT_EQ(take_log(), "of_noad_set\n");
    // Both reports are handled in the same step, in order of delivery: the award of the purchase
    // is still there while the state is already that of the failure.
    EXPECT_EQ(profile().buy_award, "coin_big,3000;beforesame,1;beforebombbomb,1;hammer,1");
    EXPECT_EQ(profile().buy_state, PurchaseState::failed) << "the failure came after it";
}

TEST_F(NativeEntriesJniTest, AMessageWithAnUnpairedSurrogateArrivesRepaired) {
    ASSERT_TRUE(bridge->call_void("HostActivity", "deliver_broken_message", "()V"));
    harness.step();
    // The three escaped bytes are U+FFFD in UTF-8, standing where the lone surrogate was, which
    // has no valid UTF-8 form.
    EXPECT_NE(take_log().find("\nerror_info=unknown purchase id: zorvane.c.0099\xEF\xBF\xBD\r\n"),
              std::string::npos);
    EXPECT_EQ(profile().buy_state, PurchaseState::failed);
    EXPECT_EQ(profile().money1, 100);
}

} // namespace
