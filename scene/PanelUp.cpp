/*
 * Keeps the display of a running level: moves or time left, the targets still to collect, and
 * coins earned. Construction finds the nodes under the layer and builds one slot per shown target;
 * a slot pairs with a target purely by index, so slot work stops when the two counts differ. A
 * collected picture flies to its icon, and its landing lowers that slot's number, so the numbers
 * follow the animation. Coins use two counters, one raised at launch and one on arrival. Many
 * public calls also leave an entry in the record held by calls.
 */
#include "scene/PanelUp.h"

#include "board/rules/GridPos.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "platform/content/BitmapText.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Actions.h"
#include "scene/LayerGame.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr const char* kBigStoneLayout = "csb_tandrel/qvk_ui_spine_symbol/bigstone/bigstone1.csb";
constexpr const char* kCollectMovie = "csb_tandrel/qvk_effect_2021/eff_collect.csb";
constexpr const char* kCoinMovie = "csb_tandrel/qvk_effect_2021/eff_hecheng.csb";
constexpr const char* kMascotName = "up_spine_panda_target_name";
constexpr float kFlightSeconds = 0.5f;

// Gives an empty list when there are no level targets, so callers can loop and compare sizes
// without a null check. The reference to the static list stays valid for the whole run.
const std::vector<TargetItem>& shown_targets() {
    static const std::vector<TargetItem> none;
    return g->level_targets ? g->level_targets->of_shown_target_list() : none;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) text += ',';
        text += word;
    }
    return text;
}

bool is_one_of(const std::string& picture, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return picture == name; });
}

// Null when the node is null, when nothing has that name, or when the found node is of another
// type; callers test the result or pass it to set_text.
template <typename T> T* find_as(plat::Node* node, const std::string& name) {
    return node ? dynamic_cast<T*>(node->find(name)) : nullptr;
}

void set_text(plat::BitmapText* label, const std::string& text) {
    if (label) label->set_text(text);
}

// A skeleton looping (or playing through) its animations on the icon, at half its size.
plat::SkeletonNode* add_skeleton(plat::Node* icon, const BrimoManager::SkeletonRef& data,
                                 plat::Vec2 at) {
    // Missing data or a failed create gives null and leaves the icon without a child, so each
    // caller tests the result before setting an animation.
    if (!data) return nullptr;
    plat::SkeletonNode* skeleton = plat::SkeletonNode::create(data);
    if (!skeleton) return nullptr;
    skeleton->set_position(at);
    icon->add_child(skeleton);
    return skeleton;
}

} // namespace

PanelUp::PanelUp(LayerGame* layer) : layer_game(layer), coin_award(g->coin_award_start) {
    // Both counters start equal, which means no coin is in flight.
    coins_shown = coin_award;
    of_init();
    of_refresh_moves_and_time();
    calls.clear(); // the record keeps what others call
}

void PanelUp::of_init() {
    root = layer_game ? layer_game->find("node_ui_gaming") : nullptr;
    // Without this node no slots are built: target refreshes then stop at is_slots_matching, and
    // each added coin counts as arrived at once, having nowhere to fly.
    if (!root) return;
    panel_up = root->find("panel_up");
    target_container = panel_up ? panel_up->find("node_target") : nullptr;
    label_level = find_as<plat::BitmapText>(panel_up, "label_level");
    set_text(label_level, std::to_string(g->current_level));
    label_moves = find_as<plat::BitmapText>(panel_up, "label_moves");
    label_time = find_as<plat::BitmapText>(panel_up, "label_time");
    // A level with no move total is played against time, so exactly one of the two labels is asked
    // to show.
    const bool time_level = g->moves_total < 1;
    PUI::of_node_set_visible(label_time, time_level);
    PUI::of_node_set_visible(label_moves, !time_level);
    if (label_moves) {
        moves_scale_x = label_moves->scale_x();
        moves_scale_y = label_moves->scale_y();
    }
    of_init_slots();
    PUI::of_find_by_name_set_visible(root, "node_coin", false);
    label_coin_award = find_as<plat::BitmapText>(root, "label_coin_award");
    of_refresh_mood();
}

void PanelUp::of_init_slots() {
    static constexpr std::array<const char*, 5> kContainers = {
        "node_one_targets", "node_two_targets", "node_three_targets", "node_four_targets",
        "node_five_targets"};
    // All containers are hidden first, since only the one chosen below is shown again.
    for (const char* name : kContainers)
        PUI::of_find_by_name_set_visible(root, name, false);
    const std::vector<TargetItem>& targets = shown_targets();
    const std::size_t n = targets.size();
    // Two to five targets pick the container at index n - 1, so 3 targets use node_three_targets.
    // One target, none, or more than five fall back to the first container.
    const char* container = n >= 2 && n <= 5 ? kContainers[n - 1] : kContainers[0];
    target_container = PUI::of_find_by_name_set_visible(root, container, true);
    if (!target_container) return;
    // The container may hold more places than there are targets, so all are hidden and the loop
    // below shows those it fills.
    for (plat::Node* child : target_container->children())
        child->set_visible(false);
    for (std::size_t i = 0; i < n; ++i) {
        plat::Node* node = target_container->child_by_name("sp_target_single_" + std::to_string(i));
        // A missing place adds no slot, which leaves fewer slots than targets. The size checks
        // elsewhere then stop slot refreshes and flights, as later indexes would name the wrong
        // target.
        if (!node) continue;
        node->set_visible(true);
        Slot slot;
        if (plat::Node* symbol = node->find("node_symbol"))
            of_init_icon(symbol, targets[i].picture, slot);
        slot.check = PUI::of_find_by_name_set_visible(node, "sp_right", false);
        slot.label = find_as<plat::BitmapText>(node, "label_real");
        slots.push_back(slot);
    }
    const bool bears = std::any_of(slots.begin(), slots.end(), [](const Slot& slot) {
        return slot.icon && slot.icon->find(kMascotName);
    });
    // Started once here however many bears there are, because each round visits all slots and
    // schedules the next round itself.
    if (bears) of_mascot_loop();
    of_refresh_target(true, "");
}

void PanelUp::of_init_icon(plat::Node* symbol, const std::string& picture, Slot& slot) {
    plat::Node* demo = symbol->find("sp_target_single_demo");
    const plat::Vec2 at = demo ? demo->position() : plat::Vec2{};
    const float s = demo ? demo->scale() : 1.0f;
    PUI::of_node_set_visible(demo, false);
    // These four pictures are drawn by a skeleton or layout added below as a child; the sprite
    // itself only carries it and gets a fixed frame.
    const bool animated =
        is_one_of(picture, {"target_bigstone_type1.png", "target_bear.png", "f12.png", "f13.png"});
    slot.icon = plat::Sprite::create_with_frame_name(animated ? "batch_back_128.png" : picture);
    if (!slot.icon) return;
    slot.icon->set_position(at);
    // Some pictures are drawn slightly smaller than the demo node's scale: with a demo scale of
    // 0.8, oil1.png gets 0.72 and lock1.png gets 0.68.
    float scale = s;
    if (is_one_of(picture, {"oil1.png", "jelly1.png", "stone_oil.png", "footcloth.png",
                            "chocolate1.png", "target_stone1.png", "target_stone_10.png"}))
        scale = s * 0.9f;
    else if (is_one_of(picture, {"hardstone1.png", "lock1.png"}))
        scale = s * 0.85f;
    slot.icon->set_scale(scale);
    symbol->add_child(slot.icon);
    const plat::Size size = slot.icon->content_size();
    const plat::Vec2 half{size.width / 2, size.height / 2};
    if (picture == "f12.png") {
        if (plat::SkeletonNode* bird = add_skeleton(slot.icon, g->bird_skeleton, half)) {
            // Queued on one track: animation1 once, animation2 once, then animation1 looping. The
            // looping entry must come last, or the queue would not come to rest on it.
            bird->set_animation(0, "animation1", false);
            bird->add_animation(0, "animation2", false);
            bird->add_animation(0, "animation1", true);
        }
    } else if (picture == "f13.png") {
        if (plat::SkeletonNode* duck = add_skeleton(slot.icon, g->duck_skeleton, half))
            duck->set_animation(0, "animation", true);
    } else if (picture == "target_bigstone_type1.png") {
        if (plat::Node* stone = plat::LayoutLoader::create_node(kBigStoneLayout)) {
            stone->set_position(64, 64);
            slot.icon->add_child(stone, 0, std::string("b_s_t_1"));
        }
    } else if (picture == "target_bear.png") {
        plat::SkeletonNode* bear =
            add_skeleton(slot.icon, g->getRoleUnderIce(g->current_level), {64, 74});
        // The icon stays without a named mascot in this case, and of_mascot_loop passes over it.
        if (!bear) return;
        bear->set_scale(0.14f);
        bear->set_animation(0, "act_idle", true);
        // of_init_slots and of_mascot_loop recognise a bear by this name alone.
        bear->set_name(kMascotName);
    }
}

// Also false with no slots at all, so a caller that gets true may index the targets with any slot
// index.
bool PanelUp::is_slots_matching() const {
    return !slots.empty() && slots.size() == shown_targets().size();
}

// Returns the index of the first target with this picture, or -1 when none has it or the counts
// differ. If two targets shared a picture, flights would go to the first, while of_refresh_target
// would count down both.
int PanelUp::of_slot_of(std::string_view picture) const {
    if (slots.size() != shown_targets().size()) return -1;
    const std::vector<TargetItem>& targets = shown_targets();
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].picture == picture) return static_cast<int>(i);
    return -1;
}

// Refreshed for every cleared square: the texts are formatted again only when a number changed.
void PanelUp::of_refresh_moves_and_time() {
    if (g->moves_left != moves_text_of || g->time_left != time_text_of) {
        moves_text_of = g->moves_left;
        time_text_of = g->time_left;
        moves_text = std::to_string(moves_text_of);
        time_text = of_time_text(time_text_of);
        // The record takes the raw seconds, not the label's text: 12 moves and 75 seconds give "12
        // 75" here and "1:15" on the label.
        moves_and_time = moves_text + " " + std::to_string(time_text_of);
    }
    calls.add("of_refresh_moves_and_time", moves_and_time);
    set_text(label_moves, moves_text);
    set_text(label_time, time_text);
}

// Negative time shows as 0:00. Up to 3599 seconds the form is minutes and seconds, so 75 gives
// 1:15 and 3599 gives 59:59; from 3600 hours are added, so 3725 gives 1:02:05.
std::string PanelUp::of_time_text(std::int64_t seconds) {
    const long long s = std::max<std::int64_t>(seconds, 0);
    char text[32];
    if (s <= 3599)
        std::snprintf(text, sizeof text, "%01lld:%02lld", s / 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%01lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// With count_down false only score slots can change. With it true, a slot lowers its number only
// if its picture equals name, but the others still refresh their label and check mark. The call is
// recorded even when the slots don't match.
void PanelUp::of_refresh_target(bool count_down, const std::string& name) {
    calls.add("of_refresh_target", (count_down ? "1 " : "0 ") + name);
    if (!is_slots_matching()) return;
    const std::vector<TargetItem>& targets = shown_targets();
    for (std::size_t i = 0; i < slots.size(); ++i)
        of_refresh_slot(slots[i], targets[i].picture, count_down, name);
    of_refresh_mood();
}

void PanelUp::of_refresh_slot(Slot& slot, const std::string& picture, bool count_down,
                              const std::string& name) {
    // The index comes from the slot's address, so the argument must be an element of slots itself;
    // a copy would give a meaningless index.
    const TargetItem& target = shown_targets()[static_cast<std::size_t>(&slot - slots.data())];
    const std::int64_t goal = target.goal ? *target.goal : 0;
    const std::int64_t progress = target.progress ? *target.progress : 0;
    // A score slot shows the goal itself and never counts down; its check mark appears once
    // progress reaches the goal.
    if (picture == "target_score.png") {
        set_text(slot.label, std::to_string(goal));
        if (progress >= goal) PUI::of_node_set_visible(slot.check, true);
        return;
    }
    if (!count_down) return;
    std::int64_t d = slot.shown;
    // -1 marks a number not yet set, which is taken from goal minus progress. Later matches take
    // one off: goal 10 with progress 4 starts at 6, and the next landing gives 5 whatever progress
    // says by then. Only footcloth.png reads goal minus progress afresh at each match.
    if (d == -1) {
        d = goal - progress;
    } else if (name == picture) {
        g->play_sound("qvk_sound/sound_target_collect.mp3");
        d = picture == "footcloth.png" ? goal - progress : d - 1;
        of_play_collect(slot, picture);
    }
    slot.shown = d;
    set_text(slot.label, std::to_string(d));
    if (d < 1) {
        // Sounds only while the check mark is still hidden, so refreshing a finished slot again
        // stays silent. This test must come before the mark is shown.
        if (slot.check && !slot.check->is_visible())
            g->play_sound("qvk_sound/sound_target_full.mp3");
        PUI::of_node_set_visible(slot.check, true);
        PUI::of_node_set_visible(slot.label, false);
        PUI::of_node_set_visible(slot.holder, false);
    } else {
        PUI::of_node_set_visible(slot.check, false);
        PUI::of_node_set_visible(slot.label, true);
    }
}

// The collect effects on a slot's icon: the big stone's own timeline, a movie and a wobble.
void PanelUp::of_play_collect(Slot& slot, const std::string& picture) {
    if (!slot.icon) return;
    const bool bigstone = picture == "target_bigstone_type1.png";
    plat::Node* stone = bigstone ? slot.icon->find("b_s_t_1") : nullptr;
    // One flag serves the whole panel: a collect that comes while the stone's timeline runs does
    // not restart it, though the movie below still plays.
    if (stone && bigstone_idle) {
        if (plat::Timeline* timeline = plat::LayoutLoader::create_timeline(kBigStoneLayout)) {
            // Cleared only once a timeline exists, because its last frame is what sets the flag
            // again; clearing it before a failed load would block the stone for good.
            bigstone_idle = 0;
            stone->run_action(timeline);
            timeline->set_last_frame_callback([this] { bigstone_idle = 1; });
            timeline->play(false);
        }
    }
    const plat::Size size = slot.icon->content_size();
    PUI::of_create_movie_by_csb_once(slot.icon, kCollectMovie, 1, size.width / 2, size.height / 2,
                                     1);
    // The big stone has its own timeline and gets no wobble.
    if (bigstone) return;
    // The angles are absolute and end at 0, so overlapping wobbles leave no lasting tilt.
    slot.icon->run_action(
        plat::act::sequence({plat::act::rotate_to(0.1f, 8), plat::act::rotate_to(0.1f, -4),
                             plat::act::rotate_to(0.1f, 0)}));
}

namespace {

// The goals' sums and how many are done, gathered one goal at a time.
struct MoodTally {
    std::int64_t goal_sum = 0;
    std::int64_t progress_sum = 0;
    std::size_t done = 0;
    std::size_t count = 0;

    void add(std::int64_t goal, std::int64_t progress) {
        goal_sum += goal;
        progress_sum += progress;
        if (progress >= goal) ++done;
        ++count;
    }
    // 3 when every goal is done, which includes an empty list; 2 when two or more are done or
    // progress passes half the goals' sum; otherwise 1. Goals 10 and 10 with progress 5 and 5 give
    // 1, as 20 is not above 20, while 6 and 5 give 2. Progress beyond one goal counts fully in the
    // sum.
    int mood() const {
        if (done == count) return 3;
        if (done >= 2) return 2;
        return 2 * progress_sum > goal_sum ? 2 : 1;
    }
};

} // namespace

// Both lists go by index, so progress needs at least as many entries as goals.
int PanelUp::of_mood_of(const std::vector<std::int64_t>& goals,
                        const std::vector<std::int64_t>& progress) {
    MoodTally tally;
    for (std::size_t i = 0; i < goals.size(); ++i)
        tally.add(goals[i], progress[i]);
    return tally.mood();
}

// Refreshed for every cleared square: the goals are tallied in place, with no lists built.
void PanelUp::of_refresh_mood() {
    // The stage only rises and 3 is final, so the tally is skipped from then on.
    if (mood_stage > 2 || slots.size() != shown_targets().size()) return;
    MoodTally tally;
    for (const TargetItem& target : shown_targets())
        tally.add(target.goal ? *target.goal : 0, target.progress ? *target.progress : 0);
    mood_stage = std::max(mood_stage, tally.mood());
}

// Each bear mascot plays a short act drawn from the effects' stream (it changes nothing on the
// board, so the rules' draws stay as they are), then idles; again every 5 s on the layer.
void PanelUp::of_mascot_loop() {
    for (const Slot& slot : slots) {
        auto* bear =
            slot.icon ? dynamic_cast<plat::SkeletonNode*>(slot.icon->find(kMascotName)) : nullptr;
        if (!bear) continue;
        // 2 jumps and 0 is happy; 1 depends on the level, so level 7 gives act_lovely and level 8
        // act_cheers.
        const int pick = RandomSource::effect_next_below(3);
        const char* act = pick == 2                   ? "act_jump"
                          : pick == 0                 ? "act_happy"
                          : g->current_level % 2 == 1 ? "act_lovely"
                                                      : "act_cheers";
        bear->set_animation(0, act, false);
        bear->add_animation(0, "act_idle", true);
    }
    // Each round schedules just one successor, so a second outside call would start a second
    // chain. The action runs on the layer but uses this panel, which must still exist when it
    // fires.
    if (layer_game) layer_game->run_action(plat::act::call_after(5, [this] { of_mascot_loop(); }));
}

void PanelUp::of_play_target_add(const std::vector<std::string>& pictures, int row, int col) {
    std::string args = joined(pictures);
    args.append(" ").append(std::to_string(row)).append(" ").append(std::to_string(col));
    calls.add("of_play_target_add", std::move(args));
    GameBoard* board = layer_game ? layer_game->board : nullptr;
    plat::Node* layer = board ? board->effect_layer : nullptr;
    for (const std::string& full : pictures) {
        // Most pictures name no shown goal: looked up before any text is made.
        const std::string_view name = std::string_view(full).substr(0, full.find(';'));
        const int index = of_slot_of(name);
        if (index < 0) continue;
        // The landing callback runs after this call has returned, when the caller's list may be
        // gone, so it captures this owned copy and not the view.
        const std::string picture(name);
        plat::Sprite* icon = slots[static_cast<std::size_t>(index)].icon;
        plat::Sprite* flyer =
            layer && icon ? plat::Sprite::create_with_frame_name(picture) : nullptr;
        // With nothing to fly, the piece is counted at once; skipping the refresh would leave the
        // slot's number too high.
        if (!flyer) {
            of_refresh_target(true, picture);
            continue;
        }
        const plat::Size size = icon->content_size();
        // The icon and the flyer have different parents, so the icon's middle goes through world
        // space into the effect layer's coordinates.
        const plat::Vec2 to = layer->convert_to_node_space(
            icon->convert_to_world_space({size.width / 2, size.height / 2}));
        flyer->set_anchor_point({0.5f, 0.5f});
        flyer->set_position(board->of_cell_center(row, col));
        flyer->set_scale(board->piece_scale[0]);
        layer->add_child(flyer, 10);
        // The count drops on landing, 0.5 s after launch, and the flyer removes itself last.
        flyer->run_action(plat::act::sequence(
            {plat::act::move_to(kFlightSeconds, to),
             plat::act::call([this, picture] { of_refresh_target(true, picture); }),
             plat::act::remove_self()}));
    }
}

void PanelUp::of_play_fail_bug_up(const std::vector<GridPos>& cells) {
    std::vector<std::string> squares;
    for (const GridPos& p : cells)
        squares.push_back(std::to_string(p.row) + ":" + std::to_string(p.col));
    calls.add("of_play_fail_bug_up", joined(squares));
    GameBoard* board = layer_game ? layer_game->board : nullptr;
    if (!board) return;
    // The enlarged size follows the board's cell size: a cell of 96 gives 0.75, and the sprite is
    // set to 1.125. Setting an absolute scale means a cell listed twice grows no further.
    const float scale = board->cell_size[0] / 128;
    for (const GridPos& cell : cells) {
        if (!cell.is_inside(board->of_rows(), board->of_columns())) continue;
        const auto r = static_cast<std::size_t>(cell.row);
        const auto c = static_cast<std::size_t>(cell.col);
        // The sprite rows are checked as well as the board's bounds, since both indexes go
        // straight into those vectors.
        if (r >= board->piece_sprites.size() || c >= board->piece_sprites[r].size()) continue;
        if (PieceSprite* piece = board->piece_sprites[r][c]) piece->set_scale(1.5f * scale);
    }
}

void PanelUp::of_show_coin_award() {
    calls.add("of_show_coin_award", std::to_string(coin_award));
    of_refresh_coin_label();
    PUI::of_find_by_name_set_visible(root, "node_coin", true);
    // The coin display takes the targets' place; nothing in this class shows node_target again.
    PUI::of_find_by_name_set_visible(root, "node_target", false);
}

void PanelUp::of_play_coin_add(int row, int col, int count) {
    calls.add("of_play_coin_add",
              std::to_string(row) + " " + std::to_string(col) + " " + std::to_string(count));
    // A count of zero or less adds no coin.
    for (int i = 0; i < count; ++i)
        of_play_coin_add_one(row, col, i);
}

void PanelUp::of_play_coin_add_one(int row, int col, int index) {
    // The award grows at launch, so it is complete even while coins are still flying; coins_shown
    // catches up in of_on_coin_arrived.
    ++coin_award;
    GameBoard* board = layer_game ? layer_game->board : nullptr;
    plat::Node* target = root ? root->find("node_pos_coin_in") : nullptr;
    // If any part of the flight is missing, the coin arrives at once, which keeps the shown number
    // in step with the award.
    if (!board || !board->effects || !board->effect_layer || !target) {
        of_on_coin_arrived();
        return;
    }
    const float cell = board->cell_size[0];
    // Coins from one square start half a cell apart: with cells of 100 and column 2, the first
    // starts at x 250 and the second at 300.
    const plat::Vec2 from{(col + 0.5f) * cell + 0.5f * cell * index, (row + 0.5f) * cell};
    const plat::Vec2 to =
        board->effect_layer->convert_to_node_space(target->convert_to_world_space({0, 0}));
    board->effects->of_play_coin_add_one(
        board->effect_layer, from, to, [this] { of_on_coin_arrived(); }, true,
        board->coin_particles);
}

void PanelUp::of_on_coin_arrived() {
    // The cap keeps the label from ever passing the award.
    coins_shown = std::min(coins_shown + 1, coin_award);
    of_refresh_coin_label();
    if (plat::Node* target = root ? root->find("node_pos_coin_in") : nullptr)
        PUI::of_create_movie_by_csb_once(target, kCoinMovie, 1, 0, 0, 1);
    g->play_sound("qvk_sound/sound_coin_add.mp3");
}

// Coins added without a flight raise both counters, keeping the gap that stands for coins in the
// air. With 10 awarded and 7 shown, adding 5 gives 15 and 12, and the three landings still to come
// close it.
void PanelUp::of_add_coin_award(std::int64_t coins) {
    coin_award += coins;
    coins_shown += coins;
    of_refresh_coin_label();
}

void PanelUp::of_refresh_coin_label() {
    set_text(label_coin_award, "X" + std::to_string(coins_shown));
}

// Goes by the first slot with at least 1 left on its number; finished slots and those still at -1
// are passed over. 0 means no such slot, or slots that don't match the targets.
float PanelUp::of_get_first_open_target_scale() const {
    if (!is_slots_matching()) return 0;
    const std::vector<TargetItem>& targets = shown_targets();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].shown < 1) continue;
        const std::string& picture = targets[i].picture;
        if (is_one_of(picture, {"f12.png", "f13.png"})) return 1.2f;
        if (is_one_of(picture, {"target_firefly.png", "target_bear.png"})) return 2.0f;
        return 0.8f;
    }
    return 0;
}

// Adds only its name to the call record, as do the four methods after it.
void PanelUp::of_play_role_smile() {
    calls.add("of_play_role_smile");
}

void PanelUp::of_play_role_smile_clap() {
    calls.add("of_play_role_smile_clap");
}

void PanelUp::of_play_role_clap() {
    calls.add("of_play_role_clap");
}

void PanelUp::of_on_charge_tool_created() {
    calls.add("of_on_charge_tool_created");
}

void PanelUp::of_jump_moves_and_time() {
    calls.add("of_jump_moves_and_time");
}
