/*
 * Checks how MissRecord collects look-ups that find nothing. Misses come from failed node searches
 * in the tree or from direct calls to note, and are read back as a list or as text. The tests
 * cover counting of repeats, the silent scopes of Quiet, filtering by allowed node names and the
 * empty record a new harness starts with.
 */
#include "platform/runtime/MissRecord.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

using plat::MissRecord;

TEST(MissRecordTest, ALookUpByNameThatFindsNothingIsNotedOnceWithItsCount) {
    plat::testkit::Harness h;
    plat::Node* root = plat::Node::create();
    plat::Node* panel = plat::Node::create();
    panel->set_name("panel_up");
    plat::Node* deep = plat::Node::create();
    deep->set_name("label_moves");
    panel->add_child(deep);
    root->add_child(panel);
    h.scene()->add_child(root);

    EXPECT_EQ(root->find("label_moves"), deep);
    EXPECT_EQ(root->child_by_name("panel_up"), panel);
    EXPECT_TRUE(MissRecord::get().misses().empty());

    EXPECT_FALSE(root->find("label_time"));           // searched through every level: noted once
    EXPECT_FALSE(root->child_by_name("label_moves")); // a grandchild is no child
    EXPECT_FALSE(panel->find("label_time"));
    EXPECT_TRUE(root->find_all("label_time").empty()); // a list may be empty
    // The two label_time misses, from root and from panel, share one entry marked x2. A single
    // miss carries no count.
    EXPECT_EQ(MissRecord::describe_all(MissRecord::get().misses()),
              (std::vector<std::string>{"node \"label_time\" x2", "node \"label_moves\""}));
}

TEST(MissRecordTest, ProbesUnderQuietAndTheHarnessFindAreNotTheGames) {
    plat::testkit::Harness h;
    {
        MissRecord::Quiet probe;
        // Two scopes overlap, so ending the inner one must not end the silence of the outer.
        MissRecord::Quiet nested;
        EXPECT_FALSE(h.scene()->find("dialog_continue_csb"));
    }
    // The harness's own find leaves no entry for a missing node, while the same name looked up
    // through the scene below does.
    EXPECT_FALSE(h.find("button_close"));
    EXPECT_TRUE(MissRecord::get().misses().empty());
    EXPECT_FALSE(h.scene()->find("button_close")); // quiet ended with its scope
    EXPECT_EQ(MissRecord::get().misses().size(), 1u);
}

TEST(MissRecordTest, AllowedNodeNamesAreLeftOutAndNothingElse) {
    plat::testkit::Harness h;
    MissRecord& r = MissRecord::get();
    r.note(MissRecord::Kind::node, "node_top_pos_95");
    r.note(MissRecord::Kind::node, "");
    // An empty name is noted under two kinds. The allowed list holds "" but applies to nodes only,
    // so the frame entry stays and two of the four are left.
    r.note(MissRecord::Kind::frame, "");
    r.note(MissRecord::Kind::animation, "act_idle", "spine/ui/role.skel");
    const auto left = r.except({"node_top_pos_95", ""});
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(MissRecord::describe(left[0]), "frame \"\"");
    EXPECT_EQ(MissRecord::describe(left[1]), "animation spine/ui/role.skel \"act_idle\"");
}

TEST(MissRecordTest, AFreshHarnessStartsWithAnEmptyRecord) {
    {
        // The first harness must be gone before the next is built, hence the inner block.
        plat::testkit::Harness h;
        MissRecord::get().note(MissRecord::Kind::frame, "f0.png");
    }
    plat::testkit::Harness h;
    EXPECT_TRUE(MissRecord::get().misses().empty());
}

} // namespace
