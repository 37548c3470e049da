/*
 * Carries one booster's count to and from the profile text and shows its state on a layout widget.
 * The two view updates only read the fields, so they have to be called again after the count, a
 * flag, the display mode or the widget changes. Both find the widget's parts by node name, so
 * those names must match the layout's.
 */
#include "progress/BoosterItem.h"

#include "core/PF.h"
#include "platform/content/BitmapText.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Text.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Node.h"

std::vector<BoosterItem> BoosterItem::of_make_all() {
    return {
        {"hammer", "clear one", 1200, 3},        {"bomb", "clear cross region", 1500, 3},
        {"same", "clear same color", 1500, 3},   {"beforelineline", "get 2 lines", 1000, 3},
        {"beforesame", "get one same", 1000, 3}, {"beforebombbomb", "get two bombs", 1200, 3},
    };
}

std::string BoosterItem::of_get_save_line() const {
    const std::string tag = "[" + name + "_csb]";
    // A "bomb" count of 3 becomes "[bomb_csb]3[bomb_csb]" on a line of its own.
    return "\n" + tag + PF::tostring(count) + tag + "\n";
}

void BoosterItem::of_load(const std::string& profile_text) {
    // The tag has to stay the same as in of_get_save_line, or saved counts are no longer found.
    const std::string value = PF::key(profile_text, name + "_csb");
    if (!value.empty()) count = PF::to_int64(value);
}

namespace {

// The selection effect's node inside "node_magic_selected", replaced at each refresh: the
// bomb's own, and one for every other booster.
constexpr const char* kSelectedEffectName = "eff_magic_selected";
constexpr const char* kBombEffect =
    "csb_tandrel/qvk_effect_2021/eff_magic/eff_tool_bomb_selected.csb";
constexpr const char* kOtherEffect =
    "csb_tandrel/qvk_effect_2021/eff_magic/eff_tool_hammer_selected.csb";

void show(plat::Node* widget, const char* child, bool shown) {
    if (plat::Node* node = widget->find(child)) node->set_visible(shown);
}

// The count label is either of the layout's text kinds.
void set_text(plat::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<plat::Text*>(node)) label->set_text(text);
    if (auto* label = dynamic_cast<plat::BitmapText*>(node)) label->set_text(text);
}

// Loads the layout into the parent and loops its timeline from the first frame.
void play_looping_effect(plat::Node* parent, const std::string& layout_file) {
    // Taking the earlier effect away first keeps repeated refreshes from stacking effects. It is
    // found by the name given in add_child below, and it goes even when the new layout fails to
    // load.
    parent->remove_child_by_name(kSelectedEffectName);
    plat::Node* effect = plat::LayoutLoader::create_node(layout_file);
    if (!effect) return;
    parent->add_child(effect, 0, kSelectedEffectName);
    if (plat::Timeline* timeline = plat::LayoutLoader::create_timeline(layout_file)) {
        effect->run_action(timeline);
        timeline->play(true);
    }
}

} // namespace

void BoosterItem::of_update_icon_view() {
    if (!widget) return;
    if (plat::Node* normal = widget->find("node_magic_normal")) {
        const std::string icon = "magic_gaming_" + name;
        // Each child is set either way, so a widget reused for another booster loses the old
        // picture; if no child matches, none shows.
        for (plat::Node* child : normal->children())
            child->set_visible(child->name() == icon);
    }
    if (display_mode != 1) return;
    if (plat::Node* selected_node = widget->find("node_magic_selected")) {
        play_looping_effect(selected_node, name == "bomb" ? kBombEffect : kOtherEffect);
    }
}

void BoosterItem::of_update_count_view() {
    if (!widget) return;
    const bool has_count = count > 0;
    // Each mode looks at its own flag: in mode 1 an unusable booster is locked whatever offered
    // says, and in mode 2 only offered counts. Other modes are not locked.
    const bool locked = (display_mode == 1 && !usable) || (display_mode == 2 && !offered);
    show(widget, "node_magic_normal", true);
    show(widget, "sp_magic_count_frame", has_count);
    show(widget, "label_magic_count", has_count);
    show(widget, "sp_magic_add", !has_count);
    show(widget, "button_magic_lock", locked);
    show(widget, "button_magic_for_touch", !locked);
    show(widget, "sp_selected", selected);
    show(widget, "node_magic_selected", selected);
    // The text is written even at zero, while the label is hidden, so it holds no outdated number.
    if (plat::Node* label = widget->find("label_magic_count")) set_text(label, PF::tostring(count));
}
