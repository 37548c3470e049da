/*
 * Places the gift specials on the board before play: one from the video start gift, or a set that
 * depends on the winning-streak tier. Both paths ask the level model for free squares, write the
 * special into the model's cell at once, and let a sprite fly to the square before the board
 * redraws it, so the model is ahead of the picture for the length of the flight. The treasure path
 * runs in two timed steps, first the box, then its rewards, and the second step also schedules the
 * start of play. Missing art costs the animation of the video gift but not its special, while the
 * treasure rewards need their box on the layer.
 */
#include "scene/LayerGame.h"

#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"
#include "progress/WinStreakEvent.h"

namespace act = plat::act;

namespace {

constexpr const char* kStartGift = "start_gift_one";
constexpr const char* kGiftLayout = "csb_tandrel/qvk_ui/effect_node_ad_gift_box_pre.csb";
constexpr const char* kGiftName = "csbnode_effect_node_ad_gift_box_pre";
constexpr const char* kTreasureLayout = "csb_tandrel/qvk_ui_box_treasure/node_box_treasure_";
constexpr const char* kTreasureName = "nodecsb_node_box_treasure";
constexpr const char* kSoundOut = "qvk_sound/sound_dialog_out.mp3";
constexpr int kGiftZ = 999;
constexpr float kGiftScale = 0.7f;
constexpr float kGiftBoxScale = 0.5f;
constexpr int kGiftBoxLastFrame = 150;
constexpr float kGiftOpenWait = 1.5f;
constexpr float kTreasureWait = 3.0f;
constexpr float kPlayWait = 1.0f;

// Row and column specials share one picture, as does any tool other than the bomb and the
// same-colour special.
const char* picture_of(int tool) {
    if (tool == BoardCell::SPECIAL_BOMB) return "target_bomb.png";
    if (tool == BoardCell::SPECIAL_SAME) return "target_same.png";
    return "target_line.png";
}

// A sprite of the picture, or an empty one, so that its flight still carries the special.
plat::Sprite* flight_sprite(const char* picture) {
    plat::Sprite* sprite = plat::Sprite::create(picture);
    return sprite ? sprite : plat::Sprite::create();
}

} // namespace

// The bomb test comes first, so h matters only when l is not a multiple of 4: l = 8 gives a bomb
// whatever h is, l = 5 with h = 3 a row, l = 5 with h = 4 a column.
int LayerGame::of_gift_tool(int h, int l) {
    if (l % 4 == 0) return BoardCell::SPECIAL_BOMB;
    return h % 2 != 0 ? BoardCell::SPECIAL_ROW : BoardCell::SPECIAL_COL;
}

// The tools and pictures lists run in parallel: entry i of pictures is the name of the node inside
// the box layout from which tool i takes off. They must keep equal lengths, because the caller
// indexes both with one counter.
LayerGame::TreasureTools LayerGame::of_treasure_tools(int tier) {
    const auto line = [] { return RandomSource::next_below(2) + 1; };
    constexpr int bomb = BoardCell::SPECIAL_BOMB;
    constexpr int same = BoardCell::SPECIAL_SAME;
    const std::string entry = "treasure" + PF::tostring(tier);
    switch (tier) {
    case 1:
        return {{line()}, {"sp_magic_line"}, entry};
    case 2:
        return {{line(), bomb}, {"sp_magic_line", "sp_magic_bomb"}, entry};
    case 3:
        return {{bomb, same}, {"sp_magic_bomb", "sp_magic_same"}, entry};
    case 4:
        return {{line(), bomb, same}, {"sp_magic_line", "sp_magic_bomb", "sp_magic_same"}, entry};
    case 5:
        // The two equal specials need differently named nodes, since each flight finds its
        // starting point by name.
        return {{bomb, same, same}, {"sp_magic_bomb", "sp_magic_same1", "sp_magic_same2"}, entry};
    default:
        // Any other tier gives empty lists and an empty entry, so the caller places nothing and
        // reports nothing to the tracker.
        return {};
    }
}

void LayerGame::of_set_start_tool(BoardCell& cell, int tool) {
    cell.tool = tool;
    if (tool == BoardCell::SPECIAL_SAME || tool == BoardCell::SPECIAL_WHEEL)
        cell.kind = BoardCell::KIND_SPECIAL;
    if (tool == BoardCell::SPECIAL_BOMB) cell.bomb_state = 1;
}

// A gift's special: a square without a kind gets any of the level's colours.
void LayerGame::of_set_gift_tool(BoardCell& cell, int tool) {
    of_set_start_tool(cell, tool);
    if (cell.kind < 0 && g->level_model)
        cell.kind = RandomSource::next_below(g->level_model->color_count);
}

// Only the position is passed on, so the cell in the level model must already hold its tool and
// kind when this runs.
void LayerGame::of_show_start_tool(GridPos p) {
    if (!board) return;
    board->of_init_symbol_single(p.row, p.col);
    if (board->effects) board->effects->of_play_movie_tool_create(p.row, p.col);
}

bool LayerGame::of_play_ad_start_gift() {
    calls.add("of_play_ad_start_gift");
    if (g->start_gift != kStartGift) return false;
    // The gift is used up here, before the search for a square, so it does not come back if no
    // square is free.
    g->start_gift.clear();
    const std::vector<GridPos> cells =
        g->level_model ? g->level_model->of_get_start_game_tool_create(1) : std::vector<GridPos>{};
    if (cells.empty() || !board) return false;
    const GridPos p = cells[0];
    // Two separate statements fix the order of the draws; as call arguments their order would be
    // unspecified.
    const int h = RandomSource::next();
    const int l = RandomSource::next();
    const int tool = of_gift_tool(h, l);
    // A non-empty list can only have come from an existing level model, so the pointer needs no
    // further check here.
    of_set_gift_tool(*g->level_model->cells[p.row][p.col], tool);

    plat::Node* gift =
        PUI::of_create_movie_by_csb_retain(this, kGiftLayout, kGiftZ, g->visible_width / 2,
                                           g->visible_height / 2, g->ui_scale * kGiftScale);
    plat::Node* icon_holder = gift ? gift->find("node_pos_icon") : nullptr;
    if (gift) gift->set_name(kGiftName);
    if (plat::Node* holder = gift ? gift->find("node_gift_box") : nullptr) {
        if (plat::Node* box = plat::LayoutLoader::create_node(PUI::kGiftBoxLayout)) {
            box->set_scale(kGiftBoxScale);
            holder->add_child(box);
            if (plat::Timeline* timeline =
                    plat::LayoutLoader::create_timeline(PUI::kGiftBoxLayout)) {
                box->run_action(timeline);
                timeline->set_speed(2);
                timeline->play(0, kGiftBoxLastFrame, false);
                timeline->set_last_frame_callback([box] { box->remove_from_parent(true); });
            }
        }
    }
    g->play_sound(kSoundOut);
    if (!icon_holder || !board->effect_layer) {
        // Nothing to fly in: the special shows once the box would have opened.
        of_run_start_step(kGiftOpenWait, [this, p] {
            of_play_gift_box_open();
            of_show_start_tool(p);
        });
        return true;
    }
    plat::Sprite* icon = flight_sprite(picture_of(tool));
    icon->set_scale(0.01f);
    icon_holder->add_child(icon, 1);
    // The icon moves in its holder's coordinates, while the cell centre is in those of the effect
    // layer, so the target goes through world space.
    const plat::Vec2 target = icon_holder->convert_to_node_space(
        board->effect_layer->convert_to_world_space(board->of_cell_center(p.row, p.col)));
    // The special lands 1.5 + 0.2 + 0.5 = 2.2 s after the gift appears, within the 3 s that the
    // start sequence adds when this method returns true.
    icon->run_action(act::sequence({
        act::delay(kGiftOpenWait),
        act::call([this] { of_play_gift_box_open(); }),
        act::scale_to(0.2f, 1.2f),
        act::spawn({act::scale_to(0.5f, 0.5f), act::jump_to(0.5f, target, 200, 1)}),
        act::call([this, p] { of_show_start_tool(p); }),
        act::remove_self(),
    }));
    return true;
}

// The gift is looked up by name at the moment of opening; without it or its effect node, neither
// the movie nor the sound plays.
void LayerGame::of_play_gift_box_open() {
    plat::Node* gift = child_by_name(kGiftName);
    plat::Node* spot = gift ? gift->find("node_pos_effect") : nullptr;
    if (!spot) return;
    PUI::of_create_movie_by_csb_once(spot, PUI::kGiftBoxOpenMovie, 9, 0, 0, 1);
    g->play_sound(PUI::kGiftBoxSound);
}

void LayerGame::of_show_treasure_boxes() {
    calls.add("of_show_treasure_boxes");
    int tier = g->win_streak ? g->win_streak->of_get_tier() : 0;
    if (tier < 1 || tier > 5) tier = 1;
    plat::Node* box = PUI::of_create_movie_by_csb_retain(
        this, kTreasureLayout + PF::tostring(tier) + ".csb", kGiftZ, g->visible_width / 2,
        g->visible_height / 2, g->ui_scale);
    if (box) {
        box->set_name(kTreasureName);
        PUI::of_find_by_name_set_visible(box, "node_gift_message", false);
    }
    g->play_sound(PUI::kGiftBoxSound);
    // Scheduled even when the box failed to load, because the rewards step is what leads on to the
    // start of play.
    of_run_start_step(kTreasureWait, [this] { of_apply_treasure_rewards(); });
}

void LayerGame::of_apply_treasure_rewards() {
    // Must stay ahead of the early return below: a missing box, model or board then skips the
    // rewards but the level still starts. The 0.5 s flights end before this 1 s wait does.
    of_run_start_step(kPlayWait, [this] { of_start(); });
    plat::Node* box = child_by_name(kTreasureName);
    if (!box || !g->level_model || !board) return;
    const TreasureTools treasure =
        of_treasure_tools(g->win_streak ? g->win_streak->of_get_tier() : 0);
    if (g->tracker && !treasure.entry.empty()) g->tracker->of_add_magic_used(treasure.entry);
    const std::vector<GridPos> cells =
        g->level_model->of_get_start_game_tool_create(static_cast<int>(treasure.tools.size()));
    // With fewer free squares than tools, the later tools are dropped: tier 5 with two squares
    // places the bomb and one same-colour special.
    for (std::size_t i = 0; i < cells.size() && i < treasure.tools.size(); ++i) {
        const GridPos p = cells[i];
        const int tool = treasure.tools[i];
        of_set_gift_tool(*g->level_model->cells[p.row][p.col], tool);
        plat::Node* picture = box->find(treasure.pictures[i]);
        // Without a starting node or a layer to fly on, the special appears on its square at once.
        if (!picture || !board->effect_layer) {
            of_show_start_tool(p);
            continue;
        }
        plat::Sprite* sprite = flight_sprite(picture_of(tool));
        sprite->set_position(
            board->effect_layer->convert_to_node_space(picture->convert_to_world_space({0, 0})));
        board->effect_layer->add_child(sprite, 10);
        sprite->run_action(act::sequence({
            act::spawn(
                {act::jump_to(0.5f, board->of_cell_center(p.row, p.col), g->ui_scale * 100, 1),
                 act::scale_to(0.5f, board->piece_scale[0])}),
            act::call([this, p] { of_show_start_tool(p); }),
            act::remove_self(),
        }));
    }
    // Removed only after the loop, which reads the take-off positions from the box's nodes. The
    // flying sprites belong to the effect layer and so outlast the box.
    box->remove_from_parent(true);
}
