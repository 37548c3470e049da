/*
 * Builds the two award dialogs over the harness scene and checks what they grant, list and report.
 * The award travels as text in g->hand_over: a dialog takes it while it is built, strips the
 * prefixes, grants the items unless ONLY_SHOW: is there, and fills the rows through AwardGifts.
 * NEED_BOX_TOUCH: makes the box wait for a tap; the closing tap then ends in a listener report, a
 * callback or a plain close. Opening takes time, so the tests look at the list before and after
 * harness.advance.
 */
#include "core/BrimoManager.h"
#include "menus/AwardGifts.h"
#include "menus/DialogAwardChest.h"
#include "menus/DialogAwardShow.h"
#include "platform/content/BitmapText.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/ListView.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Clicks.h"
#include "progress/PlayerProfile.h"
#include "scene/DialogAction.h"
#include "support/MenuTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using plat::testkit::click;

class DialogAwardTest : public testsupport::MenuTest {
protected:
    // The hand-over must be set before make, because the award is read and granted during the
    // build. With a listener the closing tap is reported to it; with null the dialog closes
    // itself.
    DialogAwardShow* show(const std::string& award, DialogActionListener* to = nullptr) {
        g->hand_over = award;
        return DialogAwardShow::make(harness.scene(), 999, to);
    }
    // The callback counts in this fixture, so a test can tell one run from none or two.
    DialogAwardChest* chest(const std::string& award) {
        g->hand_over = award;
        return DialogAwardChest::makeWithCallback(harness.scene(), 999, [this] { ++callbacks; });
    }
    // Rows are numbered from 0. The helpers below use the result without a null check, so k must
    // be a row that the layout has.
    static plat::Node* row(plat::Node* dialog, int k) {
        return dialog->find("panel_item_demo_" + std::to_string(k));
    }
    static plat::BitmapText* label(plat::Node* dialog, int k) {
        return dynamic_cast<plat::BitmapText*>(row(dialog, k)->find("bitmap_font_label_count"));
    }
    // The names of the visible icons of a row.
    static std::vector<std::string> icons_shown(plat::Node* dialog, int k) {
        // A row holds the icons of many items and shows the one whose name matches its item, so an
        // empty result means that no icon has the item's name.
        std::vector<std::string> names;
        for (plat::Node* icon : row(dialog, k)->find("node_icon")->children())
            if (icon->is_visible()) names.push_back(icon->name());
        return names;
    }
    static plat::Button* close_button(plat::Node* dialog) {
        return button(dialog, AwardGifts::kCloseButtonName);
    }
    static bool list_shown(plat::Node* dialog) {
        return dialog->find(AwardGifts::kListName)->is_visible();
    }
    std::int64_t coins() const { return g->player_profile->money1; }
    std::int64_t hammers() const { return g->player_profile->of_get_magic("hammer")->count; }

    int callbacks = 0;
};

TEST_F(DialogAwardTest, TouchThenShowOnlyListsOneRowGrantsNothingAndOpensOnTheFirstTap) {
    const std::int64_t before = coins();
    DialogAwardShow* dialog = show("NEED_BOX_TOUCH:ONLY_SHOW:coin_big,800", &listener);
    ASSERT_NE(dialog, nullptr);
    // The text is used up by the build, so a second dialog needs its own hand-over.
    EXPECT_EQ(g->hand_over, "");
    EXPECT_EQ(dialog->award_text, "coin_big,800");
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(row(dialog, 0)->is_visible());
    EXPECT_FALSE(row(dialog, 1)->is_visible());
    EXPECT_EQ(label(dialog, 0)->text(), "X800");
    EXPECT_EQ(icons_shown(dialog, 0), std::vector<std::string>{"icon_coin_big"});
    EXPECT_FALSE(row(dialog, 0)->find("label_count")->is_visible());
    EXPECT_FALSE(row(dialog, 0)->find("label_count_left")->is_visible());

    // A whole second without a tap must change nothing, which tells a waiting box from a slow one.
    harness.advance(1);
    EXPECT_FALSE(dialog->box_opened);
    EXPECT_FALSE(list_shown(dialog)) << "the box waits for a tap";
    ASSERT_TRUE(click(harness, close_button(dialog)));
    EXPECT_TRUE(listener.reports.empty()) << "the first tap opens the box";
    EXPECT_FALSE(list_shown(dialog));
    // The list follows the tap with a short delay: still hidden right after the click, shown by
    // 0.25 s.
    harness.advance(0.25);
    EXPECT_TRUE(list_shown(dialog));

    ASSERT_TRUE(click(harness, close_button(dialog)));
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.reports[0],
              std::make_pair<DialogPub*>(dialog, int(DialogAction::award_closed)));
    EXPECT_EQ(coins(), before) << "closing grants nothing";
}

TEST_F(DialogAwardTest, WithoutListenerTheSecondTapClosesTheDialog) {
    DialogAwardShow* dialog = show("NEED_BOX_TOUCH:ONLY_SHOW:coin_big,800");
    // Closing takes the dialog out of its parent. This reference keeps the object alive so that
    // its parent can still be read afterwards.
    plat::RefPtr<DialogAwardShow> keep(dialog);
    EXPECT_EQ(g->open_dialog_count, 1);
    ASSERT_TRUE(click(harness, close_button(dialog)));
    // Closed before the list shows: its pending show goes with the dialog.
    ASSERT_TRUE(click(harness, close_button(dialog)));
    EXPECT_EQ(g->open_dialog_count, 0);
    EXPECT_EQ(dialog->parent(), nullptr) << "no closing animation";
    // Runs past the delay after which the list would have shown, so a show left pending would fire
    // here, on the closed dialog.
    harness.advance(1);
}

TEST_F(DialogAwardTest, AwardIsGrantedAndSavedWhenBuiltEvenIfNeverTapped) {
    const std::int64_t before = coins();
    const std::int64_t hammers_before = hammers();
    DialogAwardShow* dialog = show("coin_big,800;hammer,1");
    EXPECT_EQ(coins(), before + 800);
    EXPECT_EQ(hammers(), hammers_before + 1);
    // A second profile loaded from storage sees the coins only if the grant was saved, not just
    // added to the profile in memory.
    PlayerProfile reloaded;
    reloaded.of_load();
    EXPECT_EQ(reloaded.money1, before + 800);
    EXPECT_TRUE(dialog->box_opened);
    EXPECT_TRUE(list_shown(dialog)) << "an open box shows its list at once";
    // Time passing must not grant the award a second time.
    harness.advance(2);
    EXPECT_EQ(coins(), before + 800);
}

// NEED_BOX_TOUCH: is looked for first, and only at the start of the text. Here the text starts
// with ONLY_SHOW:, so the box is already open; then ONLY_SHOW: is stripped and the rest is taken
// as items. The one item is named "NEED_BOX_TOUCH:coin_big", which gets a row but matches no icon.
TEST_F(DialogAwardTest, PrefixesCountOnlyInTheirOrder) {
    const std::int64_t before = coins();
    DialogAwardShow* dialog = show("ONLY_SHOW:NEED_BOX_TOUCH:coin_big,800");
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(dialog->box_opened);
    EXPECT_EQ(dialog->award_text, "NEED_BOX_TOUCH:coin_big,800");
    EXPECT_TRUE(row(dialog, 0)->is_visible());
    EXPECT_TRUE(icons_shown(dialog, 0).empty()) << "the item's name keeps the second prefix";
}

TEST_F(DialogAwardTest, CountLabelsTextAndScale) {
    struct Case {
        const char* award;
        const char* text;
        float scale;
    };
    // Larger counts are drawn smaller so that the longer text takes less room: 800 at full size,
    // 5500 at 0.7, 10000 and 25000 at 0.6, 150000 at 0.5. Unlimited life gets an "h" after its
    // number, and a count that is not a number is shown as it stands, at full size.
    const Case cases[] = {
        {"life_unlimited,24", "X24h", 1.0f}, {"coin_big,150000", "X150000", 0.5f},
        {"coin_big,25000", "X25000", 0.6f},  {"coin_big,10000", "X10000", 0.6f},
        {"coin_big,5500", "X5500", 0.7f},    {"coin_big,800", "X800", 1.0f},
        {"coin_big,lots", "Xlots", 1.0f},
    };
    for (const Case& c : cases) {
        DialogAwardShow* dialog = show(std::string("ONLY_SHOW:") + c.award);
        EXPECT_EQ(label(dialog, 0)->text(), c.text) << c.award;
        EXPECT_FLOAT_EQ(label(dialog, 0)->scale(), c.scale) << c.award;
        dialog->of_close();
    }
}

TEST_F(DialogAwardTest, ListHasOneRowPerWellFormedItemAndFollowsTheRows) {
    struct Case {
        const char* award;
        int rows;
    };
    // An item counts only as a name and one count. In the second case the empty part, "bad" (no
    // count) and "hammer,2,3" (three parts) are skipped, which leaves coin_big and bomb, two rows.
    const Case cases[] = {
        {"coin_big,1;", 1},
        {"coin_big,1;;bad;hammer,2,3;bomb,2", 2},
        {"coin_big,1;bomb,1;same,1;hammer,1;life_one,1", 4}, // one more item than rows
        {"", 0},
    };
    for (const Case& c : cases) {
        DialogAwardShow* dialog = show(std::string("ONLY_SHOW:") + c.award);
        auto* list = dynamic_cast<plat::ListView*>(dialog->find(AwardGifts::kListName));
        int shown = 0;
        for (plat::Node* item : list->items())
            shown += item->is_visible();
        EXPECT_EQ(shown, c.rows) << c.award;
        const float row_height = row(dialog, 0)->content_size().height;
        // Margins lie between rows, so n rows have n - 1 of them: two rows of 50 with a margin of
        // 5 give 105. Zero rows need their own case, or the formula would give minus one margin.
        const float expected =
            c.rows == 0 ? 0 : c.rows * row_height + (c.rows - 1) * list->item_margin();
        EXPECT_FLOAT_EQ(list->content_size().height, expected) << c.award;
        EXPECT_FLOAT_EQ(list->scale(), AwardGifts::kListScale);
        EXPECT_FALSE(list->is_scroll_bar_enabled());
        dialog->of_close();
    }
}

TEST_F(DialogAwardTest, MissingRowSlotDoesNotUseUpTheRowIndex) {
    asset("csb_tandrel/test_award_list.csb", R"({"root": {"type": "Node", "children": [
        {"type": "ListView", "name": "lsv_gifts", "item_margin": 5, "children": [
          {"type": "Panel", "name": "panel_item_demo_0", "size": [100, 50]},
          {"type": "Panel", "name": "panel_item_demo_2", "size": [100, 50]}]}]}})");
    plat::Node* layout = plat::LayoutLoader::create_node("csb_tandrel/test_award_list.csb");
    ASSERT_NE(layout, nullptr);
    // The layout has rows 0 and 2 but no row 1. coin_big takes row 0; hammer looks for row 1,
    // finds none and leaves the index at 1; bomb then looks for row 1 too, so row 2 stays hidden.
    // One row is shown, hence a height of 50 with no margin.
    plat::ListView* list = AwardGifts::of_fill_list(layout, "coin_big,1;hammer,1;bomb,1");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(row(layout, 0)->is_visible());
    EXPECT_FALSE(row(layout, 2)->is_visible()) << "the third item looked for row 1 again";
    EXPECT_FLOAT_EQ(list->content_size().height, 50);
    // A layout without the list gives null, so a caller must check the result before using it.
    EXPECT_EQ(AwardGifts::of_fill_list(plat::Node::create(), "coin_big,1"), nullptr);
}

TEST_F(DialogAwardTest, ChestIgnoresTapsWhileOpeningAndRunsItsCallbackOnce) {
    const std::int64_t before = coins();
    DialogAwardChest* dialog = chest("NEED_BOX_TOUCH:coin_big,800");
    // Keeps the dialog alive past its close, because on_close_or_open is called on it once more
    // below.
    plat::RefPtr<DialogAwardChest> keep(dialog);
    EXPECT_EQ(coins(), before + 800) << "granted while built";
    EXPECT_TRUE(dialog->must_touch);
    EXPECT_FALSE(close_button(dialog)->is_visible()) << "hidden while the chest enters";
    // Lets the chest finish entering; until then the close button is hidden and cannot take the
    // tap.
    harness.advance(0.6);
    ASSERT_TRUE(click(harness, close_button(dialog)));
    EXPECT_TRUE(dialog->opening);
    ASSERT_TRUE(click(harness, close_button(dialog)));
    EXPECT_EQ(callbacks, 0) << "a tap while the chest opens is ignored";
    EXPECT_FALSE(dialog->is_closing());
    // Once the opening ends, the chest node is gone from the dialog, the list is up and taps count
    // again.
    harness.advance(1.2);
    EXPECT_FALSE(dialog->opening);
    EXPECT_EQ(dialog->find(DialogAwardChest::kChestName), nullptr);
    EXPECT_TRUE(list_shown(dialog));
    ASSERT_TRUE(click(harness, close_button(dialog)));
    // Calls the handler once more after the closing tap. The callback must still have run only
    // once, or whatever waits for the dialog would go on twice.
    dialog->on_close_or_open();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(g->open_dialog_count, 0);
    harness.advance(1);
    EXPECT_EQ(coins(), before + 800);
}

// Without NEED_BOX_TOUCH: the opening starts during the build. The handler called in that time
// neither closes the dialog nor runs the callback, just as with a tapped chest.
TEST_F(DialogAwardTest, ChestWithoutTouchOpensByItself) {
    DialogAwardChest* dialog = chest("ONLY_SHOW:hammer,2");
    EXPECT_TRUE(dialog->opening);
    EXPECT_TRUE(close_button(dialog)->is_visible());
    EXPECT_FALSE(list_shown(dialog));
    dialog->on_close_or_open();
    EXPECT_EQ(callbacks, 0);
    harness.advance(0.6);
    EXPECT_TRUE(list_shown(dialog));
    EXPECT_EQ(label(dialog, 0)->text(), "X2");
}

} // namespace
