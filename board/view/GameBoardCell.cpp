/*
 * Brings the pictures of one board square into line with its level record. of_init_symbol_single
 * runs the steps in a fixed order: jelly, bear, old piece, new piece, oil, lock, then wind,
 * covering and big stone. The jelly, bear, piece, oil and lock steps take the old picture out of
 * its matrix slot first and then let it leave, at once or through an action of its own, so the
 * slot is free for the new picture while the old one is still on screen. The shared delay d keeps
 * old and new in step: what it holds back appears about when its predecessor goes.
 */
#include "board/view/GameBoard.h"

#include "board/view/PieceMotion.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/EventTracker.h"
#include "core/PUI.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/TargetSlot.h"
#include "platform/content/FrameAnimation.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/SkeletonData.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Actions.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

namespace act = plat::act;
using plat::EaseAction;
using plat::Vec2;
using SkeletonRef = BrimoManager::SkeletonRef;

constexpr const char* kBackFrame = "batch_back_128.png";
constexpr const char* kEffects = "csb_tandrel/qvk_effect_2021/";
constexpr const char* kSymbols = "csb_tandrel/qvk_ui_spine_symbol/";
// Middle of a picture 128 units wide and high, the size that piece_scale (cell size / 128) is
// reckoned from.
const Vec2 kPieceCentre{64, 64};

// Skin of a coloured skeleton by the piece's colour.
std::string color_skin(int color) {
    // Indexed by colour, so the order matters: 4 gives "purple". A value outside 0 to 5 falls back
    // to "blue".
    static constexpr std::array<const char*, 6> kSkins{"blue",  "red",    "yellow",
                                                       "green", "purple", "orange"};
    return color >= 0 && color < 6 ? kSkins[static_cast<std::size_t>(color)] : "blue";
}

// The atlas beside a skeleton file.
std::string atlas_of(const std::string& skeleton) {
    // "spine/bird.skel" becomes "spine/bird.atlas". The cut is at the last dot; a name without one
    // keeps its full length and just gains the ending.
    return skeleton.substr(0, skeleton.rfind('.')) + ".atlas";
}

// Preloaded data when the slot is filled, else the file itself; null when neither loads.
SkeletonRef skeleton_data(const SkeletonRef& slot, const std::string& file) {
    // The loaded data is not put into the slot, so while the slot stays empty each call goes
    // through load again.
    return slot ? slot : plat::SkeletonData::load(file, atlas_of(file));
}

// Returns null when the data is missing or no node could be made, so callers test the result
// before they set an animation or skin.
plat::SkeletonNode* add_skeleton(plat::Node* parent, const SkeletonRef& data, Vec2 at, int z) {
    if (!data) return nullptr;
    plat::SkeletonNode* skeleton = plat::SkeletonNode::create(data);
    if (!skeleton) return nullptr;
    skeleton->set_position(at);
    parent->add_child(skeleton, z);
    return skeleton;
}

// Half the unscaled content size: the point, in the node's own coordinates, where its children are
// centred.
Vec2 centre_of(const plat::Node* node) {
    const plat::Size size = node->content_size();
    return {size.width / 2, size.height / 2};
}

// A delay and a removal with clean-up, as one action (a wait then a call runs as a sequence of
// a delay and an instant would, in the same frame): every cleared square runs a few of these.
void remove_after(plat::Node* node, float seconds) {
    node->run_action(act::call_after(seconds, [node] { node->remove_from_parent(true); }));
}

// Hidden now, shown after the delay (one action, as above).
void show_after(plat::Node* node, float seconds) {
    // Until the call runs the node stays hidden, so stopping its actions before then would leave
    // it invisible.
    node->set_visible(false);
    node->run_action(act::call_after(seconds, [node] { node->set_visible(true); }));
}

// The piece runs the steps, then leaves with clean-up: one motion for a sequence of tweens
// and a removal (nearly every cleared piece leaves so).
void leave_by(plat::Node* piece, std::initializer_list<PieceMotion::Step> steps) {
    piece->run_action(PieceMotion::create({steps.begin(), steps.size()},
                                          [piece] { piece->remove_from_parent(true); }));
}

plat::Sprite* centred_sprite(const std::string& frame) {
    plat::Sprite* sprite = plat::Sprite::create_with_frame_name(frame);
    if (sprite) sprite->set_anchor_point({0.5f, 0.5f});
    return sprite;
}

// The level still needs pieces of this colour.
bool has_open_color_goal(int color) {
    // Slots are found by stepping the colour on from the slot of colour 0. With a goal of 10, a
    // count of 7 is open and a count of 10 is not; a goal of 0 is never open. The colour test
    // comes first because remove_old_piece also passes kinds that are no colour.
    if (!g->level_targets || !BoardCell::is_color(color)) return false;
    const std::int64_t goal = g->level_targets->of_get(slot_after(TargetSlot::target_s0, color));
    const std::int64_t done = g->level_targets->of_get(slot_after(TargetSlot::count_s0, color));
    return goal >= 1 && done < goal;
}

// Specials whose old sprite remove_old_piece drops at once instead of letting it swell and shrink.
bool carries_blast(std::int64_t tool) {
    switch (tool) {
    case BoardCell::SPECIAL_ROW:
    case BoardCell::SPECIAL_COL:
    case BoardCell::SPECIAL_BOMB:
    case BoardCell::SPECIAL_SAME:
    case BoardCell::SPECIAL_FISH:
    case BoardCell::SPECIAL_WHEEL:
    case BoardCell::SPECIAL_TIMER_BOMB:
        return true;
    default:
        return false;
    }
}

} // namespace

bool GameBoard::is_playable_square(int row, int col) const {
    if (!is_built() || !g->level_model) return false;
    const BoardCell* cell = g->level_model->of_get_cell(row, col);
    return cell && cell->map == 1 && row < rows_ && col < columns_;
}

void GameBoard::of_init_symbol_single(int row, int col) {
    // Has to come before the direct cells[row][col] access below, which checks nothing itself.
    if (!is_playable_square(row, col)) return;
    const BoardCell& cell = *g->level_model->cells[row][col];
    // A negative update_delay counts as no delay.
    const float d = std::max(0.0f, update_delay);
    rebuild_jelly(row, col, cell, d);
    rebuild_bear(row, col, cell);
    // Must run before build_piece, which overwrites the square's slot: the old sprite could no
    // longer be reached from there. The result tells the new piece to wait for a recolour shrink.
    // A negative kind ends here with the square left without a piece.
    const bool recolored = remove_old_piece(row, col, cell, d);
    if (cell.kind >= 0) build_piece(row, col, cell, d, recolored);
    rebuild_layer_sprite(oil_sprites, row, col, "oil", cell.oil, 3, 2, d);
    rebuild_layer_sprite(lock_sprites, row, col, "lock", cell.lock, 4, 3, d);
    of_reset_wind_single(row, col);
    of_covering_ui_refresh(row, col, false);
    of_bigstone_ui_refresh(row, col, false);
}

void GameBoard::rebuild_jelly(int row, int col, const BoardCell& cell, float d) {
    if (plat::Sprite* old = jelly_sprites[row][col]) {
        // Lifts the old jelly over the new one, which is added at z 0 and is visible at once. The
        // old picture hides it until d + 0.1 s.
        old->set_z_order(1);
        remove_after(old, d + 0.1f);
        jelly_sprites[row][col] = nullptr;
    }
    // Tested after the removal, so a square whose last jelly layer went still loses its old
    // picture.
    if (cell.jelly <= 0) return;
    plat::Sprite* jelly = centred_sprite("jelly" + std::to_string(cell.jelly) + ".png");
    if (!jelly) return;
    jelly->set_position(of_cell_center(row, col));
    jelly->set_scale(piece_scale[0], piece_scale[1]);
    jelly_layer->add_child(jelly, 0);
    jelly_sprites[row][col] = jelly;
}

void GameBoard::rebuild_bear(int row, int col, const BoardCell& cell) {
    if (plat::Sprite* old = bear_frames[row][col]) {
        // A fixed 0.3 s, independent of the update delay.
        remove_after(old, 0.3f);
        bear_frames[row][col] = nullptr;
    }
    // Just the anchor square of a bear carries the frame, which spans bear_width by bear_height
    // squares from there.
    if (cell.bear_anchor != 1) return;
    plat::Sprite* frame = centred_sprite("jellybear_frame.png");
    if (!frame) return;
    const float w = cell_size[0] * static_cast<float>(cell.bear_width);
    const float h = cell_size[1] * static_cast<float>(cell.bear_height);
    // With cells of 80, an anchor at row 3, column 2 and a bear 2 wide and 1 high, w is 160 and h
    // is 80, so the centre is (160 + 80, 240 + 40) = (240, 280).
    frame->set_position(cell_size[0] * static_cast<float>(col) + w / 2,
                        cell_size[1] * static_cast<float>(row) + h / 2);
    jelly_layer->add_child(frame, -1);
    const plat::Size picture = frame->content_size();
    // Fits the short side to the picture's width and the long side to its height, as for an
    // upright bear. For w 160 and h 80 the frame becomes 80 wide and 160 high, and the quarter
    // turn below lays it across the two squares. The size test avoids a division by zero.
    if (picture.width > 0 && picture.height > 0)
        frame->set_scale(std::min(w, h) / picture.width, std::max(w, h) / picture.height);
    if (plat::SkeletonNode* bear =
            add_skeleton(frame, g->getRoleUnderIce(g->current_level), centre_of(frame), 0)) {
        bear->set_scale(0.73f);
        bear->set_animation(0, "act_idle", true);
    }
    // The name records which way the frame lies. A bear with equal sides counts as upright and is
    // not turned.
    if (w > h) {
        frame->set_rotation(90);
        frame->set_name("name_sp_bear_heng");
    } else {
        frame->set_name("name_sp_bear_shu");
    }
    bear_frames[row][col] = frame;
}

// Takes the old piece away in the first way that applies; true when it shrinks for a recolour.
bool GameBoard::remove_old_piece(int row, int col, const BoardCell& cell, float d) {
    PieceSprite* old = piece_sprites[row][col];
    if (!old) return false;
    // Emptied before a way out is chosen, since each of them leaves the slot free for build_piece.
    // An old sprite that lingers is from then on held just by its layer and its own action.
    piece_sprites[row][col] = nullptr;
    const float s = piece_scale[0];
    if (cell.kind >= 0 && cell.color2 >= 0 && recolouring) {
        // Holds for 0.2 s, then shrinks to nothing by 0.4 s, which is when decorate_piece starts
        // growing the recoloured piece. Changing one time means changing the other.
        leave_by(old, {{0.2f, {}, {}, {}}, {0.2f, {}, Vec2{0, 0}, {}}});
        return true;
    }
    const bool plain_kind = old->kind >= 0 && old->kind <= BoardCell::KIND_SPECIAL;
    // Judges the old sprite's kind but the new record's tool. The old picture stays whole, lifted
    // above the new piece at z 1, until the new one is shown after d; with practically no delay it
    // goes at once, without an action.
    if (!plain_kind || cell.tool == BoardCell::SPECIAL_SAME) {
        if (d > 0.0001f) {
            old->set_z_order(2);
            remove_after(old, d);
        } else {
            old->remove_from_parent();
        }
        return false;
    }
    // Comes before the fly_to test, so a piece of a colour still needed vanishes here even if a
    // flight is planned for its square.
    if (has_open_color_goal(old->kind)) {
        old->remove_from_parent();
        return false;
    }
    const GridPos fly = g->level_model->fly_to[row][col];
    // A target off the board means no flight is planned. Otherwise the piece slides to that square
    // in 0.1 s, without waiting for d.
    if (fly.is_inside(rows_, columns_)) {
        leave_by(old, {{0.1f, of_cell_center(fly.row, fly.col), {}, EaseAction::Curve::cubic_in}});
        return false;
    }
    if (carries_blast(old->tool)) {
        old->remove_from_parent();
        return false;
    }
    // Waits d, swells to 1.2 times its scale, then shrinks away, gone at d + 0.22 s. For a cell of
    // 80 the scale goes from 0.625 to 0.75 and then to 0.
    leave_by(old, {{d, {}, {}, {}},
                   {0.06f, {}, Vec2{1.2f * s, 1.2f * s}, {}},
                   {0.16f, {}, Vec2{0, 0}, EaseAction::Curve::cubic_in}});
    return false;
}

void GameBoard::report_missing_picture() {
    if (error_reported) return;
    // Set even without a tracker, so a board reports at most once, however many pictures are
    // missing.
    error_reported = true;
    if (g->tracker)
        g->tracker->of_track_error_event("of_init_symbol_single error_level:" +
                                         std::to_string(g->current_level));
}

void GameBoard::build_piece(int row, int col, const BoardCell& cell, float d, bool recolored) {
    std::string frame = cell.of_get_tex_file_symbol(g->ib_use_line_movie);
    // A name of up to two characters counts as missing: the piece still gets built, on the back
    // frame, and the miss is reported. A name of exactly three characters builds nothing.
    if (frame.size() <= 2) {
        frame = kBackFrame;
        report_missing_picture();
    }
    if (frame.size() < 4) return;
    const std::string spine = cell.of_get_spine_symbol();
    // The skeleton added below draws the piece; the sprite merely carries it.
    if (!spine.empty()) frame = kBackFrame;
    PieceSprite* piece = PieceSprite::createWithSpriteFrameName(frame, this);
    if (!piece) {
        report_missing_picture();
        return;
    }
    // Copies what the record says now, because remove_old_piece later needs the old kind and tool
    // when the record already holds the new content.
    piece->frame_name = frame;
    piece->kind = cell.kind;
    piece->sub_kind = cell.sub_kind;
    piece->tool = cell.tool;
    piece->set_position(of_cell_center(row, col));
    piece->set_scale(piece_scale[0], piece_scale[1]);
    // Blockers go to the stone layer, outside the clipping node that holds the piece layer.
    if (cell.kind == BoardCell::KIND_BLOCKER)
        stone_layer->add_child(piece, -1);
    else
        piece_layer->add_child(piece, 1);
    piece_sprites[row][col] = piece;
    if (!spine.empty()) add_piece_skeleton(piece, cell, spine);
    if (cell.kind == BoardCell::KIND_BLOCKER)
        of_init_symbol_single_stone_other1(row, col, cell, piece);
    // Has to follow the placing and scaling above, as it may raise the piece's z or set its scale
    // to 0 for a recolour.
    decorate_piece(piece, cell, recolored);
    // A timer bomb skips the delayed showing and is visible at once.
    if (cell.tool == BoardCell::SPECIAL_TIMER_BOMB) return;
    show_after(piece, d);
}

void GameBoard::add_piece_skeleton(PieceSprite* piece, const BoardCell& cell,
                                   const std::string& spine) {
    struct Tool {
        const char* spine;
        const SkeletonRef* slot;
        const char* file;
        const char* animation;
        bool colored;
    };
    // Row and column rockets share one skeleton and differ in their animation. The last entry is
    // uncoloured and keeps its default skin.
    const Tool tools[] = {
        {"qvk_xxx_row_1", &g->rocket_tool_skeleton, "spine/tool/line/spine_tool_rocket.skel",
         "act_row_idle", true},
        {"qvk_xxx_col_2", &g->rocket_tool_skeleton, "spine/tool/line/spine_tool_rocket.skel",
         "act_col_idle", true},
        {"qvk_xxx_tool_6", &g->butterfly_tool_skeleton,
         "spine/tool/butterfly/spine_tool_butterfly.skel", "act_idle", true},
        {"qvk_xxx_same_5", &g->same_tool_skeleton, "spine/tool/same/spine_tool_same.skel",
         "act_idle", false},
    };
    for (const Tool& tool : tools) {
        if (spine != tool.spine) continue;
        if (plat::SkeletonNode* skeleton =
                add_skeleton(piece, skeleton_data(*tool.slot, tool.file), centre_of(piece), 0)) {
            skeleton->set_animation(0, tool.animation, true);
            if (tool.colored) skeleton->set_skin(color_skin(cell.kind));
        }
        // Glow and stars are added even when the skeleton could not be loaded. The glow stays
        // hidden for the first second.
        if (spine == "qvk_xxx_same_5") {
            if (plat::Node* glow = PUI::of_create_movie_by_csb_repeatforever(
                    piece, std::string(kEffects) + "eff_same_daiji.csb", -1, 64, 64, 1))
                show_after(glow, 1);
            if (plat::ParticleSystem* stars = plat::ParticleSystem::create(
                    "particle/play_effect_particle_daoju_star.plist")) {
                stars->set_position(kPieceCentre);
                piece->add_child(stars);
            }
        }
        // A tool name ends here whether or not its skeleton loaded, so it is not tried as a skin
        // of the symbol skeleton.
        return;
    }
    // Any other name is a skin of the one shared symbol skeleton.
    plat::SkeletonNode* symbol = add_skeleton(
        piece, skeleton_data(g->symbol_skeletons, "spine/spine_symbol.json"), kPieceCentre, 0);
    if (!symbol) return;
    symbol->set_name("spine_symbol");
    symbol->set_animation(0, "normal", true);
    symbol->set_skin(spine);
}

// Steps 6.6 to 6.13: what a piece carries besides its picture.
void GameBoard::decorate_piece(PieceSprite* piece, const BoardCell& cell, bool recolored) {
    if (cell.kind == BoardCell::KIND_CHOCOLATE)
        PUI::of_create_movie_by_csb_retain(piece,
                                           std::string(kSymbols) + (cell.chocolate_layers == 2
                                                                        ? "symbol_chocolate2.csb"
                                                                        : "symbol_chocolate1.csb"),
                                           1, 64, 64, 1);
    if (cell.kind == BoardCell::KIND_STONE && cell.stone_type == BoardCell::STONE_GHOST &&
        cell.stone_layers == 1) {
        PUI::of_create_movie_by_csb_repeatforever(piece, std::string(kSymbols) + "symbol_ghost.csb",
                                                  9, 64, 64, 1);
        // Lifts a ghost on its last layer above the oil (2) and locks (3) of the piece layer.
        piece->set_z_order(9);
    }
    const std::string overlay = cell.of_get_tex_overlay();
    // Names of three characters or fewer mean no overlay.
    if (overlay.size() > 3) {
        Vec2 at = centre_of(piece);
        if (cell.tool == BoardCell::SPECIAL_ADD_SECONDS ||
            cell.tool == BoardCell::SPECIAL_ADD_MOVES)
            at = {80, 80};
        if (cell.tool == BoardCell::SPECIAL_TIMER_BOMB) at = timer_bomb_label_pos;
        PUI::of_create_sprite_by_position_frame(piece, overlay, at.x, at.y, 1);
    }
    // The line picture is drawn for a row, so a column special turns it by 90 degrees.
    if (g->ib_use_line_movie && cell.is_color_piece() &&
        (cell.tool == BoardCell::SPECIAL_ROW || cell.tool == BoardCell::SPECIAL_COL)) {
        const Vec2 at = centre_of(piece);
        if (plat::Sprite* line =
                PUI::of_create_sprite_by_position_frame(piece, "symbol_line0.png", at.x, at.y, 2)) {
            if (cell.tool == BoardCell::SPECIAL_COL) line->set_rotation(90);
            line->run_action(act::repeat_forever(plat::FrameAnimation::create(
                std::vector<std::string>{"symbol_line0.png", "symbol_line1.png", "symbol_line2.png",
                                         "symbol_line3.png"},
                0.1f)));
        }
    }
    if (cell.coin > 0)
        if (plat::Sprite* coin = PUI::of_create_sprite_by_position_frame(
                piece, cell.coin == 2 ? "coin2.png" : "coin1.png", 80, 30, 3))
            coin->set_scale(1.3f);
    // Up and to the right of the centre, (96, 96) on a picture of 128, at a z above everything
    // else added here.
    if (cell.collect_type > 0) {
        const plat::Size size = piece->content_size();
        if (plat::Sprite* item = PUI::of_create_sprite_by_position_frame(
                piece, "target_collect" + std::to_string(cell.collect_type) + ".png",
                size.width / 2 + 32, size.height / 2 + 32, 1000))
            item->set_scale(0.5f);
    }
    if (BoardCell::is_color(cell.color2) && cell.is_color_piece()) {
        PUI::of_create_sprite_by_position_frame(piece, "change.png", 64, 64, 4);
        if (recolored) {
            // Stays at nothing for 0.4 s while the old sprite shrinks, then reaches full size at
            // 0.6 s. One scale value serves both axes because cells are square.
            piece->set_scale(0);
            piece->run_action(
                act::sequence({act::delay(0.4f), act::scale_to(0.2f, piece_scale[0])}));
        }
    }
    if (cell.kind == BoardCell::KIND_GOODS_12) {
        if (plat::SkeletonNode* bird = add_skeleton(
                piece, skeleton_data(g->bird_skeleton, "spine/bird.skel"), centre_of(piece), 0)) {
            // Plays the first animation once, then loops the second; the mixes blend 0.4 s in
            // either direction.
            bird->set_animation(0, "animation1", false);
            bird->add_animation(0, "animation2", true);
            bird->set_mix("animation1", "animation2", 0.4f);
            bird->set_mix("animation2", "animation1", 0.4f);
        }
    }
    if (cell.kind == BoardCell::KIND_GOODS_13)
        if (plat::SkeletonNode* duck = add_skeleton(
                piece, skeleton_data(g->duck_skeleton, "spine/duck.skel"), centre_of(piece), 0))
            duck->set_animation(0, "animation", true);
    // Pulses between opacity 160 and 255, one second per round, for as long as the piece stands.
    if (cell.triggered)
        piece->run_action(
            act::repeat_forever(act::sequence({act::fade_to(0.5f, 160), act::fade_to(0.5f, 255)})));
    if (cell.moveoil > 0) {
        const Vec2 at = centre_of(piece);
        PUI::of_create_sprite_by_position_frame(
            piece, cell.moveoil == 1 ? "moveoil1.png" : "moveoil2.png", at.x, at.y, 99);
    }
}

// Oil and locks: the old sprite goes above the new one and leaves after d + 0.1 s; the new one,
// the frame of the layers left (none when `layers` is 0), shows after d.
void GameBoard::rebuild_layer_sprite(Matrix<plat::Sprite*>& matrix, int row, int col,
                                     const char* stem, int layers, int old_z, int z, float d) {
    if (plat::Sprite* old = matrix[row][col]) {
        // With d at 0.2 s, the new sprite shows at 0.2 s and the old one leaves at 0.3 s, so the
        // square does not flash bare between them. This needs old_z above z, as both callers pass
        // it.
        old->set_z_order(old_z);
        remove_after(old, d + 0.1f);
        matrix[row][col] = nullptr;
    }
    if (layers <= 0) return;
    plat::Sprite* sprite = centred_sprite(stem + std::to_string(layers) + ".png");
    if (!sprite) return;
    sprite->set_position(of_cell_center(row, col));
    sprite->set_scale(piece_scale[0], piece_scale[1]);
    piece_layer->add_child(sprite, z);
    matrix[row][col] = sprite;
    show_after(sprite, d);
}
