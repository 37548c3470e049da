/*
 * Presses and releases a button and some menu items in a harness scene and checks which presses
 * reach their listeners. The fixture puts one listening button in the scene before each test, and
 * its listener raises a counter that the tests compare. Two paths are used: the testkit's click,
 * which reports whether the click could be made, and the harness's raw touches, which are sent
 * without that check. The tree owns the widgets, so a test that takes one out either retains it
 * first or afterwards uses its pointer just to ask about it.
 */
#include "platform/content/Button.h"
#include "platform/content/Menu.h"
#include "platform/content/MenuItem.h"
#include "platform/content/Panel.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Clicks.h"
#include "platform/testkit/Harness.h"
#include "platform/testkit/Png.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace plat;
using testkit::click;

class WidgetClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = Button::create();
        button->set_name("button_ok");
        button->set_content_size({100, 100});
        // At 100 by 100 here, the later touches at (500, 500) and (510, 510) hit the button, while
        // (900, 900) is far outside it.
        button->set_position(500, 500);
        button->add_click_listener([this](Widget*) { ++clicks; });
        // Order 1 leaves room for the cover panel, which one test adds at order 2.
        h.scene()->add_child(button, 1);
    }
    testkit::Harness h;
    // Not an owning pointer: it dangles once the tree drops the button.
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WidgetClickTest, ClickWorksOnAShownEnabledButton) {
    EXPECT_TRUE(click(h, "button_ok"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(click(h, button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetClickTest, ClickFailsOnDisabledHiddenOrCoveredButtons) {
    button->set_enabled(false);
    EXPECT_FALSE(click(h, "button_ok"));
    // Each state is put back before the next is tried, so every refusal has a single cause.
    button->set_enabled(true);
    button->set_touch_enabled(false);
    EXPECT_FALSE(click(h, "button_ok"));
    button->set_touch_enabled(true);
    // The button itself stays visible here; a hidden ancestor is enough to refuse the click.
    h.scene()->set_visible(false);
    EXPECT_FALSE(click(h, "button_ok"));
    h.scene()->set_visible(true);
    Panel* cover = Panel::create();
    cover->set_content_size({1080, 1920});
    cover->set_touch_enabled(true);
    h.scene()->add_child(cover, 2);
    EXPECT_FALSE(click(h, "button_ok"));
    EXPECT_FALSE(click(h, "button_none"));
    // A refused click must not have run the listener on its way to returning false.
    EXPECT_EQ(clicks, 0);
    cover->set_touch_enabled(false); // a panel that takes no touches covers nothing
    EXPECT_TRUE(click(h, "button_ok"));
}

TEST_F(WidgetClickTest, ClickOnAWidgetThatIsGoneFailsCleanly) {
    // A test may hold a plain pointer to a widget or item the game has since removed.
    h.step(); // the release pool lets go: only the tree holds the button
    // This drops the last reference, so the button is destroyed here and the pointer may not be
    // dereferenced any more.
    button->remove_from_parent();
    ASSERT_FALSE(is_live(button));
    EXPECT_EQ(testkit::click_failure(h, button), "no such widget");
    // The overlay supplies a picture under this path, since create_image returns null when the
    // picture cannot be found.
    FileUtils::get().set_overlay("pic/i.png", testkit::png_bytes(64, 64));
    Menu* menu = Menu::create();
    MenuItem* item = MenuItem::create_image("pic/i.png", "", "", nullptr);
    menu->add_child(item);
    h.scene()->add_child(menu);
    // Without this step the release pool would still hold the menu and item, and the item would
    // outlive the removal below.
    h.step();
    menu->remove_from_parent();
    ASSERT_FALSE(is_live(item));
    EXPECT_EQ(testkit::click_failure(h, item), "no such menu item");
}

TEST_F(WidgetClickTest, MenuItemWhosePicturesWereRemovedStillChangesState) {
    FileUtils::get().set_overlay("pic/i.png", testkit::png_bytes(64, 64));
    MenuItem* item = MenuItem::create_image("pic/i.png", "pic/i.png", "pic/i.png", nullptr);
    ASSERT_TRUE(item);
    h.scene()->add_child(item);
    h.step();
    item->remove_all_children(); // the game drops the pictures the item shows
    // Changing state normally swaps the pictures, so each of these calls has to cope with their
    // being gone.
    item->set_enabled(false);
    item->set_enabled(true);
    item->select();
    EXPECT_TRUE(item->is_selected());
}

TEST_F(WidgetClickTest, PressPhasesAndReleaseOutside) {
    std::vector<Widget::TouchPhase> phases;
    button->add_touch_listener([&](Widget*, Widget::TouchPhase p) { phases.push_back(p); });
    h.touch_down({500, 500});
    EXPECT_TRUE(button->is_highlighted());
    h.touch_move({900, 900});
    EXPECT_FALSE(button->is_highlighted());
    h.touch_up({900, 900});
    EXPECT_EQ(clicks, 0);
    using P = Widget::TouchPhase;
    // The release outside still arrives as ended, although it makes no click and the highlight is
    // already off.
    EXPECT_EQ(phases, (std::vector<P>{P::began, P::moved, P::ended}));
}

// Through the harness's own touches, which check nothing first: a press and a release on
// the button click only while it is shown and enabled all along.
TEST_F(WidgetClickTest, TouchesOnADisabledOrHiddenButtonNeverClick) {
    // One row of the table: before_press and before_release run just ahead of the matching touch,
    // and `what` names the row in a failure.
    struct Case {
        const char* what;
        std::function<void()> before_press, before_release;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"disabled", [this] { button->set_enabled(false); }, nothing},
        {"hidden", [this] { button->set_visible(false); }, nothing},
        {"in a hidden scene", [this] { h.scene()->set_visible(false); }, nothing},
        {"disabled between press and release", nothing, [this] { button->set_enabled(false); }},
        {"hidden between press and release", nothing, [this] { button->set_visible(false); }},
        {"hidden scene between press and release", nothing,
         [this] { h.scene()->set_visible(false); }},
        {"touches off between press and release", nothing,
         [this] { button->set_touch_enabled(false); }},
    };
    for (const Case& c : cases) {
        // The button's own count runs on through the rows, so it is compared with its value at the
        // start of the row.
        const int counted_before = button->click_count();
        c.before_press();
        h.touch_down({510, 510});
        c.before_release();
        h.touch_up({510, 510});
        EXPECT_EQ(clicks, 0) << c.what;
        EXPECT_EQ(button->click_count(), counted_before) << c.what;
        // Everything a row may have changed is restored, so the next row starts from a working
        // button and a failure does not spill over.
        clicks = 0;
        button->set_enabled(true);
        button->set_visible(true);
        button->set_touch_enabled(true);
        h.scene()->set_visible(true);
    }
    // The control: with nothing switched off the same touches click once, so the zeros above do
    // not come from missing the button.
    h.touch_down({510, 510});
    h.touch_up({510, 510});
    EXPECT_EQ(clicks, 1) << "the same touches on the button as it is";
}

TEST_F(WidgetClickTest, RemovedAndAddedBackButtonStillTakesClicks) {
    // The extra reference keeps the button alive while it has no parent; it is given back once the
    // scene holds the button again.
    button->retain();
    button->remove_from_parent();
    h.scene()->add_child(button);
    button->release();
    EXPECT_TRUE(click(h, "button_ok"));
}

TEST_F(WidgetClickTest, MenuActivatesItemsUnlessDisabled) {
    FileUtils::get().set_overlay("pic/i.png", testkit::png_bytes(64, 64));
    int hits = 0;
    Menu* menu = Menu::create();
    MenuItem* item = MenuItem::create_image("pic/i.png", "", "", [&](MenuItem*) { ++hits; });
    ASSERT_TRUE(item);
    EXPECT_FALSE(MenuItem::create_image("pic/none.png", "", "", nullptr));
    item->set_position(200, 200);
    item->set_name("item_play");
    menu->add_child(item);
    h.scene()->add_child(menu);
    EXPECT_TRUE(click(h, "item_play"));
    EXPECT_EQ(hits, 1);
    menu->set_enabled(false);
    EXPECT_FALSE(click(h, "item_play"));
    // The raw tap skips the check made by click, so the menu itself has to ignore it. The item
    // still reports itself enabled.
    h.tap(Vec2{200, 200});
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(item->is_enabled());
    // Now the other way round: the menu is on and the item is off, and the count must still stay
    // at 1.
    menu->set_enabled(true);
    item->set_enabled(false);
    h.tap(Vec2{200, 200});
    EXPECT_EQ(hits, 1);
}

} // namespace
