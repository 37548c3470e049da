/*
 * Tests the step from layout text to live nodes and timelines. Layouts are registered as overlays,
 * built by path, and then searched by name to check type, properties and place in the tree. Much
 * of the attention goes to included files: what the including node overrides, where its children
 * go, and how cycles and long chains of includes end. Missing files, wrong value kinds and unknown
 * types must give null, defaults or plain nodes, depending on how much of the layout is still
 * readable.
 */
#include "platform/content/LayoutLoader.h"
#include "platform/content/BitmapText.h"
#include "platform/content/Button.h"
#include "platform/content/ListView.h"
#include "platform/content/LoadingBar.h"
#include "platform/content/ScrollView.h"
#include "platform/content/Text.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

// One dialog that holds a case for many tests, so a change here affects several of them. The
// percent of 140, the type "Gizmo" and the missing include are bad input whose handling is checked
// below. Both list items include the same file.
const char* kDialog = R"({
  "root": {"type": "Layer", "name": "dialog", "size": [1080, 1920], "children": [
    {"type": "Panel", "name": "panel_pub", "size": [1080, 1920], "background": "colour",
     "background_color": [0, 0, 0], "background_opacity": 120},
    {"type": "Button", "name": "button_close", "tag": 5, "position": [900, 1700],
     "size": [120, 100], "anchor": [0.5, 0.5], "z": 3, "enabled": false},
    {"type": "Text", "name": "label_count", "text": "12", "color": [255, 0, 0]},
    {"type": "TextBMFont", "name": "fnt_level", "text": "Level 1", "font": "number/f.fnt"},
    {"type": "LoadingBar", "name": "loadingbar_percent", "percent": 140},
    {"type": "ListView", "name": "lsv_gifts", "size": [400, 100], "item_margin": 10,
     "direction": "horizontal", "scroll_bar": false, "children": [
       {"type": "File", "name": "panel_item_demo_0", "file": "csb/item.csb"},
       {"type": "File", "name": "panel_item_demo_1", "file": "csb/item.csb", "visible": false}]},
    {"type": "ScrollView", "name": "scroll", "size": [100, 100], "inner_size": [900, 50],
     "children": [{"name": "inside"}]},
    {"type": "File", "file": "csb/missing.csb", "name": "empty_slot"},
    {"type": "Gizmo", "name": "unknown_kind", "rotation": 45, "scale": [2, 0.5], "opacity": 80}
  ]},
  "timeline": {"frames": 45}
})";

// Its label has the same name as the one in the dialog, which gives the search tests duplicates to
// tell apart.
const char* kItem = R"({"root": {"name": "item_root", "size": [100, 80], "anchor": [0.5, 0.5],
  "children": [{"type": "TextBMFont", "name": "label_count", "text": "x1"}]}})";

class LayoutLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "csb/missing.csb", which the dialog also names, must stay unregistered for the empty
        // slot test to hold.
        FileUtils::get().set_overlay("csb/dialog.csb", kDialog);
        FileUtils::get().set_overlay("csb/item.csb", kItem);
    }
    testkit::Harness h;
};

TEST_F(LayoutLoaderTest, BuildsTypesNamesSizesAndAnchors) {
    Node* root = LayoutLoader::create_node("csb/dialog.csb");
    ASSERT_TRUE(root);
    EXPECT_STREQ(root->type_name(), "Layer");
    EXPECT_EQ(root->content_size(), (Size{1080, 1920}));
    auto* close = dynamic_cast<Button*>(root->find("button_close"));
    // The cast gives null for a wrong node type as well as for a missing name, so this covers both
    // before the pointer is used.
    ASSERT_TRUE(close);
    EXPECT_EQ(close->tag(), 5);
    EXPECT_EQ(close->z_order(), 3);
    EXPECT_EQ(close->anchor_point(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(close->content_size(), (Size{120, 100}));
    EXPECT_FALSE(close->is_enabled());
    // Disabled and touch-enabled are separate flags: "enabled": false leaves the button's touch
    // default on.
    EXPECT_TRUE(close->is_touch_enabled());
    auto* panel = dynamic_cast<Panel*>(root->find("panel_pub"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->background(), Panel::Background::color);
    EXPECT_EQ(panel->background_opacity(), 120);
    // A panel, unlike a button, does not take touches unless the layout says so.
    EXPECT_FALSE(panel->is_touch_enabled());
    auto* text = dynamic_cast<Text*>(root->find("label_count"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(text->color(), (Color3B{255, 0, 0}));
    EXPECT_EQ(dynamic_cast<BitmapText*>(root->find("fnt_level"))->text(), "Level 1");
    // 140 is limited to 100.
    EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(root->find("loadingbar_percent"))->percent(), 100);
    Node* unknown = root->find("unknown_kind");
    // An unknown type falls back to a plain node that still gets the common properties such as
    // rotation, scale and opacity.
    EXPECT_STREQ(unknown->type_name(), "Node");
    EXPECT_FLOAT_EQ(unknown->rotation(), 45);
    EXPECT_FLOAT_EQ(unknown->scale_y(), 0.5f);
    EXPECT_EQ(unknown->opacity(), 80);
}

TEST_F(LayoutLoaderTest, FindFindAllAndNestedFiles) {
    Node* root = LayoutLoader::create_node("csb/dialog.csb");
    ASSERT_TRUE(root);
    // Depth first in child order: the dialog's own label comes before the items' labels.
    EXPECT_EQ(root->find("label_count"), root->child_by_name("label_count"));
    auto labels = root->find_all("label_count");
    // One label is the dialog's own and two come from the two copies of the item file.
    ASSERT_EQ(labels.size(), 3u);
    // The included root took the including node's name, so it is "panel_item_demo_0" and not
    // "item_root".
    EXPECT_EQ(labels[1]->parent()->name(), "panel_item_demo_0");
    auto* list = dynamic_cast<ListView*>(root->find("lsv_gifts"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->item_count(), 2u);
    EXPECT_EQ(list->item(1)->name(), "panel_item_demo_1");
    // Visibility too comes from the including node; the item file says nothing about it.
    EXPECT_FALSE(list->item(1)->is_visible());
    EXPECT_EQ(list->item_by_name("panel_item_demo_0"), list->item(0));
    EXPECT_FALSE(list->is_scroll_bar_enabled());
    EXPECT_FLOAT_EQ(list->item_margin(), 10);
    // The including node gives no size, so the one from the item file stands.
    EXPECT_EQ(list->item(0)->content_size(), (Size{100, 80}));
    // The item width of 100 plus the margin of 10. Both items share one anchor, so it cancels out
    // of the difference, and the hidden item still has its place in the row.
    EXPECT_FLOAT_EQ(list->item(1)->position_x() - list->item(0)->position_x(), 110);
    auto* scroll = dynamic_cast<ScrollView*>(root->find("scroll"));
    ASSERT_TRUE(scroll);
    // The inner area is at least as large as the view: the height of 50 is raised to 100, while
    // 900 is already wider.
    EXPECT_EQ(scroll->inner_size(), (Size{900, 100}));
    // A scroll view's children hang under its inner container, so their parent is not the scroll
    // view itself.
    EXPECT_EQ(scroll->find("inside")->parent(), scroll->inner_container());
    Node* empty = root->find("empty_slot");
    ASSERT_TRUE(empty);
    // An include that cannot be loaded leaves a node with the given name and no children, so code
    // that looks it up still finds it.
    EXPECT_EQ(empty->child_count(), 0u);
}

// An included file's root may be a list or a scroll view: the including node's own children
// and inner size go where that kind of node takes them.
TEST_F(LayoutLoaderTest, AnIncludedListOrScrollRootTakesTheIncludingNodesChildren) {
    FileUtils::get().set_overlay("csb/list.csb",
                                 R"({"root": {"type": "ListView", "name": "list"}})");
    FileUtils::get().set_overlay(
        "csb/scroll.csb",
        R"({"root": {"type": "ScrollView", "name": "scroll", "size": [100, 100]}})");
    // Neither include has a name of its own, so the lists are found below by the names in their
    // own files.
    FileUtils::get().set_overlay("csb/holder.csb", R"({"root": {"children": [
        {"type": "File", "file": "csb/list.csb", "children": [{"name": "a"}, {"name": "b"}]},
        {"type": "File", "file": "csb/scroll.csb", "inner_size": [900, 50],
         "children": [{"name": "inside"}]}]}})");
    Node* root = LayoutLoader::create_node("csb/holder.csb");
    ASSERT_TRUE(root);
    auto* list = dynamic_cast<ListView*>(root->find("list"));
    ASSERT_TRUE(list);
    // The children became list items and not merely child nodes, which is what the item count
    // shows.
    ASSERT_EQ(list->item_count(), 2u);
    EXPECT_EQ(list->item(1)->name(), "b");
    auto* scroll = dynamic_cast<ScrollView*>(root->find("scroll"));
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->inner_size(), (Size{900, 100}));
    EXPECT_EQ(scroll->find("inside")->parent(), scroll->inner_container());
}

TEST_F(LayoutLoaderTest, EachLoadBuildsFreshNodes) {
    Node* a = LayoutLoader::create_node("csb/dialog.csb");
    Node* b = LayoutLoader::create_node("csb/dialog.csb");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a->find("button_close"), b->find("button_close"));
    // Changing one tree must not show in the other, even though both come from the same text.
    a->find("label_count")->set_visible(false);
    EXPECT_TRUE(b->find("label_count")->is_visible());
}

TEST_F(LayoutLoaderTest, MissingOrMalformedGivesNull) {
    // The text breaks off inside the child list, so the file exists but does not parse.
    FileUtils::get().set_overlay("csb/broken.csb", "{\"root\": {\"children\": [");
    EXPECT_FALSE(LayoutLoader::create_node("csb/none.csb"));
    EXPECT_FALSE(LayoutLoader::create_node("csb/broken.csb"));
    EXPECT_FALSE(LayoutLoader::create_timeline("csb/broken.csb"));
    EXPECT_FALSE(LayoutLoader::create_node(""));
    for (const char* file : {"csb/none.csb", "csb/broken.csb", ""}) {
        const LayoutLoader::WithTimeline built = LayoutLoader::create_with_timeline(file);
        // Both parts must be null together; a node without its timeline would be a half-built
        // result.
        EXPECT_FALSE(built.node || built.timeline) << file;
    }
}

TEST_F(LayoutLoaderTest, NodeWithTimelineIsTheLayoutsTreeAndTimeline) {
    const LayoutLoader::WithTimeline built = LayoutLoader::create_with_timeline("csb/dialog.csb");
    ASSERT_TRUE(built.node && built.timeline);
    EXPECT_TRUE(built.node->find("button_close"));
    EXPECT_EQ(built.timeline->frame_count(), 45);
    // A timeline from the loader stands still until play is called on it.
    EXPECT_FALSE(built.timeline->is_playing());
}

TEST_F(LayoutLoaderTest, ValuesOfTheWrongKindReadAsDefaults) {
    // Ends inside the child list, so that the test can either add one more child or close the list
    // with the second text. The tag of 1e40 and the z of 1e300 are numbers, but far beyond the
    // range of an int.
    const std::string odd_nodes = R"({"root": {"type": 7, "name": ["x"], "tag": 1e40,
      "position": "here", "size": [-5, "tall"], "anchor": {"x": 1}, "scale": "big",
      "rotation": "left", "visible": "yes", "opacity": -3, "color": [999, -1], "z": 1e300,
      "children": [
        {"type": "Button", "name": "b", "normal": 5, "enabled": "no", "title": ["t"]},
        {"type": "ListView", "name": "l", "item_margin": "wide", "children": {"a": 1}},
        {"type": "ScrollView", "name": "s", "inner_size": 3},
        {"type": "LoadingBar", "name": "bar", "percent": "full"},
        {"type": "Skeleton", "name": "k", "skeleton": 3},
        {"type": "Particle", "name": "p", "file": false},
        {"type": "File", "name": "f", "file": 12})";
    const std::string odd_timeline =
        R"(]}, "timeline": {"fps": -60, "frames": "many", "ranges": {"a": 5, "b": ["x", 1e20]}}})";
    // A child that is no node makes the file malformed.
    FileUtils::get().set_overlay("csb/bad_child.csb",
                                 odd_nodes + ", \"not a node\"" + odd_timeline);
    // The text is valid JSON here; the string among the children alone makes the whole layout
    // fail.
    EXPECT_FALSE(LayoutLoader::create_node("csb/bad_child.csb"));
    // Otherwise every node stands, with defaults for what it cannot read.
    FileUtils::get().set_overlay("csb/odd.csb", odd_nodes + odd_timeline);
    Node* root = LayoutLoader::create_node("csb/odd.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->position(), (Vec2{0, 0}));
    // The negative width and the width-like word "tall" both end up as 0.
    EXPECT_EQ(root->content_size(), (Size{0, 0}));
    EXPECT_FLOAT_EQ(root->scale_x(), 1);
    // -3 is clamped to 0, which is the lower limit and not the default.
    EXPECT_EQ(root->opacity(), 0);
    EXPECT_EQ(root->color(), (Color3B{255, 0, 0})); // clamped; a missing channel is 0
    // The root's seven children all stand. The list's own "children" is an object instead of an
    // array and is not read as nodes.
    EXPECT_EQ(root->child_count(), 7u);
    for (const char* name : {"b", "l", "s", "bar", "k", "p", "f"}) {
        EXPECT_TRUE(root->find(name)) << name;
    }
    Timeline* t = LayoutLoader::create_timeline("csb/odd.csb");
    ASSERT_TRUE(t);
    // A rate of -60 is unusable and gives the default of 60, not its absolute value; the sample
    // rate of 30 in the document test shows that good values are kept.
    EXPECT_FLOAT_EQ(t->fps(), 60);
    EXPECT_EQ(t->frame_count(), 0);
    h.scene()->add_child(root);
    root->run_action(t);
    // No expectation follows. The five steps show that a looping timeline of zero frames neither
    // crashes nor hangs.
    t->play(true);
    h.step(5);
}

// Depth of the first-child chain below the node.
int first_child_depth(const Node* n) {
    int depth = 0;
    // Follows the first child only, so siblings do not count. A node without children gives 0.
    for (; n->child_count(); n = n->children().front())
        ++depth;
    return depth;
}

TEST_F(LayoutLoaderTest, IncludeCyclesStopAtTheFirstRepeat) {
    // Three includes of itself would otherwise build 3^16 copies before the nesting limit.
    FileUtils::get().set_overlay("csb/self.csb", R"({"root": {"children": [
        {"type": "File", "file": "csb/self.csb", "name": "a"},
        {"type": "File", "file": "csb/self.csb", "name": "b"},
        {"type": "File", "file": "csb/self.csb", "name": "c"}]}})");
    // Here the cycle runs through two files, so comparing an include with its immediate file would
    // not be enough to stop it.
    FileUtils::get().set_overlay(
        "csb/ping.csb",
        R"({"root": {"name": "ping", "children": [{"type": "File", "file": "csb/pong.csb"}]}})");
    FileUtils::get().set_overlay(
        "csb/pong.csb",
        R"({"root": {"name": "pong", "children": [{"type": "File", "file": "csb/ping.csb"}]}})");
    Node* self = LayoutLoader::create_node("csb/self.csb");
    ASSERT_TRUE(self);
    ASSERT_EQ(self->child_count(), 3u);
    for (const Node* include : self->children()) {
        // The file is already being built when its own include is reached, so the include becomes
        // an empty node that keeps its name.
        EXPECT_EQ(include->child_count(), 0u) << include->name();
    }
    Node* ping = LayoutLoader::create_node("csb/ping.csb");
    ASSERT_TRUE(ping);
    EXPECT_EQ(first_child_depth(ping), 2); // ping > pong > empty node for ping again
    // The including node has no name, so the name from the included root remains.
    EXPECT_EQ(ping->children().front()->name(), "pong");
}

TEST_F(LayoutLoaderTest, NestedFilesStopAtTheNestingLimit) {
    // Files exist up to two levels past the limit. Without a limit the chain would reach depth
    // kMaxNesting + 3, where the first missing file ends it, so the smaller depth expected below
    // can come only from the limit.
    for (int i = 0; i <= LayoutLoader::kMaxNesting + 2; ++i)
        FileUtils::get().set_overlay(
            "csb/level" + std::to_string(i) + ".csb",
            R"({"root": {"children": [{"type": "File", "file": "csb/level)" +
                std::to_string(i + 1) + R"(.csb"}]}})");
    Node* top = LayoutLoader::create_node("csb/level0.csb");
    ASSERT_TRUE(top);
    EXPECT_EQ(first_child_depth(top), LayoutLoader::kMaxNesting + 1); // the last is empty
}

} // namespace
