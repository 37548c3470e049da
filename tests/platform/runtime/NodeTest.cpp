/*
 * Tests plat::Node as a tree and as a coordinate space. The tree tests cover child order,
 * searches, refused additions, lifetime, enter and exit order, cleanup and visibility; the
 * geometry tests work out transforms by hand and compare. A harness is set up first in each test,
 * and its step lets the release pool drop new nodes, so a test that steps must have them held by a
 * parent, a retain or a RefPtr.
 */
#include "platform/runtime/Node.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/TouchHandler.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::Node;
using plat::Rect;
using plat::Vec2;
using plat::testkit::Harness;

// Makes a node with a name, held only by the release pool until the caller adds it to a parent.
Node* named(const std::string& name) {
    Node* n = Node::create();
    n->set_name(name);
    return n;
}

TEST(NodeTree, ChildrenAreInZThenArrivalOrder) {
    Harness h;
    Node* root = Node::create();
    root->add_child(named("b"), 1);
    root->add_child(named("a"), 0);
    root->add_child(named("c"), 1);
    root->add_child(named("back"), -1);
    std::string order;
    for (const Node* child : root->children())
        order += child->name() + " ";
    EXPECT_EQ(order, "back a b c ");
    root->child_by_name("b")->set_z_order(1); // same z: stays
    // Only a real change of z counts as a new arrival: a goes behind c, while b, set to the z it
    // already had, keeps its place before c.
    root->child_by_name("a")->set_z_order(1); // moves behind the last of z 1
    order.clear();
    for (const Node* child : root->children())
        order += child->name() + " ";
    EXPECT_EQ(order, "back b c a ");
}

TEST(NodeTree, FindIsDepthFirstInChildOrder) {
    Harness h;
    Node* root = Node::create();
    Node* left = named("left");
    Node* right = named("right");
    root->add_child(left, 0);
    root->add_child(right, 1);
    Node* deep = named("x");
    left->add_child(deep);
    Node* shallow = named("x");
    right->add_child(shallow);
    EXPECT_EQ(root->find("x"), deep);
    // child_by_name looks at direct children only, and both nodes named x are one level further
    // down.
    EXPECT_EQ(root->child_by_name("x"), nullptr);
    // Results follow the search order: deep lies under left (z 0), which is walked before right (z
    // 1).
    EXPECT_EQ(root->find_all("x"), (std::vector<Node*>{deep, shallow}));
    EXPECT_EQ(root->find("none"), nullptr);
    right->set_tag(9);
    EXPECT_EQ(root->child_by_tag(9), right);
}

TEST(NodeTree, BadAdditionsAreIgnored) {
    Harness h;
    Node* root = Node::create();
    Node* child = Node::create();
    root->add_child(child);
    Node* other = Node::create();
    other->add_child(child); // already has a parent
    child->add_child(root);  // would make a cycle
    root->add_child(root);
    root->add_child(nullptr);
    EXPECT_EQ(child->parent(), root);
    EXPECT_EQ(other->child_count(), 0u);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(root->child_count(), 1u);
}

TEST(NodeTree, RemovalReleasesAndCanKeepTheNodeAlive) {
    Harness h;
    Node* root = Node::create();
    // root is in no scene, so without this reference the step below would free it along with its
    // child.
    root->retain();
    Node* child = Node::create();
    root->add_child(child);
    h.step(); // the release pool lets go: only the tree holds the child now
    child->retain();
    root->remove_child(child);
    EXPECT_TRUE(plat::is_live(child));
    EXPECT_EQ(child->parent(), nullptr);
    // Gives up the last reference. From here on child is only an address to ask is_live about and
    // must not be dereferenced.
    child->release();
    EXPECT_FALSE(plat::is_live(child));
    Node* a = Node::create();
    Node* b = Node::create();
    root->add_child(a);
    root->add_child(b);
    // Lets the pool drop its references to a and b; otherwise both would still be live after the
    // removal.
    h.step();
    root->remove_all_children();
    EXPECT_FALSE(plat::is_live(a));
    EXPECT_FALSE(plat::is_live(b));
    root->release();
}

TEST(NodeTree, EnterRunsParentFirstAndExitChildrenFirst) {
    // Logs enter and exit, and notes which scene the stage reports as running at the moment of
    // entering.
    struct Probe : Node {
        std::vector<std::string>* log = nullptr;
        Node* running_scene_at_enter = nullptr;
        void on_enter() override {
            log->push_back("enter " + name());
            running_scene_at_enter = plat::Stage::get().running_scene();
        }
        void on_exit() override { log->push_back("exit " + name()); }
    };
    Harness h;
    std::vector<std::string> log;
    auto probe = [&log](const std::string& name) {
        Probe* p = plat::create<Probe>();
        p->log = &log;
        p->set_name(name);
        return p;
    };
    h.scene();
    plat::Scene* next = plat::Scene::create();
    Probe* parent = probe("parent");
    Probe* child = probe("child");
    parent->add_child(child);
    next->add_child(parent);
    plat::Stage::get().replace_scene(next);
    // Gives the stage a step to carry out the scene change before the results are read.
    h.step();
    // The stage must already name the new scene as running while its nodes enter, so that on_enter
    // can rely on it.
    EXPECT_EQ(parent->running_scene_at_enter, next);
    // Keeps parent, and through it child, alive for the checks after the removal.
    plat::RefPtr<Node> keep(parent);
    parent->remove_from_parent(false);
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "exit child",
                                             "exit parent"}));
    EXPECT_FALSE(parent->is_running());
    EXPECT_FALSE(child->is_running());
}

TEST(NodeTree, CleanupCoversTheWholeSubtree) {
    Harness h;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->add_child(child);
    h.scene()->add_child(parent);
    // One counter serves the action, the tick and the key callback, so a single zero at the end
    // proves that none of them ran.
    int ran = 0;
    child->run_action(
        plat::act::sequence({plat::act::delay(0.1f), plat::act::call([&] { ++ran; })}));
    child->schedule_update();
    child->schedule("tick", 0, [&](float) { ++ran; });
    plat::KeyHandler* keys = plat::KeyHandler::create();
    keys->on_released = [&](int, plat::KeyEvent&) { ++ran; };
    child->add_key_handler(keys);
    child->add_touch_handler(plat::TouchHandler::create());
    plat::RefPtr<Node> keep(parent);
    parent->remove_from_parent(true);
    EXPECT_EQ(child->running_action_count(), 0u);
    EXPECT_FALSE(child->is_scheduled("tick"));
    EXPECT_FALSE(plat::Stage::get().scheduler().has_update(child));
    EXPECT_FALSE(keys->is_attached());
    // Counts key and touch handlers together, so it also covers the touch handler, to which the
    // test keeps no pointer.
    EXPECT_EQ(plat::Stage::get().input().handler_count(), 0u);
    // Adding the subtree back would wake anything that had merely been paused. One second is well
    // past the 0.1 s delay, and back() would trigger the key handler.
    h.scene()->add_child(parent);
    h.advance(1);
    h.back();
    EXPECT_EQ(ran, 0);
}

TEST(NodeTree, VisibilityOfAncestorsHidesTheSubtree) {
    Harness h;
    Node* parent = Node::create();
    Node* child = Node::create();
    h.scene()->add_child(parent);
    parent->add_child(child);
    EXPECT_TRUE(h.shown(child));
    parent->set_visible(false);
    // Hiding the parent leaves the child's own flag alone; only the check through the ancestors
    // changes.
    EXPECT_TRUE(child->is_visible());
    EXPECT_FALSE(child->is_visible_in_tree());
    EXPECT_FALSE(h.shown(child));
}

TEST(NodeGeometry, TransformsBetweenNodeAndWorld) {
    Harness h;
    Node* parent = Node::create();
    parent->set_position(100, 200);
    parent->set_scale(2);
    Node* child = Node::create();
    child->set_content_size({10, 20});
    child->set_anchor_point({0.5f, 0.5f});
    child->set_position(5, 5);
    parent->add_child(child);

    // The child's corner lies at (5, 5) - (5, 10) = (0, -5) in the parent. Scaled by 2 and moved
    // by (100, 200), that is (100, 190).
    EXPECT_EQ(child->convert_to_world_space({0, 0}), Vec2(100, 190));
    // The _ar variants measure from the anchor instead of the corner: (5, 5) * 2 + (100, 200) =
    // (110, 210).
    EXPECT_EQ(child->convert_to_world_space_ar({0, 0}), Vec2(110, 210));
    EXPECT_EQ(child->convert_to_node_space({110, 210}), Vec2(5, 10));
    EXPECT_EQ(child->convert_to_node_space_ar({110, 210}), Vec2(0, 0));
    // bounding_box is in the parent's space, so the parent's scale shows only in the world box,
    // where 10 x 20 becomes 20 x 40.
    EXPECT_EQ(child->bounding_box(), Rect(0, -5, 10, 20));
    EXPECT_EQ(child->world_bounding_box(), Rect(100, 190, 20, 40));
}

TEST(NodeGeometry, RotationIsClockwiseAndScalePerAxis) {
    Harness h;
    Node* node = Node::create();
    node->set_rotation(90);
    const Vec2 turned = node->convert_to_world_space({1, 0});
    EXPECT_NEAR(turned.x, 0, 1e-5);
    // A quarter turn takes (1, 0) to (0, -1), which is clockwise with y pointing up. The tolerance
    // absorbs rounding in the sine and cosine.
    EXPECT_NEAR(turned.y, -1, 1e-5);
    node->set_rotation(0);
    node->set_scale(2, 3);
    EXPECT_EQ(node->convert_to_world_space({1, 1}), Vec2(2, 3));
    node->set_scale(0); // singular: the inverse falls back to the identity
    EXPECT_EQ(node->convert_to_node_space({4, 4}), Vec2(4, 4));
}

} // namespace
