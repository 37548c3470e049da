/*
 * Changes the record of a square, has the board build or rebuild that square, and checks which
 * sprites, skeletons and marks stand there and how long the old ones stay. The usual path is to
 * set up cells, open the layer, change a cell and call rebuild, which runs the board's
 * single-square set-up under a chosen delay. The layer reads the records when it opens, so
 * anything meant to be there from the start must be set before that. Faults in the pictures are
 * checked through the calls recorded by the scripted Java bridge.
 */
#include "board/view/PieceSprite.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/TargetSlot.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Ref.h"
#include "support/BoardViewTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

namespace {

using plat::Vec2;
using testsupport::BoardViewTest;

// Square pictures on a 9 x 7 board in a 900 panel (cell 100).
class GameBoardCellTest : public BoardViewTest {
protected:
    // Starts the level but does not open the layer, so a test can still change cells, frames or
    // goals that the first build should see. The panel size is set before the level starts.
    void SetUp() override {
        BoardViewTest::SetUp();
        use_panel(900, 900);
        ASSERT_TRUE(start_level(level_of_rows(std::vector<std::string>(9, "1111111"), 7)));
    }
    // Gives the live record, not a copy: what a test writes here is what the next build of the
    // square reads.
    BoardCell& cell(int row, int col) const { return *g->level_model->cells[row][col]; }
    // A plain piece of the colour, nothing over it.
    void plain(int row, int col, int color) const {
        // Replaces the whole record, so tools, marks and covers from an earlier case do not stay
        // on.
        BoardCell fresh;
        fresh.kind = color;
        cell(row, col) = fresh;
    }
    void rebuild(int row, int col, float delay) {
        // The delay is a field of the board and not an argument, so it is set just for this call
        // and put back to 0; otherwise later rebuilds would be delayed as well.
        board().update_delay = delay;
        board().of_init_symbol_single(row, col);
        board().update_delay = 0;
    }
    // The child sprite of the node showing the frame; null when none.
    static plat::Sprite* child_showing(const plat::Node* node, const std::string& frame) {
        // Looks at direct children only, and compares the picture shown now, so the result for an
        // animated sprite changes with time.
        for (plat::Node* child : node->children())
            if (auto* sprite = dynamic_cast<plat::Sprite*>(child);
                sprite && sprite->picture_name() == frame)
                return sprite;
        return nullptr;
    }
    static plat::SkeletonNode* child_skeleton(const plat::Node* node) {
        for (plat::Node* child : node->children())
            if (auto* skeleton = dynamic_cast<plat::SkeletonNode*>(child)) return skeleton;
        return nullptr;
    }
};

TEST_F(GameBoardCellTest, DelayedRebuildKeepsOldLayersLongerAndShowsTheNewPieceAfterTheDelay) {
    cell(2, 2).jelly = 1;
    cell(2, 2).oil = 1;
    cell(2, 2).lock = 2;
    open_layer();
    // The old sprites are noted before the rebuild, because the grids point to the new ones
    // afterwards.
    plat::Sprite* old_jelly = board().jelly_sprites[2][2];
    plat::Sprite* old_oil = board().oil_sprites[2][2];
    plat::Sprite* old_lock = board().lock_sprites[2][2];
    ASSERT_TRUE(old_jelly && old_oil && old_lock);
    EXPECT_EQ(old_lock->picture_name(), "lock2.png");
    rebuild(2, 2, 0.3f);
    // The old layers keep their stacking while they wait: jelly lowest, then oil, then the lock on
    // top.
    EXPECT_EQ(old_jelly->z_order(), 1);
    EXPECT_EQ(old_oil->z_order(), 3);
    EXPECT_EQ(old_lock->z_order(), 4);
    PieceSprite* piece = piece_at(2, 2);
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(piece->is_visible());
    EXPECT_FALSE(board().oil_sprites[2][2]->is_visible());
    harness.step(17); // frames of 1/60 s: 0.3 s is the 18th
    EXPECT_FALSE(piece->is_visible());
    harness.step();
    EXPECT_TRUE(piece->is_visible());
    EXPECT_TRUE(board().oil_sprites[2][2]->is_visible());
    EXPECT_TRUE(board().lock_sprites[2][2]->is_visible());
    // Old and new layers overlap here on purpose of the check: the new ones are showing, and the
    // old ones have not yet gone, so the square is not bare in between.
    EXPECT_TRUE(plat::is_live(old_jelly) && plat::is_live(old_oil) && plat::is_live(old_lock));
    harness.step(5);
    EXPECT_TRUE(plat::is_live(old_jelly) && plat::is_live(old_oil) && plat::is_live(old_lock));
    // Frame 18 + 5 + 1 = 24, or 0.4 s: the old layers go 0.1 s after the new ones appear.
    harness.step();
    EXPECT_FALSE(plat::is_live(old_jelly) || plat::is_live(old_oil) || plat::is_live(old_lock));
}

// A timer bomb is the exception to the delay: it is visible at once even though the rebuild asks
// for 0.3 s. Its 7 moves left are shown by the picture num7.png, placed at the board's label
// position.
TEST_F(GameBoardCellTest, TimerBombShowsAtOnceWithItsMovesAtTheLabelPosition) {
    cell(3, 3).tool = BoardCell::SPECIAL_TIMER_BOMB;
    cell(3, 3).timer = 7;
    open_layer();
    rebuild(3, 3, 0.3f);
    PieceSprite* bomb = piece_at(3, 3);
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->is_visible());
    plat::Sprite* moves = child_showing(bomb, "num7.png");
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->position(), board().timer_bomb_label_pos);
    EXPECT_EQ(board().timer_bomb_label_pos, Vec2(64, 40));
}

// Several reasons for leaving can hold at once, and the first that applies decides. Each case
// builds a square, changes its record and rebuilds it, then checks how long the old sprite lives.
TEST_F(GameBoardCellTest, OldPieceLeavesInTheFirstWayThatApplies) {
    struct Case {
        const char* name;
        std::function<void()> before; // the square as built
        std::function<void()> after;  // the record at the rebuild
        float delay;
        double alive_until; // seconds the old sprite stays (0: removed at once)
    };
    // The two commonest records, shared by the cases: an empty square and a plain piece of colour
    // 1.
    auto empty = [this] { cell(2, 2) = BoardCell(); };
    auto red = [this] { plain(2, 2, 1); };
    const Case cases[] = {
        {"recolour: shrinks after 0.2 s in 0.2 s", red,
         [this] {
             // The old piece waits 0.2 s and shrinks for 0.2 s, so it lives 0.4 s even though the
             // rebuild itself has no delay.
             plain(2, 2, 2);
             cell(2, 2).color2 = 1;
             board().recolouring = 1;
         },
         0, 0.4},
        {"not a piece: removed after the delay",
         [this] {
             cell(2, 2) = BoardCell();
             cell(2, 2).kind = BoardCell::KIND_CHOCOLATE;
             cell(2, 2).chocolate_layers = 1;
         },
         empty, 0.3f, 0.3},
        {"not a piece, no delay: at once",
         [this] {
             cell(2, 2) = BoardCell();
             cell(2, 2).kind = BoardCell::KIND_CHOCOLATE;
         },
         empty, 0, 0},
        {"a colour bomb forms: removed after the delay", red,
         [this] {
             cell(2, 2) = BoardCell();
             cell(2, 2).kind = BoardCell::KIND_SPECIAL;
             cell(2, 2).tool = BoardCell::SPECIAL_SAME;
         },
         0.3f, 0.3},
        {"its colour is still a goal: at once", red,
         [this] {
             // Gives the goal for colour 1 an amount of 5 still to collect. The old piece then
             // goes at once, in spite of the 0.3 s delay that a plain clear would wait for.
             g->level_targets->of_set(slot_after(TargetSlot::target_s0, 1), 5);
             cell(2, 2) = BoardCell();
         },
         0.3f, 0},
        {"a special forms nearby: slides there", red,
         [this] {
             cell(2, 2) = BoardCell();
             // Names the square where a special is forming. The old piece slides there and is gone
             // after 0.1 s, without waiting for the delay of 0.3 s.
             g->level_model->fly_to[2][2] = GridPos(2, 4);
         },
         0.3f, 0.1},
        {"a special fired: at once",
         [this] {
             plain(2, 2, 1);
             cell(2, 2).tool = BoardCell::SPECIAL_ROW;
         },
         empty, 0.3f, 0},
        {"a plain clear: pops after the delay", red, empty, 0.3f, 0.3 + 0.06 + 0.16},
    };
    for (const Case& c : cases) {
        // The order matters: the first record must be in place when the layer opens, and the
        // second must be written before the rebuild but after the old sprite has been noted.
        c.before();
        open_layer();
        PieceSprite* old = piece_at(2, 2);
        ASSERT_NE(old, nullptr) << c.name;
        c.after();
        rebuild(2, 2, c.delay);
        EXPECT_NE(piece_at(2, 2), old) << c.name;
        // Zero means removal within the call itself, so no time may pass before this check.
        if (c.alive_until == 0) {
            EXPECT_FALSE(plat::is_live(old)) << c.name;
        } else {
            // Checks 0.02 s before and 0.02 s after the expected end. For the plain clear, 0.3 +
            // 0.06 + 0.16 = 0.52 s: alive at 0.50 s, gone at 0.54 s.
            harness.advance(c.alive_until - 0.02);
            ASSERT_TRUE(plat::is_live(old)) << c.name;
            harness.advance(0.04);
            EXPECT_FALSE(plat::is_live(old)) << c.name;
        }
        // Tears the layer down so the next case opens a new one. The flight target and the goal
        // live in the model, not the layer, so they are put back by hand; left set, they would
        // decide the next cases.
        layer->of_teardown();
        g->level_model->fly_to[2][2] = GridPos();
        g->level_targets->of_set(slot_after(TargetSlot::target_s0, 1), 0);
    }
}

// The new piece starts at scale 0 and holds back while the old one takes its 0.4 s to leave. At
// 0.41 s it has barely begun to grow, and by 0.61 s it has its full scale.
TEST_F(GameBoardCellTest, RecoloredPieceGrowsInWithItsMark) {
    plain(2, 2, 1);
    open_layer();
    plain(2, 2, 3);
    cell(2, 2).color2 = 0;
    board().recolouring = 1;
    rebuild(2, 2, 0);
    PieceSprite* piece = piece_at(2, 2);
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(child_showing(piece, "change.png"), nullptr);
    EXPECT_FLOAT_EQ(piece->scale_x(), 0);
    harness.advance(0.41);
    EXPECT_LT(piece->scale_x(), 0.2f);
    harness.advance(0.2);
    EXPECT_FLOAT_EQ(piece->scale_x(), board().piece_scale[0]);
}

TEST_F(GameBoardCellTest, SpecialsGetTheirSkeletons) {
    struct Case {
        int kind, tool;
        const char* animation;
        const char* skin;
        // Points to the manager's own field. This lets the test read the data when it compares,
        // and also tell by address which rows use the shared symbol skeletons.
        const BrimoManager::SkeletonRef* data;
    };
    // Colour 7 has no fish skin of its own and must come out blue, while the bomb's skin carries
    // its colour number, 3 giving bomb3.
    const Case cases[] = {
        {1, BoardCell::SPECIAL_ROW, "act_row_idle", "red", &g->rocket_tool_skeleton},
        {2, BoardCell::SPECIAL_COL, "act_col_idle", "yellow", &g->rocket_tool_skeleton},
        {7, BoardCell::SPECIAL_FISH, "act_idle", "blue", &g->butterfly_tool_skeleton},
        {BoardCell::KIND_SPECIAL, BoardCell::SPECIAL_SAME, "act_idle", "", &g->same_tool_skeleton},
        {3, BoardCell::SPECIAL_BOMB, "normal", "bomb3", &g->symbol_skeletons},
        {BoardCell::KIND_SPECIAL, BoardCell::SPECIAL_WHEEL, "normal", "wheel",
         &g->symbol_skeletons},
    };
    open_layer();
    for (const Case& c : cases) {
        cell(4, 4) = BoardCell();
        cell(4, 4).kind = c.kind;
        cell(4, 4).tool = c.tool;
        rebuild(4, 4, 0);
        PieceSprite* piece = piece_at(4, 4);
        ASSERT_NE(piece, nullptr) << c.animation;
        // The piece's own sprite is a mere backing picture for specials; what is seen is the
        // skeleton laid on it as a child at (64, 64).
        EXPECT_EQ(piece->frame_name, "batch_back_128.png");
        EXPECT_EQ(piece->tool, c.tool);
        plat::SkeletonNode* skeleton = child_skeleton(piece);
        ASSERT_NE(skeleton, nullptr) << c.animation;
        EXPECT_EQ(skeleton->data(), *c.data);
        EXPECT_EQ(skeleton->current_animation(), c.animation);
        EXPECT_TRUE(skeleton->is_looping());
        EXPECT_EQ(skeleton->skin(), c.skin);
        EXPECT_EQ(skeleton->position(), Vec2(64, 64));
        if (c.data == &g->symbol_skeletons) {
            EXPECT_EQ(skeleton->name(), "spine_symbol");
        }
    }
    // The colour bomb's glow shows after 1 s.
    plat::Node* glow = piece_at(4, 4)->children().front();
    rebuild(4, 4, 0);
    (void)glow;
    cell(4, 4).tool = BoardCell::SPECIAL_SAME;
    cell(4, 4).kind = BoardCell::KIND_SPECIAL;
    rebuild(4, 4, 0);
    // The glow is picked out by its z order of -1 among the piece's children. It must exist from
    // the start but stay hidden until its second is over.
    plat::Node* daiji = nullptr;
    for (plat::Node* child : piece_at(4, 4)->children())
        if (child->z_order() == -1) daiji = child;
    ASSERT_NE(daiji, nullptr);
    EXPECT_FALSE(daiji->is_visible());
    harness.advance(1.02);
    EXPECT_TRUE(daiji->is_visible());
}

// The first kind of goods plays one animation once with a second queued behind it, and blends over
// 0.4 s in both directions, so the pair can alternate smoothly. The other kind simply loops a
// single animation.
TEST_F(GameBoardCellTest, GoodsPlayTheirSkeletons) {
    cell(1, 1) = BoardCell();
    cell(1, 1).kind = BoardCell::KIND_GOODS_12;
    cell(1, 2) = BoardCell();
    cell(1, 2).kind = BoardCell::KIND_GOODS_13;
    open_layer();
    plat::SkeletonNode* bird = child_skeleton(piece_at(1, 1));
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->current_animation(), "animation1");
    EXPECT_FALSE(bird->is_looping());
    EXPECT_EQ(bird->queued_count(), 1u);
    EXPECT_FLOAT_EQ(bird->mix("animation1", "animation2"), 0.4f);
    EXPECT_FLOAT_EQ(bird->mix("animation2", "animation1"), 0.4f);
    plat::SkeletonNode* duck = child_skeleton(piece_at(1, 2));
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->current_animation(), "animation");
    EXPECT_TRUE(duck->is_looping());
}

// Odd levels take the first bear and even levels the second. The frame picture is upright, so a
// wide bear uses the same picture turned by 90 degrees.
TEST_F(GameBoardCellTest, JellyBearFrameByShapeAndLevelParity) {
    struct Case {
        int width, height, level;
        const char* name;
        float rotation;
        const BrimoManager::SkeletonRef* data;
    };
    const Case cases[] = {
        {3, 2, 1, "name_sp_bear_heng", 90, &g->role_under_ice_1},
        {3, 2, 2, "name_sp_bear_heng", 90, &g->role_under_ice_2},
        {2, 3, 3, "name_sp_bear_shu", 0, &g->role_under_ice_1},
    };
    open_layer();
    for (const Case& c : cases) {
        g->current_level = c.level;
        cell(1, 1).bear_anchor = 1;
        cell(1, 1).bear_width = c.width;
        cell(1, 1).bear_height = c.height;
        rebuild(1, 1, 0);
        plat::Sprite* frame = board().bear_frames[1][1];
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->name(), c.name);
        EXPECT_FLOAT_EQ(frame->rotation(), c.rotation);
        // The frame is centred on the area it covers, measured from the anchor's corner at (100,
        // 100): 3 x 2 squares give (250, 200), 2 x 3 give (200, 250).
        EXPECT_EQ(frame->position(), Vec2(100 + c.width * 50.0f, 100 + c.height * 50.0f));
        // The scale is the same for both shapes, 200 by 300 before turning: turned by 90 degrees,
        // that covers 300 by 200, the area of the 3 x 2 bear.
        EXPECT_FLOAT_EQ(frame->scale_x(), 200.0f / 128);
        EXPECT_FLOAT_EQ(frame->scale_y(), 300.0f / 128);
        plat::SkeletonNode* bear = child_skeleton(frame);
        ASSERT_NE(bear, nullptr);
        EXPECT_EQ(bear->data(), *c.data);
        EXPECT_EQ(bear->current_animation(), "act_idle");
        EXPECT_FLOAT_EQ(bear->scale(), 0.73f);
    }
    // Without skeleton data the frame must still be built, just with no bear in it. Level 1 is set
    // because odd levels are the ones that use the data just taken away.
    g->role_under_ice_1 = nullptr;
    g->current_level = 1;
    rebuild(1, 1, 0);
    ASSERT_NE(board().bear_frames[1][1], nullptr);
    EXPECT_EQ(child_skeleton(board().bear_frames[1][1]), nullptr);
}

// Rebuilds the same anchor with types 1 to 8, each time replacing the node of the type before.
TEST_F(GameBoardCellTest, BigStoneAnchorOfEveryTypeGetsItsLayout) {
    open_layer();
    for (int type = 1; type <= 8; ++type) {
        BoardCell& anchor = cell(0, 0);
        anchor.bigstone_anchor = 1;
        anchor.bigstone_type = type;
        anchor.bigstone_hp = 9;
        // Types 1 to 4 cover 2 x 2 squares and types 5 to 8 cover 3 x 3.
        anchor.bigstone_width = anchor.bigstone_height = type <= 4 ? 2 : 3;
        rebuild(0, 0, 0);
        plat::Node* stone = board().bigstone_nodes[0][0];
        ASSERT_NE(stone, nullptr) << type;
        EXPECT_EQ(stone->name(), "node_bigstone" + std::to_string(type));
        EXPECT_EQ(stone->parent(), board().stone_layer);
        for (int i = 0; i < 16; ++i)
            EXPECT_NE(stone->find("sp_collect" + std::to_string(i)), nullptr) << type << " " << i;
    }
    // The anchor mark is still set, but a stone without hit points must have no node, and the old
    // one must leave the grid.
    cell(0, 0).bigstone_hp = 0;
    rebuild(0, 0, 0);
    EXPECT_EQ(board().bigstone_nodes[0][0], nullptr);
}

// Two squares have the same fault, yet one report is sent: the board notes in error_reported that
// it has done so. Without this, a bad level would send a report per square.
TEST_F(GameBoardCellTest, ShortPictureNameIsReportedOncePerBoard) {
    for (int col : {1, 2}) {
        cell(1, col) = BoardCell();
        cell(1, col).kind = BoardCell::KIND_BLOCKER; // a stone of no hit points has no picture
    }
    open_layer();
    const auto calls = plat::ScriptedJavaBridge::get().calls_of("of_satcic_ostrel_track");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_THAT(std::get<std::string>(calls[0].args[0]),
                ::testing::HasSubstr("error_info=of_init_symbol_single error_level:1"));
    // The piece is still made, with the backing picture in place of its own, so code that looks up
    // the square finds a sprite.
    ASSERT_NE(piece_at(1, 1), nullptr);
    EXPECT_EQ(piece_at(1, 1)->frame_name, "batch_back_128.png");
    EXPECT_TRUE(board().error_reported);
}

// A missing picture differs from a bad name: no piece is made at all. The second square also has a
// coin, so putting marks on must cope with there being no piece to hold them.
TEST_F(GameBoardCellTest, MissingFrameLeavesTheSquareEmptyAndIsReportedOnce) {
    plat::SpriteFrameCache::get().remove("f3.png");
    plain(2, 2, 3);
    plain(2, 3, 3);
    cell(2, 3).coin = 1;
    open_layer();
    EXPECT_EQ(piece_at(2, 2), nullptr);
    EXPECT_EQ(piece_at(2, 3), nullptr);
    EXPECT_EQ(plat::ScriptedJavaBridge::get().calls_of("of_satcic_ostrel_track").size(), 1u);
    // A delayed rebuild has nothing old to remove and nothing new to reveal later, and must still
    // pass without a piece.
    rebuild(2, 2, 0.3f);
    EXPECT_EQ(piece_at(2, 2), nullptr);
}

// The square (5, 5) has a colour but is not in play, which shows that the map mark decides and not
// the kind. The other four positions lie one step past each edge; with 7 columns, column 7 is
// already outside.
TEST_F(GameBoardCellTest, SquaresOutsideOrNotInPlayAreLeftAlone) {
    cell(5, 5).map = 0;
    cell(5, 5).kind = 1;
    open_layer();
    // Notes the whole grid of pieces, so a call that wrongly touched some other square would be
    // seen too.
    const auto pieces = sprite_grid("pieces");
    for (auto [row, col] : {std::pair{-1, 0}, {9, 0}, {0, -1}, {0, 7}, {5, 5}})
        board().of_init_symbol_single(row, col);
    EXPECT_EQ(sprite_grid("pieces"), pieces);
    EXPECT_EQ(piece_at(5, 5), nullptr);
}

// Starts each case from a plain piece, so a mark found as a child sprite can only come from the
// one field that the case sets.
TEST_F(GameBoardCellTest, PieceCarriesItsMarks) {
    struct Case {
        const char* name;
        std::function<void(BoardCell&)> set;
        const char* frame; // a child sprite of the piece
    };
    const Case cases[] = {
        {"coin", [](BoardCell& c) { c.coin = 2; }, "coin2.png"},
        {"collect item", [](BoardCell& c) { c.collect_type = 3; }, "target_collect3.png"},
        {"moving oil", [](BoardCell& c) { c.moveoil = 1; }, "moveoil1.png"},
        {"add moves", [](BoardCell& c) { c.tool = BoardCell::SPECIAL_ADD_MOVES; }, "add5moves.png"},
    };
    open_layer();
    for (const Case& c : cases) {
        plain(3, 3, 0);
        c.set(cell(3, 3));
        rebuild(3, 3, 0);
        EXPECT_NE(child_showing(piece_at(3, 3), c.frame), nullptr) << c.name;
    }
    // Switches line tools over to a picture movie instead of a skeleton. A column tool shows the
    // same frames turned by 90 degrees, and 0.15 s later the sprite has moved from frame 0 to
    // frame 1.
    g->ib_use_line_movie = true;
    plain(3, 3, 0);
    cell(3, 3).tool = BoardCell::SPECIAL_COL;
    rebuild(3, 3, 0);
    plat::Sprite* line = child_showing(piece_at(3, 3), "symbol_line0.png");
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->rotation(), 90);
    harness.advance(0.15);
    EXPECT_EQ(line->picture_name(), "symbol_line1.png");
}

} // namespace
