#pragma once

#include "board/rules/GridPos.h"
#include "core/CallLog.h"
#include "platform/content/FrameAnimation.h"
#include "platform/runtime/EaseAction.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/RefPtr.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class Action;
class Node;
class ParticleBatch;
class SkeletonData;
class Sprite;
} // namespace plat

class BoardArrow;
class BoardCell;
class GameBoard;
class PieceSprite;
struct ClearRecord;
struct ToolAction;

// The effects player of one board: blast movies, particles, flying coins, shakes, markers and
// the push-away of pieces. It decides nothing; the turn cycle tells it what to show, and every
// node it shows removes itself when done. Its delays run on the board node or on the shown
// node, so they go with the board. What it draws comes from the effects' random stream. Every
// entry point also records its call in `calls` (the host's `game calls`). One class over
// several sources; each section names its source.
class BoardEffects {
public:
    // ===== Movies, pictures, coins and push-away (board/view/BoardEffects.cpp) =====

    BoardEffects(plat::Node* board_node, GameBoard* board);
    // Cuts the arrows still in flight from the board.
    ~BoardEffects();
    BoardEffects(const BoardEffects&) = delete;
    BoardEffects& operator=(const BoardEffects&) = delete;

    // A shake of the node: max(1, count) cycles of four moves, each duration / max(1, count)
    // / 4 long; every cycle draws its size once.
    static plat::Action* create_shake(float duration, float amplitude, int count);

    using Callback = std::function<void()>;
    void of_play_coin_add_one(plat::Node* parent, plat::Vec2 from, plat::Vec2 to, Callback callback,
                              bool flight, plat::ParticleBatch* batch);
    void of_play_coin_generate_one(plat::Node* parent, plat::Vec2 from, plat::Vec2 to,
                                   Callback callback, bool flight, plat::ParticleBatch* batch);
    void of_play_bigstone_disappear(int row, int col, int type);
    void of_play_power_collect(int row, int col);
    void of_play_movie_line(int row, int col, int direction, int style);
    void of_play_movie_bomb(int row, int col, int style);
    void of_play_movie_bomb_full_screen(plat::Vec2 point);
    void of_play_movie_bomb_little(int row, int col);
    void of_play_movie_bomb_big(int row, int col);
    void of_play_movie_juneng_create(int row, int col);
    void of_play_movie_tool_create(int row, int col);
    void of_play_movie_bomb_timer_exp(int row, int col);
    void of_play_exchange_without_do(GridPos a, GridPos b);
    plat::Sprite* of_create_wheel_active(GridPos cell);
    void of_create_fish_active(ToolAction& tool);
    plat::Action* of_create_fish_fly(int color);
    void of_play_particle_other(int row, int col, const std::string& frame, int variant);
    void of_play_stone_clear_spine(int row, int col);
    void of_play_move_stone_clear_spine(int row, int col);
    void of_play_throw(const std::string& frame, int row, int col);
    void of_play_movie_box_exp(int row, int col, int number);
    void of_play_phisical_effect(int row, int col, int kind);
    // A highlight over the touched square; it stays until the board removes it.
    plat::Node* of_play_touch_light_clipping(int row, int col);
    // A short light over a square whose clear effect waits.
    void of_play_tool_area_light(int row, int col);
    // Score texts are not shown.
    void of_play_score_adding(GridPos cell, std::int64_t score, int flag);
    // A coin jumping up from the square.
    void of_play_add_coin(int kind, int row, int col, int coins);

    // ===== Tool effects and arrows (board/view/BoardEffectsTools.cpp) =====

    // What a fired tool shows, by its kind; last the push-away at its square. A fish tool's
    // markers fly to their aims and leave the tool's marker list.
    void of_play_tool_needing(ToolAction& tool);
    // The arrow bookkeeping of BoardArrow.
    void of_track_arrow(BoardArrow* arrow);
    void of_untrack_arrow(BoardArrow* arrow);

    // ===== Clear effects (board/view/BoardEffectsClear.cpp) =====

    // Plays the clear effect of one hit square, now or after the record's delay.
    void of_play_effect_clearing(GridPos cell, const BoardCell& before, const BoardCell& after,
                                 const ClearRecord& record);
    void of_play_effect_clearing_post(GridPos cell, const BoardCell& before, const BoardCell& after,
                                      const ClearRecord& record);

    // A square as the records write it: "(row,col)".
    static std::string square_text(GridPos p);

    plat::Node* board_node = nullptr;
    GameBoard* board = nullptr;
    std::vector<plat::RefPtr<BoardArrow>> arrows; // arrows in flight, same-colour and fish
    CallLog calls;

private:
    // Shared steps (BoardEffects.cpp).
    bool is_on_board(int row, int col) const;
    PieceSprite* piece_at(int row, int col) const;
    plat::Vec2 center(int row, int col) const;
    float piece_scale() const;
    float cell() const;
    plat::Node* movie(plat::Node* parent, const std::string& file, plat::Vec2 at, float scale);
    plat::Sprite* sprite_at(plat::Node* parent, const std::string& frame, plat::Vec2 at, int z);
    // How a coin flies: its scale, the ease of its path (none: straight in time), the path's
    // seconds and the wait before it starts.
    struct CoinStyle {
        float scale;
        std::optional<plat::EaseAction::Curve> ease;
        float duration;
        float start_delay;
    };
    void of_play_coin_flight(plat::Node* parent, plat::Vec2 from, plat::Vec2 to, Callback callback,
                             bool flight, plat::ParticleBatch* batch, CoinStyle style);
    void crush_skeleton(int row, int col, const std::shared_ptr<const plat::SkeletonData>& data);
    // A box burst's frame names: the first picture, then the seven it plays.
    struct BoxFrames {
        std::string first;
        std::vector<std::string> burst;
        // The burst's frames once every one of them is in the frame cache; until then they
        // are looked up by name each time, so each miss is still noted.
        plat::FrameAnimation::Frames found;
    };
    BoxFrames& box_frames(int number);
    plat::FrameAnimation* burst_animation(BoxFrames& frames);
    std::map<int, BoxFrames> box_frames_;

    // Tool steps (BoardEffectsTools.cpp).
    void of_play_bomb_line(const ToolAction& tool);
    void of_play_same_arrows(const ToolAction& tool);
    void of_play_same_arrow(GridPos from, GridPos to);
    void of_play_fish_arrows(ToolAction& tool);

    // Clear steps (BoardEffectsClear.cpp).
    void clear_layers(int row, int col, const BoardCell& before, const BoardCell& after);
    void clear_stone(int row, int col, const BoardCell& before, const BoardCell& after);
    void clear_blocker(int row, int col, const BoardCell& before, const BoardCell& after);
    void clear_bigstone(int row, int col, const BoardCell& before, const BoardCell& after);
    void clear_piece(int row, int col, const BoardCell& before, const BoardCell& after,
                     const ClearRecord& record);
};
