/*
 * Turns the manager's hand-over text into an award and shows its items in a dialog's list.
 * of_take_award empties the shared text, strips the control prefixes and grants the rest through
 * the player profile unless it is marked as show-only. The dialog then passes the stripped text to
 * of_fill_list, which fills ready-made rows of the layout instead of creating new ones. The list
 * stays hidden until the dialog decides to reveal it.
 */
#include "menus/AwardGifts.h"

#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "platform/content/BitmapText.h"
#include "platform/content/ListView.h"
#include "progress/PlayerProfile.h"

#include <string_view>

namespace {

constexpr std::string_view kUnlimitedLives = "life_unlimited";
constexpr const char* kRowPrefix = "panel_item_demo_";

// Removes the prefix from the front of the text; false (text unchanged) when it is not there.
bool strip_prefix(std::string& text, std::string_view prefix) {
    if (text.compare(0, prefix.size(), prefix) != 0) return false;
    text.erase(0, prefix.size());
    return true;
}

} // namespace

AwardGifts::Taken AwardGifts::of_take_award() {
    Taken taken;
    taken.text = g->hand_over;
    // Emptied before the grant, so a second call finds no text and cannot grant the same award
    // again.
    g->hand_over.clear();
    taken.must_touch = strip_prefix(taken.text, kTouchPrefix);
    // "NEED_BOX_TOUCH:ONLY_SHOW:coin,5" has lost its first prefix by now, so it ends as "coin,5"
    // with must_touch set and nothing granted.
    if (!strip_prefix(taken.text, kShowOnlyPrefix) && g->player_profile)
        g->player_profile->of_award_by_string(taken.text);
    return taken;
}

float AwardGifts::of_count_scale(std::int64_t count) {
    // The limits meet without a gap: 999 gives 1.0, 1000 gives 0.7, 10000 and 99999 give 0.6, and
    // 100000 gives 0.5.
    if (count > 99999) return 0.5f;
    if (count >= 10000) return 0.6f;
    if (count >= 1000) return 0.7f;
    return 1.0f;
}

plat::ListView* AwardGifts::of_fill_list(plat::Node* dialog, const std::string& award) {
    auto* list = dialog ? dynamic_cast<plat::ListView*>(dialog->find(kListName)) : nullptr;
    if (!list) return nullptr;
    list->set_visible(false);
    list->set_scroll_bar_enabled(false);
    list->set_scale(kListScale);
    // Hides every row first, so rows the award does not use stay out of sight.
    for (plat::Node* item : list->items())
        item->set_visible(false);

    int rows = 0;
    for (const std::string& piece : PF::spilt(award, ";")) {
        if (piece.empty()) continue;
        const std::vector<std::string> parts = PF::spilt(piece, ",");
        if (parts.size() != 2) continue;
        // The row is looked up by the number of rows filled so far, so skipped pieces leave no gap
        // between shown rows.
        plat::Node* row = list->find(kRowPrefix + std::to_string(rows));
        if (!row) continue;
        of_fill_row(row, parts[0], parts[1]);
        ++rows;
    }
    // With no row the list has no height (rather than less than none).
    const plat::Node* first = list->find(std::string(kRowPrefix) + "0");
    const float row_height = first ? first->content_size().height : 0;
    // Margins lie only between rows: three rows 50 high with a margin of 10 give 150 + 20 = 170.
    const float height =
        rows == 0 ? 0 : float(rows) * row_height + float(rows - 1) * list->item_margin();
    list->set_content_size({list->content_size().width, height});
    return list;
}

void AwardGifts::of_fill_row(plat::Node* row, const std::string& name, const std::string& count) {
    row->set_visible(true);
    // Unlimited lives are counted in hours, so "life_unlimited,2" reads "X2h".
    const std::string unit = name == kUnlimitedLives ? "h" : "";
    if (plat::BitmapText* label = PUI::of_find_by_name_textbmfont_set_text(
            row, "bitmap_font_label_count", "X" + count + unit))
        label->set_scale(of_count_scale(PF::to_int64(count)));
    plat::Node* gift = row->find("file_node_gift");
    if (!gift) return;
    PUI::of_find_by_name_set_visible(gift, "label_count", false);
    PUI::of_find_by_name_set_visible(gift, "label_count_left", false);
    plat::Node* icons = gift->find("node_icon");
    if (!icons) return;
    const std::string icon = "icon_" + name;
    // Shows the children whose name matches the gift and hides the others; a gift without a
    // matching icon shows none.
    for (plat::Node* child : icons->children())
        child->set_visible(child->name() == icon);
}
