/*
 * Builds the level map and takes the player from a tap to a running level. init lays out the
 * screen, adds the level buttons and the info panel, and routes released keys to onKey. A tap goes
 * to on_level, which checks the level and asks g to start it before showing the magic dialog. The
 * dialog's answer comes back through doDialogAction, which swaps the scene and sets the leaving
 * flag, so that later taps and start answers do nothing.
 */
#include "menus/LayerStageMap.h"

#include "core/BrimoManager.h"
#include "core/DialogPub.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "level/StageLevelList.h"
#include "menus/DialogExitGame.h"
#include "menus/DialogSelectMagic.h"
#include "menus/PanelPubInfo.h"
#include "platform/content/Audio.h"
#include "platform/content/Button.h"
#include "platform/content/ScrollView.h"
#include "platform/content/Sprite.h"
#include "platform/content/Text.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "progress/TaskRewardBook.h"
#include "scene/DialogAction.h"
#include "scene/LayerGame.h"

namespace {

// The buttons' grid on the map: five a row, from the bottom up.
constexpr int kColumns = 5;
constexpr float kButtonSize = 180;
// The steps leave 20 between columns and 40 between rows. The columns stand at x 140 to 940, which
// leaves 140 on both sides of the map width.
constexpr float kStepX = 200;
constexpr float kStepY = 220;
constexpr float kFirstX = 140;
constexpr float kFirstY = 300;
constexpr float kMapWidth = 1080;

// The picture is centred at order 1, under the number label's 2, and is handed back so that the
// caller can still hide it.
plat::Sprite* add_picture(plat::Node* button, const char* name, const std::string& frame) {
    plat::Sprite* picture = plat::Sprite::create();
    picture->set_name(name);
    picture->set_sprite_frame(frame);
    picture->set_position(kButtonSize / 2, kButtonSize / 2);
    button->add_child(picture, 1);
    return picture;
}

} // namespace

plat::Scene* LayerStageMap::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (LayerStageMap* layer = create()) scene->add_child(layer);
    return scene;
}

std::string LayerStageMap::of_button_name(std::int64_t number) {
    return "button_level_" + PF::tostring(number);
}

bool LayerStageMap::init() {
    if (!plat::Layer::init()) return false;
    set_name(kName);
    g->of_apply_package_settings();
    if (g->tracker) g->tracker->page = "longmap";
    if (g->music_on) plat::Audio::get().play_music(kMenuMusic, true);
    PUI::of_create_dialog_without_animation(this, kLayoutFile, 1, g->ui_scale);
    // The buttons come after the layout because they look up its scroll list by name.
    of_add_level_buttons();
    info_panel = PanelPubInfo::make(this, kInfoZ, this);
    plat::KeyHandler* keys = plat::KeyHandler::create();
    keys->on_released = [this](int code, plat::KeyEvent& event) { onKey(code, event); };
    add_key_handler(keys);
    return true;
}

void LayerStageMap::of_add_level_buttons() {
    if (!g->stage_list) return;
    // The cast gives null when the list is absent or is no scroll view; the buttons then go
    // straight on the layer and no scroll size is set.
    auto* scroll = dynamic_cast<plat::ScrollView*>(find(kLevelList));
    plat::Node* holder = scroll ? scroll->inner_container() : this;
    // Without a task book the empty map leaves the box mark hidden on every button.
    const RewardTaskMap boxes =
        g->task_book ? g->task_book->of_get_succ_box_data() : RewardTaskMap{};
    const auto& entries = g->stage_list->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const StageLevelEntry& entry = entries[i];
        plat::Button* button = plat::Button::create();
        button->set_name(of_button_name(entry.number));
        button->set_content_size({kButtonSize, kButtonSize});
        // Index 7 is column 2 of row 1: x = 140 + 2 * 200 = 540 and y = 300 + 1 * 220 = 520.
        button->set_position(kFirstX + static_cast<float>(i % kColumns) * kStepX,
                             kFirstY + static_cast<float>(i / kColumns) * kStepY);
        add_picture(button, kStarPicture, entry.of_get_star_png());
        add_picture(button, kBoxMark, "level_box.png")
            ->set_visible(boxes.count(static_cast<int>(entry.number)) != 0);
        plat::Text* number = plat::Text::create(PF::tostring(entry.number), "", 40);
        number->set_name(kNumberLabel);
        number->set_position(kButtonSize / 2, kButtonSize / 2);
        button->add_child(number, 2);
        // The tap carries the 0-based index, while the button's name and the box lookup use the
        // level's number.
        const int index = static_cast<int>(i);
        button->add_click_listener([this, index](plat::Widget*) { on_level(index); });
        holder->add_child(button);
    }
    // Rounded up so that a part-filled row counts: 12 levels give (12 + 4) / 5 = 3 rows and a
    // height of 2 * 300 + 3 * 220 = 1260.
    const auto rows = static_cast<float>((entries.size() + kColumns - 1) / kColumns);
    if (scroll) scroll->set_inner_size({kMapWidth, kFirstY * 2 + rows * kStepY});
}

void LayerStageMap::on_level(int index) {
    // The index is checked against the list here because the next line reads the entry directly.
    if (leaving || !g->stage_list || index < 0 || index >= g->stage_list->of_count()) return;
    if (!g->stage_list->entries[static_cast<std::size_t>(index)].opened) return;
    if (g->of_start(index) != 1) return;
    DialogSelectMagic::make(this, kDialogZ, this);
}

void LayerStageMap::doDialogAction(DialogPub* dialog, int action) {
    // Closing the start dialog leaves the map in place, so another level can be tapped.
    if (action == DialogAction::close_start_dialog) {
        if (dialog) dialog->of_close();
        return;
    }
    if (action != DialogAction::start_level || leaving) return;
    // Set before the swap, so that a second start answer cannot replace the scene again.
    leaving = true;
    g->hand_over = LayerGame::kFromMap;
    plat::Stage::get().replace_scene(LayerGame::createScene());
}

void LayerStageMap::onKey(int code, plat::KeyEvent& event) {
    DialogExitGame::of_on_back_key(this, code, event);
}
