/*
 * Checks how a BoosterItem shows its state on a booster button: which parts of the button are
 * visible, which icon appears and which effect plays. The fixture builds the button from plain
 * nodes that carry the names the item looks up, and supplies small effect layouts as assets. A
 * test sets the item's fields, calls of_update_count_view() or of_update_icon_view(), and reads
 * the result back from the node tree as a string of names.
 */
#include "progress/BoosterItem.h"

#include "platform/content/Text.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kBombEffect =
    "csb_tandrel/qvk_effect_2021/eff_magic/eff_tool_bomb_selected.csb";
// Also the effect expected for "same" and "beforesame", which have none of their own here.
constexpr const char* kHammerEffect =
    "csb_tandrel/qvk_effect_2021/eff_magic/eff_tool_hammer_selected.csb";

// The count view's children in a fixed order, as the widget's layout has them.
const std::vector<std::string> kCountChildren = {
    "node_magic_normal", "node_magic_selected", "sp_magic_add", "sp_magic_count_frame",
    "label_magic_count", "button_magic_lock",   "sp_selected",  "button_magic_for_touch",
};

// The one child carries the marker name, by which effect() can tell which layout was loaded; the
// timeline gives the effect something to run.
std::string effect_layout(const std::string& marker) {
    return R"({"root": {"name": "fx", "children": [{"name": ")" + marker +
           R"("}]}, "timeline": {"frames": 20}})";
}

// A booster button as the panels' layouts build it, all children shown.
class BoosterItemViewTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        widget = plat::Node::create();
        harness.scene()->add_child(widget, 0, "button_magic");
        for (const std::string& name : kCountChildren) {
            // The label has to be a real Text, because TheCountView casts it with static_cast and
            // reads its text.
            plat::Node* child =
                name == "label_magic_count" ? plat::Text::create("?") : plat::Node::create();
            widget->add_child(child, 0, name);
        }
        for (const char* icon : {"magic_gaming_hammer", "magic_gaming_bomb", "magic_gaming_same"})
            widget->find("node_magic_normal")->add_child(plat::Node::create(), 0, icon);
        // A copy of the first booster. ARefreshReplacesTheEffect never sets a name or a mode and
        // so depends on this one playing the hammer effect by default.
        item = BoosterItem::of_make_all().front();
        item.widget = widget;
        asset(kBombEffect, effect_layout("fx_bomb"));
        asset(kHammerEffect, effect_layout("fx_hammer"));
    }

    // The names of the count view's children that show, in the fixed order.
    std::string shown_children() const {
        // A space follows each name, so the expected strings end in a space too.
        std::string names;
        for (const std::string& name : kCountChildren)
            if (widget->find(name)->is_visible()) names += name + " ";
        return names;
    }
    std::string shown_icons() const {
        std::string names;
        for (const plat::Node* icon : widget->find("node_magic_normal")->children())
            if (icon->is_visible()) names += icon->name() + " ";
        return names;
    }
    // The effect playing on "node_magic_selected": its marker child, or "" for none.
    std::string effect() const {
        const plat::Node* selected = widget->find("node_magic_selected");
        std::string markers;
        for (const plat::Node* fx : selected->children()) {
            // Exactly one running action per effect: none would mean a frozen effect, two a
            // timeline started twice.
            EXPECT_EQ(fx->running_action_count(), 1u) << "its timeline runs";
            // Names are joined without a gap, so a leftover effect next to the new one also fails
            // a plain comparison. "?" stands for an effect without a marker child.
            markers += fx->children().empty() ? "?" : fx->children().front()->name();
        }
        return markers;
    }

    plat::Node* widget = nullptr;
    BoosterItem item;
};

TEST_F(BoosterItemViewTest, TheCountView) {
    struct Case {
        std::int64_t count;
        bool selected, usable, offered;
        int display_mode;
        std::string shown;
    };
    const std::string normal = "node_magic_normal ";
    // A count above 0 shows the frame and the label; 0 or less shows the add sign instead. Whether
    // the button can be touched or is locked follows usable in mode 1 and offered in mode 2: with
    // usable false and offered true, mode 1 gives the lock and mode 2 the touch button. Being
    // selected adds two more nodes.
    for (const Case& c : std::vector<Case>{
             {3, false, true, false, 1,
              normal + "sp_magic_count_frame label_magic_count button_magic_for_touch "},
             {0, false, true, false, 1, normal + "sp_magic_add button_magic_for_touch "},
             {-4, false, true, false, 1, normal + "sp_magic_add button_magic_for_touch "},
             {2, false, false, true, 1,
              normal + "sp_magic_count_frame label_magic_count button_magic_lock "},
             {2, false, false, true, 2,
              normal + "sp_magic_count_frame label_magic_count button_magic_for_touch "},
             {2, false, true, false, 2,
              normal + "sp_magic_count_frame label_magic_count button_magic_lock "},
             {0, false, false, false, 2, normal + "sp_magic_add button_magic_lock "},
             {1, true, true, true, 1,
              normal + "node_magic_selected sp_magic_count_frame label_magic_count sp_selected "
                       "button_magic_for_touch "},
             {1, true, true, true, 2,
              normal + "node_magic_selected sp_magic_count_frame label_magic_count sp_selected "
                       "button_magic_for_touch "},
         }) {
        // The same item and widget serve all rows, so an update must also show again what an
        // earlier row hid, such as the count frame after the rows with 0 and -4.
        item.count = c.count;
        item.selected = c.selected;
        item.usable = c.usable;
        item.offered = c.offered;
        item.display_mode = c.display_mode;
        item.of_update_count_view();
        const std::string what = std::to_string(c.count) + " sel " + std::to_string(c.selected) +
                                 " use " + std::to_string(c.usable) + " off " +
                                 std::to_string(c.offered) + " mode " +
                                 std::to_string(c.display_mode);
        EXPECT_EQ(shown_children(), c.shown) << what;
        // The label's text is set even while it is hidden, so it reads "-4" in the third row.
        EXPECT_EQ(static_cast<plat::Text*>(widget->find("label_magic_count"))->text(),
                  std::to_string(c.count))
            << what;
    }
}

TEST_F(BoosterItemViewTest, TheIconViewShowsTheBoostersIconAndPlaysItsEffectInThePanel) {
    struct Case {
        const char* name;
        int display_mode;
        std::string icons, effect;
    };
    // "same" plays the hammer effect in mode 1 and nothing in mode 2. "beforesame" has no icon
    // among the three in the widget, so all of them are hidden, yet its effect still plays.
    for (const Case& c : std::vector<Case>{{"hammer", 1, "magic_gaming_hammer ", "fx_hammer"},
                                           {"bomb", 1, "magic_gaming_bomb ", "fx_bomb"},
                                           {"same", 1, "magic_gaming_same ", "fx_hammer"},
                                           {"same", 2, "magic_gaming_same ", ""},
                                           {"beforesame", 1, "", "fx_hammer"}}) {
        // Takes away the effect of the row before, so an empty result in mode 2 means that none
        // was added.
        widget->find("node_magic_selected")->remove_all_children();
        item.name = c.name;
        item.display_mode = c.display_mode;
        item.of_update_icon_view();
        EXPECT_EQ(shown_icons(), c.icons) << c.name << " " << c.display_mode;
        EXPECT_EQ(effect(), c.effect) << c.name << " " << c.display_mode;
    }
}

TEST_F(BoosterItemViewTest, ARefreshReplacesTheEffect) {
    item.of_update_icon_view();
    // If the second refresh added to the first, effect() would return "fx_hammerfx_hammer".
    item.of_update_icon_view();
    EXPECT_EQ(effect(), "fx_hammer");
}

TEST_F(BoosterItemViewTest, MissingPartsChangeNothing) {
    // Takes away the effect layouts that SetUp supplied.
    plat::FileUtils::get().clear_overlay();
    item.of_update_icon_view();
    EXPECT_EQ(effect(), "") << "no effect layout";

    widget->remove_child_by_name("sp_magic_add");
    widget->remove_child_by_name("label_magic_count");
    // A count of 0 calls for the add sign, which is no longer there. The update has to skip it and
    // the missing label and still hide the frame.
    item.count = 0;
    item.of_update_count_view();
    EXPECT_EQ(widget->find("sp_magic_count_frame")->is_visible(), false);

    // Without a widget both updates must simply return; the test passes by reaching its end.
    item.widget = nullptr;
    item.of_update_icon_view();
    item.of_update_count_view();
}

} // namespace
