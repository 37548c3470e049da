#include "platform/content/ListView.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace plat;

Node* item(const std::string& name, float height) {
    Node* n = Node::create();
    n->set_name(name);
    n->set_content_size({100, height});
    return n;
}

// The items' names and lower edges in the inner container, top to bottom.
std::vector<std::string> layout(const ListView& list) {
    std::vector<std::string> out;
    for (const Node* n : list.items())
        out.push_back(n->name() + "@" + std::to_string(int(n->bounding_box().min_y())));
    return out;
}

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        list = ListView::create();
        list->set_content_size({200, 300});
        list->set_item_margin(10);
        h.scene()->add_child(list);
    }
    testkit::Harness h;
    ListView* list = nullptr;
};

TEST_F(ListViewTest, VerticalItemsStackDownFromTheTopWithTheMargin) {
    list->push_back_item(item("a", 50));
    Node* b = item("b", 80);
    b->set_anchor_point({0.5f, 0.5f}); // placed by its edges, whatever its anchor
    list->push_back_item(b);
    EXPECT_EQ(layout(*list), (std::vector<std::string>{"a@250", "b@160"}));
    EXPECT_EQ(list->inner_size(), (Size{200, 300})); // never smaller than the view
    list->insert_item(item("top", 20), 0);
    EXPECT_EQ(layout(*list), (std::vector<std::string>{"top@280", "a@220", "b@130"}));
    for (int i = 0; i < 3; ++i)
        list->push_back_item(item("more" + std::to_string(i), 50));
    EXPECT_FLOAT_EQ(list->inner_size().height, 20 + 50 + 80 + 3 * 50 + 5 * 10);
}

TEST_F(ListViewTest, RemovedItemsLeaveTheListAndTheRestCloseUp) {
    list->push_back_item(item("a", 50));
    list->push_back_item(item("b", 50));
    list->push_back_item(item("c", 50));
    h.step(); // only the list holds the items now
    Node* a = list->item(0);
    list->remove_item(0);
    EXPECT_FALSE(is_live(a));
    EXPECT_EQ(layout(*list), (std::vector<std::string>{"b@250", "c@190"}));
    list->remove_item(7);                          // past the end: nothing
    list->item_by_name("b")->remove_from_parent(); // behind the list's back
    list->refresh_view();
    EXPECT_EQ(layout(*list), (std::vector<std::string>{"c@250"}));
    EXPECT_EQ(list->index_of(list->item(0)), 0);
    EXPECT_EQ(list->item(5), nullptr);
    list->remove_all_items();
    EXPECT_EQ(list->item_count(), 0u);
    EXPECT_EQ(list->inner_container()->child_count(), 0u);
}

TEST_F(ListViewTest, AnItemThatCannotJoinIsNotListed) {
    Node* elsewhere = item("elsewhere", 50);
    h.scene()->add_child(elsewhere);
    list->push_back_item(elsewhere); // already has a parent
    list->push_back_item(nullptr);
    EXPECT_EQ(list->item_count(), 0u);
    EXPECT_EQ(elsewhere->parent(), h.scene());
}

TEST_F(ListViewTest, ClearingTheViewsChildrenLeavesNoDanglingContainer) {
    // remove_all_children takes the inner container too (content is cleared through the
    // container); the view keeps it alive, so later calls stay defined.
    list->push_back_item(item("a", 50));
    ScrollView* scroll = ScrollView::create();
    h.scene()->add_child(scroll);
    h.step();
    for (ScrollView* view : {static_cast<ScrollView*>(list), scroll}) {
        view->remove_all_children();
        EXPECT_EQ(view->inner_container()->parent(), nullptr);
        view->add_to_inner(item("late", 10));
        view->set_inner_size({10, 10});
    }
    list->push_back_item(item("b", 50));
    EXPECT_EQ(list->item_count(), 2u);
}

} // namespace
