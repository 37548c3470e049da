#pragma once

#include "core/PUI.h"

#include <cstdint>
#include <string>

namespace plat {
class ListView;
class Node;
} // namespace plat

// What the two award dialogs share: taking the award string from the manager's hand-over text
// (granted once, unless it is only shown) and the list of its items.
class AwardGifts {
public:
    struct Taken {
        std::string text;        // the award string without its prefixes
        bool must_touch = false; // the box waits for a tap before it opens
    };
    // Takes the hand-over text and leaves it empty. "NEED_BOX_TOUCH:" and then "ONLY_SHOW:" are
    // stripped, only in that order; without "ONLY_SHOW:" the rest is granted (and saved) here.
    static Taken of_take_award();
    // Fills the list view "lsv_gifts" under the dialog with one row per "name,count" item and
    // leaves it hidden; null when the dialog has no such list. An item without a free row is
    // skipped without using one up.
    static plat::ListView* of_fill_list(plat::Node* dialog, const std::string& award);
    // The count label's scale for a count: smaller as the number grows longer.
    static float of_count_scale(std::int64_t count);

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_award_show.csb";
    static constexpr const char* kEffectFile = PUI::kGiftBoxOpenMovie;
    static constexpr const char* kEnterSound = "qvk_sound/sound_gift_box_enter.mp3";
    static constexpr const char* kOpenSound = "qvk_sound/sound_awardbox_oneshow.mp3";
    static constexpr const char* kListName = "lsv_gifts";
    static constexpr const char* kBoxSlotName = "node_spine_gift_box";
    static constexpr const char* kCloseButtonName = "button_close";
    static constexpr const char* kTouchPrefix = "NEED_BOX_TOUCH:";
    static constexpr const char* kShowOnlyPrefix = "ONLY_SHOW:";
    static constexpr float kListScale = 1.8f;
    // The box's timeline: entering, idle (looped) and opening.
    static constexpr int kEnterFirstFrame = 0;
    static constexpr int kIdleFirstFrame = 30;
    static constexpr int kOpenFirstFrame = 60;
    static constexpr int kOpenLastFrame = 90;

private:
    static void of_fill_row(plat::Node* row, const std::string& name, const std::string& count);
};
