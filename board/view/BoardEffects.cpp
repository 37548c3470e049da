/*
 * Turns calls that name a square, a colour or a tool into nodes on the board's layers, each with
 * the actions that move, fade or spin it. The `of_play_` and `of_create_` entry points log their
 * arguments before they check anything, so a call is on record even when nothing gets shown. After
 * that they leave early if the board, square, piece or picture they need is absent. Small helpers
 * supply the square's centre, the piece scale and the null-checked piece lookup. Both coin entry
 * points feed one flight routine, and both stone skeletons feed one crush routine. The arrow list
 * at the end is filled and emptied by `BoardArrow`, which calls back here on launch and on exit.
 */
#include "board/view/BoardEffects.h"

#include "board/rules/ToolAction.h"
#include "board/view/BoardArrow.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"
#include "platform/content/FrameAnimation.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/MotionStreak.h"
#include "platform/content/ParticleBatch.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Factory.h"
#include "platform/runtime/Sequence.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace act = plat::act;
using plat::Vec2;

namespace {

// Coins and fish holders use z 999 and the coin's streak 998, so they draw above these effects
// wherever they share a parent.
constexpr int kMovieZ = 9;
constexpr const char* kEffectFolder = "csb_tandrel/qvk_effect_2021/";
constexpr const char* kHecheng = "csb_tandrel/qvk_effect_2021/eff_hecheng.csb";
constexpr const char* kBombBig = "csb_tandrel/qvk_effect_2021/eff_bomb_big.csb";
constexpr const char* kLineParticle = "particle_clear/particle_hengshuxiao_pub.plist";
constexpr const char* kCoinParticle = "particle/particle_coin_collect_fly.plist";
constexpr const char* kStreakTexture = "pic/pub/steak.png";
constexpr const char* kLightFrame = "effect_white_128.png";
constexpr const char* kCoinFrame = "effect_coin_turn0.png";
constexpr float kLineReach = 1580;  // how far the line's particles fly either way
constexpr float kLineFlight = 0.4f; // seconds those particles fly
constexpr float kAreaLight = 0.3f;  // seconds a waiting square's light lasts
constexpr float kCoinJump = 0.5f;   // seconds of the add-coin jump
constexpr std::uint8_t kTouchLightOpacity = 120;

// Each argument's word, appended in place: the effects record a call for nearly every cleared
// square, so no word is made as a text of its own where it need not be.
template <class Number> void append_number(std::string& text, Number value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so `to_chars` can't run
    // out of room and its error code is not looked at.
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}
void append_word(std::string& text, int value) {
    append_number(text, value);
}
void append_word(std::string& text, std::int64_t value) {
    append_number(text, value);
}
// A string literal would land in this overload, because pointer to bool is a standard conversion
// and beats the conversion to `std::string`. Text arguments therefore have to be `std::string`
// already, as the frame names are.
void append_word(std::string& text, bool value) {
    text += value ? '1' : '0';
}
void append_word(std::string& text, const std::string& value) {
    text += value;
}
void append_word(std::string& text, GridPos p) {
    text += BoardEffects::square_text(p);
}
void append_word(std::string& text, Vec2 p) {
    text += '(';
    text += PF::tostring(p.x);
    text += ',';
    text += PF::tostring(p.y);
    text += ')';
}

// The arguments of a call as one blank-separated text.
template <class... Args> std::string args_text(const Args&... args) {
    std::string text;
    // The blank goes in front of a word only once the text has something in it, and the comma fold
    // runs left to right, so the arguments keep their order: 2, 5, 1, 0 gives "2 5 1 0".
    const auto append = [&text](const auto& arg) {
        if (!text.empty()) text += ' ';
        append_word(text, arg);
    };
    (append(args), ...);
    return text;
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The coin's spin: ten frames from a random start, wrapping.
plat::Action* coin_spin() {
    // With a start of 7 the frames run 7, 8, 9, 0 and on to 6, so coins launched together don't
    // turn in step. Ten frames at 0.03 s make one turn in 0.3 s.
    const int first = RandomSource::effect_next_below(10);
    std::vector<std::string> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back("effect_coin_turn" + std::to_string((first + i) % 10) + ".png");
    plat::FrameAnimation* spin = plat::FrameAnimation::create(frames, 0.03f);
    return spin ? act::repeat_forever(spin) : nullptr;
}

// The flight path: a plain arc without the flight flag, a random swing with it.
plat::PathAction::Bezier coin_path(Vec2 from, Vec2 to, bool flight) {
    // The first two points are the curve's control points and the third its end. Without the flag,
    // going from (100,100) to (300,600) gives a rise of 500 and control points (50,50) and
    // (280,409).
    const float rise = to.y - from.y;
    if (!flight)
        return {{from.x - 50, from.y - 0.1f * rise}, {to.x - 20, from.y + 0.618f * rise}, to};
    // Five draws from the effects' random stream, taken in statement order; adding, dropping or
    // reordering one shifts every later draw. With a positive sign and fractions of 0.5, s is 100
    // and the first control point lies 100 to the right of the start and 170 below it, so the coin
    // dips before it climbs.
    const float sign = RandomSource::effect_next_below(2) == 0 ? 1.0f : -1.0f;
    const float s = sign * (RandomSource::effect_fraction() * 80 + 60);
    const float y1 = from.y + RandomSource::effect_fraction() * 60 - 200;
    const float x2 = to.x + RandomSource::effect_fraction() * 10 + s;
    const float y2 = from.y + 0.618f * rise + RandomSource::effect_fraction() * 60;
    return {{from.x + s, y1}, {x2, y2}, to};
}

// The thinning divisor of a clear wave of `wave` squares on a board of `rows` rows.
float thinning(std::int64_t wave, int rows) {
    // The tests go from the largest multiple down, so the first match is the right band. On 9 rows
    // a wave of up to 9 squares gives 1, 10 to 18 gives 1.2, 19 to 27 gives 1.5, 28 to 36 gives 2,
    // and anything above gives 2.2.
    const std::int64_t r = rows;
    if (wave <= r) return 1;
    if (wave > 4 * r) return 2.2f;
    if (wave > 3 * r) return 2;
    if (wave > 2 * r) return 1.5f;
    return 1.2f;
}

} // namespace

// ===== Set-up and shared steps =====

BoardEffects::BoardEffects(plat::Node* node, GameBoard* owner) : board_node(node), board(owner) {}

// `detach` only clears the arrow's board pointer and leaves this list alone, so the loop can walk
// it. An arrow that exits later finds no board and returns before it would touch the count or this
// object.
BoardEffects::~BoardEffects() {
    for (const plat::RefPtr<BoardArrow>& arrow : arrows)
        arrow->detach();
}

// Also false without a board, so code that has passed this test may use `board` directly.
bool BoardEffects::is_on_board(int row, int col) const {
    return board && row >= 0 && col >= 0 && row < board->of_rows() && col < board->of_columns();
}

// Null means either an off-board square or a square without a piece; callers that must tell the
// two apart test `is_on_board` themselves.
PieceSprite* BoardEffects::piece_at(int row, int col) const {
    return is_on_board(row, col) ? board->piece_sprites[row][col] : nullptr;
}

// Does no range check of its own; callers that can get an off-board square have to test it first.
Vec2 BoardEffects::center(int row, int col) const {
    return board ? board->of_cell_center(row, col) : Vec2{};
}

// Without a board the scale falls back to 1, which leaves sizes unchanged, while `cell` falls back
// to 0, which makes distances vanish.
float BoardEffects::piece_scale() const {
    return board ? board->piece_scale[0] : 1;
}

float BoardEffects::cell() const {
    return board ? board->cell_size[0] : 0;
}

// Written for every cleared square, so formatted in place.
std::string BoardEffects::square_text(GridPos p) {
    // Room for 11 characters per number, the length of -2147483648, plus two brackets and a comma.
    // No terminator is needed, as the string is built from the range.
    char text[2 * 11 + 3];
    char* const last = text + sizeof text;
    char* at = text;
    *at++ = '(';
    at = std::to_chars(at, last, p.row).ptr;
    *at++ = ',';
    at = std::to_chars(at, last, p.col).ptr;
    *at++ = ')';
    return std::string(text, at);
}

// Callers that go on to use the returned node test it for null first.
plat::Node* BoardEffects::movie(plat::Node* parent, const std::string& file, Vec2 at, float scale) {
    return PUI::of_create_movie_by_csb_once(parent, file, kMovieZ, at.x, at.y, scale);
}

plat::Sprite* BoardEffects::sprite_at(plat::Node* parent, const std::string& frame, Vec2 at,
                                      int z) {
    return PUI::of_create_sprite_by_position_frame(parent, frame, at.x, at.y, z);
}

plat::Action* BoardEffects::create_shake(float duration, float amplitude, int count) {
    // A count of 0 or less becomes one cycle, which also keeps the division below from dividing by
    // zero. A duration of 0.4 with count 2 gives moves of 0.05 s.
    const int cycles = std::max(1, count);
    const float t = duration / static_cast<float>(cycles) / 4;
    std::vector<plat::Action*> moves;
    for (int i = 0; i < cycles; ++i) {
        // The four steps of a cycle add up to zero, so the node ends where it began; stopping the
        // action midway leaves it displaced. With an amplitude of 10 and a fraction of 0.5, r is
        // 10.
        const float r = (RandomSource::effect_fraction() + 0.5f) * amplitude;
        for (Vec2 step : {Vec2{r, -r}, Vec2{-r, r}, Vec2{-r, -r}, Vec2{r, r}})
            moves.push_back(act::move_by(t, step));
    }
    return plat::create<plat::Sequence>(std::move(moves));
}

// ===== Coins =====

void BoardEffects::of_play_coin_add_one(plat::Node* parent, Vec2 from, Vec2 to, Callback callback,
                                        bool flight, plat::ParticleBatch* batch) {
    calls.add("of_play_coin_add_one", args_text(from, to, flight));
    // The time grows with the distance: 480 units take 1.3 s and 960 take 1.8 s, after a fixed
    // wait of 0.3 s.
    const float duration = distance(from, to) / 480 * 0.5f + 0.8f;
    of_play_coin_flight(parent, from, to, std::move(callback), flight, batch,
                        {0.5f, plat::EaseAction::Curve::sine_in, duration, 0.3f});
}

void BoardEffects::of_play_coin_generate_one(plat::Node* parent, Vec2 from, Vec2 to,
                                             Callback callback, bool flight,
                                             plat::ParticleBatch* batch) {
    calls.add("of_play_coin_generate_one", args_text(from, to, flight));
    // The board's running count staggers coins launched in a row: the one numbered 0 waits 0.15 s,
    // the one numbered 4 waits 0.35 s. The count also rises for a coin with the flight flag off,
    // though that coin then starts at once.
    const int n = board ? board->coin_flights++ : 0;
    const float duration = distance(from, to) / 480 * 0.4f + 0.6f;
    of_play_coin_flight(
        parent, from, to, std::move(callback), flight, batch,
        {0.8f, plat::EaseAction::Curve::quad_in, duration, static_cast<float>(n) * 0.05f + 0.15f});
}

void BoardEffects::of_play_coin_flight(plat::Node* parent, Vec2 from, Vec2 to, Callback callback,
                                       bool flight, plat::ParticleBatch* batch, CoinStyle style) {
    // Shared flight of both coin kinds: the coin runs the path and reports its arrival, while an
    // optional streak and particle trace the same path behind it.
    plat::Sprite* coin = sprite_at(parent, kCoinFrame, from, 999);
    // The callback goes through a delay of 0 rather than being called here, so the caller doesn't
    // get it back in the middle of its own call. Without a board it is not run.
    if (!coin) {
        // Nothing to show: the coin still counts.
        if (callback && board) board->of_run_later(0, std::move(callback));
        return;
    }
    // With the flag off only the scale survives: the path is not eased, takes 0.5 s and starts at
    // once, whatever duration and wait the caller worked out.
    if (!flight) style = {style.scale, std::nullopt, 0.5f, 0};
    if (flight) coin->run_action(coin_spin());
    coin->set_scale(style.scale);
    // Computed once and shared, because a flight path is random and a second call would send the
    // tail along a different curve.
    const plat::PathAction::Bezier path = coin_path(from, to, flight);
    // Builds a new action at each call, since the coin, the streak and the particle each run their
    // own copy of the move.
    auto curve = [&]() -> plat::Action* {
        plat::IntervalAction* move = act::bezier_to(style.duration, path);
        return style.ease ? act::ease(*style.ease, move) : move;
    };
    // The callback fires on arrival, before the last 0.1 s in which the coin, by then at half its
    // scale, still rests on the target.
    coin->run_action(act::sequence({
        act::delay(style.start_delay),
        act::spawn({curve(), act::scale_to(style.duration, style.scale / 2)}),
        act::call([callback] {
            if (callback) callback();
        }),
        act::delay(0.1f),
        act::remove_self(),
    }));
    // The tail: a streak and a particle on the same path, each shown a little later.
    auto follow = [&](plat::Node* node, float hidden_share) {
        // Two sequences run side by side on the node: one reveals it, the other moves it with the
        // same wait as the coin so that it stays on the coin's track. For an added coin over 480
        // units, the streak at a share of 0.2 appears after 0.56 s and the particle at 0.6 after
        // 1.08 s.
        node->set_position(from);
        node->set_visible(false);
        node->run_action(act::sequence(
            {act::delay(style.start_delay + hidden_share * style.duration), act::show()}));
        node->run_action(act::sequence(
            {act::delay(style.start_delay), curve(), act::delay(0.1f), act::remove_self()}));
    };
    if (auto* streak = plat::MotionStreak::create(0.13f, 10, 60, {255, 255, 0}, kStreakTexture)) {
        streak->set_additive_blend(true);
        parent->add_child(streak, 998);
        follow(streak, 0.2f);
    }
    // A null batch just leaves out the particle. The path is used unchanged, so the batch has to
    // share the coordinate space of `parent`.
    if (batch)
        if (auto* particle = plat::ParticleSystem::create(kCoinParticle)) {
            batch->add_child(particle, 1);
            follow(particle, 0.6f);
        }
}

void BoardEffects::of_play_add_coin(int kind, int row, int col, int coins) {
    calls.add("of_play_add_coin", args_text(kind, row, col, coins));
    // The amount only decides whether a coin appears: 1 and 50 both show a single coin. The kind
    // goes into the log and nowhere else.
    if (!board || coins <= 0) return;
    plat::Sprite* coin = sprite_at(board->effect_layer, kCoinFrame, center(row, col), kMovieZ);
    if (!coin) return;
    coin->set_scale(piece_scale());
    coin->run_action(
        act::sequence({act::jump_by(kCoinJump, {0, cell()}, cell() / 2, 1), act::remove_self()}));
}

// ===== Movies and pictures =====

void BoardEffects::of_play_bigstone_disappear(int row, int col, int type) {
    calls.add("of_play_bigstone_disappear", args_text(row, col, type));
    // The type picks the layout file, so only 1 to 8 pass.
    if (!board || type < 1 || type > 8) return;
    const std::string file =
        "csb_tandrel/qvk_ui_spine_symbol/bigstone/node_bigstone" + std::to_string(type) + ".csb";
    plat::Node* stone = plat::LayoutLoader::create_node(file);
    if (!stone || !board->stone_layer) return;
    const Vec2 at = center(row, col);
    stone->set_position(at);
    stone->set_scale(piece_scale());
    board->stone_layer->add_child(stone, 0);
    // Hides the layout's children `sp_collect0` to `sp_collect15`, so the stone flies off without
    // them.
    for (int i = 0; i < 16; ++i)
        PUI::of_find_by_name_set_visible(stone, "sp_collect" + std::to_string(i), false);
    const float c = cell();
    // The stone first lifts by one square and grows to 1.25 times its size in 0.2 s. It then
    // slides ten squares sideways in 0.8 s and is back at its starting scale after the first 0.3 s
    // of that, as 1.25 times 0.8 is 1.
    stone->run_action(act::sequence({
        act::spawn({act::move_by(0.2f, {0, c}), act::scale_by(0.2f, 1.25f)}),
        act::spawn({act::move_by(0.8f, {10 * c, -0.2f * c}), act::scale_by(0.3f, 0.8f)}),
        act::remove_self(),
    }));
}

void BoardEffects::of_play_power_collect(int row, int col) {
    calls.add("of_play_power_collect", args_text(row, col));
    if (!board) return;
    const Vec2 at = center(row, col);
    for (const char* file :
         {"particle/particle_power_collect1.plist", "particle/particle_power_collect2.plist"})
        if (auto* particle = plat::ParticleSystem::create(file); particle && board->effect_layer) {
            particle->set_position(at);
            particle->set_auto_remove_on_finish(true);
            board->effect_layer->add_child(particle, kMovieZ);
        }
    const float scale = 1.5f * piece_scale();
    // Eight movies start 0.2 s apart, the last after 1.4 s. Each callback holds a raw `this`, so
    // it counts on the board's delays ending with the board.
    for (int i = 0; i < 8; ++i)
        board->of_run_later(0.2f * static_cast<float>(i),
                            [this, at, scale] { movie(board->effect_layer, kHecheng, at, scale); });
    g->play_sound("qvk_sound/sound_power_collect.mp3");
}

void BoardEffects::of_play_movie_line(int row, int col, int direction, int style) {
    calls.add("of_play_movie_line", args_text(row, col, direction, style));
    if (!board) return;
    const Vec2 at = center(row, col);
    const std::string file =
        std::string(kEffectFolder) + "eff_line_" + std::to_string(std::clamp(style, 0, 5)) + ".csb";
    // The movie is drawn for a row, hence the quarter turn for direction 2; any other direction is
    // treated as a row. The particles below follow the same test, so both have to change together.
    if (plat::Node* line = movie(board->effect_layer, file, at, piece_scale());
        line && direction == 2)
        line->set_rotation(90);
    // One particle system flies each way from the square, covering 1580 units in 0.4 s. The layer
    // is read again inside the callback because the delay has passed by then.
    board->of_run_later(0.01f, [this, at, direction] {
        for (float side : {1.0f, -1.0f}) {
            auto* particle = plat::ParticleSystem::create(kLineParticle);
            if (!particle || !board->effect_layer) return;
            particle->set_position(at);
            board->effect_layer->add_child(particle, kMovieZ);
            const Vec2 reach =
                direction == 2 ? Vec2{0, side * kLineReach} : Vec2{side * kLineReach, 0};
            particle->run_action(
                act::sequence({act::move_by(kLineFlight, reach), act::remove_self()}));
        }
    });
}

void BoardEffects::of_play_movie_bomb(int row, int col, int style) {
    calls.add("of_play_movie_bomb", args_text(row, col, style));
    if (!board) return;
    const std::string file =
        std::string(kEffectFolder) + "eff_bomb" + std::to_string(std::clamp(style, 0, 5)) + ".csb";
    plat::Node* bomb = movie(board->effect_layer, file, center(row, col), 1.2f * piece_scale());
    // The smoke node is optional in the layout. A random whole-degree turn keeps repeated blasts
    // from looking alike.
    if (plat::Node* smoke = bomb ? bomb->find("node_effect_smoke_light") : nullptr)
        smoke->set_rotation(static_cast<float>(RandomSource::effect_next_below(360)));
}

void BoardEffects::of_play_movie_bomb_full_screen(Vec2 point) {
    calls.add("of_play_movie_bomb_full_screen", args_text(point));
    if (!board) return;
    // Unlike most movies here, the scale is a fixed 0.5 that ignores the piece scale; the big bomb
    // plays the same layout at 0.3.
    movie(board->stone_layer, kBombBig, point, 0.5f);
    g->play_sound("qvk_sound/sound_tool_samesame.mp3");
    // Starts no shake itself; it only leaves the wall-clock time of this blast on the board.
    board->last_big_shake = plat::Stage::get().clock().wall_seconds();
}

void BoardEffects::of_play_movie_bomb_little(int row, int col) {
    calls.add("of_play_movie_bomb_little", args_text(row, col));
    if (!board) return;
    movie(board->stone_layer, std::string(kEffectFolder) + "eff_fish_bomb.csb", center(row, col),
          piece_scale());
}

void BoardEffects::of_play_movie_bomb_big(int row, int col) {
    calls.add("of_play_movie_bomb_big", args_text(row, col));
    if (!board) return;
    movie(board->stone_layer, kBombBig, center(row, col), 0.3f);
    board->of_play_sound_post("qvk_sound/word/word_cool.mp3", 0.1f);
}

void BoardEffects::of_play_movie_juneng_create(int row, int col) {
    calls.add("of_play_movie_juneng_create", args_text(row, col));
    PieceSprite* piece = piece_at(row, col);
    if (!piece) return;
    // The movie is a child of the piece, so it travels with it. That is why its position is the
    // middle in the piece's own coordinates and its scale is 1: the piece's scale already applies.
    const plat::Size size = piece->content_size();
    movie(piece, std::string(kEffectFolder) + "eff_juneng_end.csb",
          {size.width / 2, size.height / 2}, 1);
}

void BoardEffects::of_play_movie_tool_create(int row, int col) {
    calls.add("of_play_movie_tool_create", args_text(row, col));
    PieceSprite* piece = piece_at(row, col);
    if (!piece) return;
    piece->of_play_wobble();
    movie(board->effect_layer, kHecheng, center(row, col), 1.5f * piece_scale());
}

void BoardEffects::of_play_movie_bomb_timer_exp(int row, int col) {
    calls.add("of_play_movie_bomb_timer_exp", args_text(row, col));
    if (!is_on_board(row, col)) return;
    PieceSprite* piece = piece_at(row, col);
    // A piece may be away from its square's centre while it moves, so the blast follows the
    // sprite's actual position and uses the centre only for an empty square.
    const Vec2 at = piece ? piece->position() : center(row, col);
    plat::Sprite* blast = sprite_at(board->effect_layer, "effect_bomb_timer_exp.png", at, kMovieZ);
    if (!blast) return;
    // The pulse, growing to 3 in 0.1 s and snapping back to 1, repeats without end, so nothing
    // placed after it in a sequence would be reached. The removal after 3 s therefore runs as a
    // second action.
    blast->run_action(
        act::repeat_forever(act::sequence({act::scale_to(0.1f, 3), act::scale_to(0, 1)})));
    blast->run_action(act::sequence({act::delay(3), act::remove_self()}));
}

void BoardEffects::of_play_exchange_without_do(GridPos a, GridPos b) {
    calls.add("of_play_exchange_without_do", args_text(a, b));
    PieceSprite* first = piece_at(a.row, a.col);
    PieceSprite* second = piece_at(b.row, b.col);
    if (!first || !second) return;
    // Both pieces must be at rest before either starts, otherwise a new move would be laid over a
    // running one. The sound comes after this check, so a refused exchange stays silent.
    if (first->moving || second->moving) return;
    const Vec2 pa = center(a.row, a.col), pb = center(b.row, b.col);
    first->do_move_without_exchange(0.15f, pa, pb);
    second->do_move_without_exchange(0.15f, pb, pa);
    g->play_sound("qvk_sound/sound_no_swap.mp3");
}

plat::Sprite* BoardEffects::of_create_wheel_active(GridPos cell_pos) {
    calls.add("of_create_wheel_active", args_text(cell_pos));
    if (!is_on_board(cell_pos.row, cell_pos.col)) return nullptr;
    plat::Sprite* wheel =
        sprite_at(board->effect_layer, "wheel.png", center(cell_pos.row, cell_pos.col), kMovieZ);
    if (!wheel) return nullptr;
    wheel->set_scale(piece_scale());
    // One turn every 2 s with no end of its own: whoever holds the returned sprite has to take it
    // off the board.
    wheel->run_action(act::repeat_forever(act::rotate_by(2, 360)));
    return wheel;
}

void BoardEffects::of_create_fish_active(ToolAction& tool) {
    calls.add("of_create_fish_active", args_text(static_cast<int>(tool.kind), tool.pos1));
    // Old markers go first, so calling this again for the same tool replaces its fish instead of
    // stacking them. This happens even without a board, and the list is emptied at once so that it
    // keeps no pointers to removed nodes.
    for (plat::Node* marker : tool.markers)
        if (marker) marker->remove_from_parent(true);
    tool.markers.clear();
    if (!board || !board->effect_layer) return;
    static const char* const skins[] = {"blue", "red", "yellow", "green", "purple", "orange"};
    // Colours 0 to 5 index the skins; anything else, such as a tool's default of -1, gets blue.
    const char* skin = tool.color >= 0 && tool.color < 6 ? skins[tool.color] : "blue";
    for (std::size_t i = 0; i < tool.fish_aims.size(); ++i) {
        // One holder per aim, all stacked on the tool's first square and not launched yet. An
        // unknown frame ends the loop, and the markers made so far stay in the list.
        BoardArrow* holder = BoardArrow::create_with_frame_name("batch_back_128.png");
        if (!holder) return;
        holder->set_position(center(tool.pos1.row, tool.pos1.col));
        holder->set_scale(piece_scale());
        board->effect_layer->add_child(holder, 999);
        // Without the skeleton the holder is still placed and listed, so marker i keeps belonging
        // to aim i.
        if (g->butterfly_tool_skeleton)
            if (auto* fish = plat::SkeletonNode::create(g->butterfly_tool_skeleton)) {
                fish->set_position(64, 64);
                fish->set_animation(0, "act_idle", true);
                fish->set_skin(skin);
                holder->add_child(fish, 0);
            }
        tool.markers.push_back(holder);
    }
}

plat::Action* BoardEffects::of_create_fish_fly(int color) {
    calls.add("of_create_fish_fly", args_text(color));
    const std::string c = std::to_string(color);
    // Colour 3 alternates "fish3_0.png" and "fish3_1.png", 0.1 s each.
    plat::FrameAnimation* fly = plat::FrameAnimation::create(
        std::vector<std::string>{"fish" + c + "_0.png", "fish" + c + "_1.png"}, 0.1f);
    return fly ? act::repeat_forever(fly) : nullptr;
}

void BoardEffects::of_play_particle_other(int row, int col, const std::string& frame, int variant) {
    calls.add("of_play_particle_other", args_text(row, col, frame, variant));
    if (!board || !board->coin_particles) return;
    auto* particle =
        plat::ParticleSystem::create(variant == 2 ? "particle_clear/particle_zhangaiwu_02.plist"
                                                  : "particle_clear/particle_zhangaiwu_01.plist");
    if (!particle) return;
    // A frame that is not in the cache leaves the particle system with its own texture.
    if (auto picture = plat::SpriteFrameCache::get().find(frame))
        particle->set_texture_frame(picture);
    // Keeps big waves from multiplying the particle load. On 9 rows a wave of 20 squares divides
    // by 1.5, so a system of 50 particles emits 33. The board's `wave_size` has to be set before
    // the squares of a wave are played.
    const float divisor = thinning(board->wave_size, board->of_rows());
    particle->set_total_particles(
        static_cast<int>(std::floor(static_cast<float>(particle->total_particles()) / divisor)));
    particle->set_position(center(row, col));
    particle->set_scale(3 * piece_scale());
    particle->set_auto_remove_on_finish(true);
    board->coin_particles->add_child(particle, 1);
}

void BoardEffects::crush_skeleton(int row, int col,
                                  const std::shared_ptr<const plat::SkeletonData>& data) {
    if (!board || !board->effect_layer || !data) return;
    auto* crush = plat::SkeletonNode::create(data, piece_scale());
    if (!crush) return;
    crush->set_position(center(row, col));
    // Played once, not looped, so that the complete listener comes and removes the node. The
    // listener holds the raw pointer of the node it is set on.
    crush->set_animation(0, "exp_crush", false);
    crush->set_complete_listener(
        [crush](int, const std::string&, int) { crush->remove_from_parent(true); });
    board->effect_layer->add_child(crush, kMovieZ);
}

void BoardEffects::of_play_stone_clear_spine(int row, int col) {
    calls.add("of_play_stone_clear_spine", args_text(row, col));
    crush_skeleton(row, col, g->stone_crush_skeleton);
}

void BoardEffects::of_play_move_stone_clear_spine(int row, int col) {
    calls.add("of_play_move_stone_clear_spine", args_text(row, col));
    crush_skeleton(row, col, g->move_stone_crush_skeleton);
}

void BoardEffects::of_play_throw(const std::string& frame, int row, int col) {
    calls.add("of_play_throw", args_text(frame, row, col));
    // The column check protects the division that gives `unit`.
    if (!board || board->of_columns() <= 0) return;
    plat::Sprite* thrown = sprite_at(board->effect_layer, frame, center(row, col), kMovieZ);
    if (!thrown) return;
    thrown->set_scale(piece_scale());
    // On 8 columns a unit is 60: the piece lands 240 to the left or right and, with a fraction of
    // 0.5, 330 lower. On the way it arcs up by 180 and makes two full turns.
    const float unit = 480.0f / static_cast<float>(board->of_columns());
    const float side = RandomSource::effect_next_below(2) == 0 ? -4.0f : 4.0f;
    const Vec2 to{side * unit, (RandomSource::effect_fraction() - 6) * unit};
    thrown->run_action(act::sequence({
        act::spawn({act::jump_by(0.8f, to, 3 * unit, 1), act::rotate_by(0.8f, 720)}),
        act::remove_self(),
    }));
}

// Named once per colour, as every cleared box of a colour plays them.
BoardEffects::BoxFrames& BoardEffects::box_frames(int number) {
    // A map keeps its elements in place, so the returned reference stays valid when other colours
    // are added later. Number 3 gives "movie_f3_00000.png" as the first picture and
    // "movie_f3_00001.png" to "movie_f3_00007.png" as the burst.
    auto [at, added] = box_frames_.try_emplace(number);
    BoxFrames& frames = at->second;
    if (!added) return frames;
    const std::string prefix = "movie_f" + std::to_string(number) + "_0000";
    frames.first = prefix + "0.png";
    for (int i = 1; i <= 7; ++i)
        frames.burst.push_back(prefix + std::to_string(i) + ".png");
    return frames;
}

plat::FrameAnimation* BoardEffects::burst_animation(BoxFrames& frames) {
    constexpr float kBurstFrame = 0.04f;
    if (!frames.found.empty()) return plat::FrameAnimation::create(frames.found, kBurstFrame);
    plat::FrameAnimation* burst = plat::FrameAnimation::create(frames.burst, kBurstFrame);
    // The frames are kept only if their number matches the number of names: with 5 of 7 found,
    // nothing is stored and the next box looks them all up again.
    if (burst && burst->frames().size() == frames.burst.size()) frames.found = burst->frames();
    return burst;
}

void BoardEffects::of_play_movie_box_exp(int row, int col, int number) {
    calls.add("of_play_movie_box_exp", args_text(row, col, number));
    if (!is_on_board(row, col) || !g->level_model) return;
    const BoardCell* square = g->level_model->of_get_cell(row, col);
    // A square whose `covered` is 1 shows no burst.
    if (!square || square->covered == 1) return;
    BoxFrames& frames = box_frames(number);
    plat::Sprite* box = sprite_at(board->stone_layer, frames.first, center(row, col), 0);
    if (!box) return;
    box->set_scale(1.8f * piece_scale());
    box->set_opacity(220);
    box->set_rotation(static_cast<float>(RandomSource::effect_next_below(360)));
    box->set_visible(false);
    // The box stays hidden for 0.15 s, then plays seven frames of 0.04 s, so it is gone after
    // about 0.43 s.
    box->run_action(act::sequence({act::call_after(0.15f, [box] { box->set_visible(true); }),
                                   burst_animation(frames), act::remove_self()}));
}

// ===== Push-away, lights =====

namespace {

// The push-away radius of a kind; 0 where the kind moves nothing.
int push_radius(int kind) {
    // Kinds 1 to 12 are `ToolKind` values; 0 and 24 to 26 lie outside that enum's tools and are
    // passed as plain numbers. The colour tools, fish and wheels fall to the default and push
    // nothing.
    switch (kind) {
    case 0:
        return 1;
    case 1:
    case 2:
    case 3:
    case 5:
    case 25:
        return 2;
    case 4:
        return 4;
    case 6:
        return 5;
    case 7:
    case 8:
    case 26:
        return 3;
    case 12:
    case 24:
        return 9;
    default:
        return 0;
    }
}

} // namespace

void BoardEffects::of_play_phisical_effect(int row, int col, int kind) {
    calls.add("of_play_phisical_effect", args_text(row, col, kind));
    const int r = push_radius(kind);
    if (!board || r == 0) return;
    if (kind == 12 || kind == 24) board->play_panel_shake(0);
    for (int dr = -r; dr <= r; ++dr)
        for (int dc = -r; dc <= r; ++dc) {
            // Dropping the four corners rounds the area: radius 1 leaves the square and its four
            // neighbours, radius 2 leaves 21 squares. The centre square is included, and squares
            // past the edge drop out because `piece_at` gives null for them.
            if (std::abs(dr) == r && std::abs(dc) == r) continue;
            if (PieceSprite* piece = piece_at(row + dr, col + dc))
                piece->of_play_phisical(GridPos(row + dr, col + dc), GridPos(row, col), r);
        }
}

plat::Node* BoardEffects::of_play_touch_light_clipping(int row, int col) {
    calls.add("of_play_touch_light_clipping", args_text(row, col));
    if (!is_on_board(row, col)) return nullptr;
    plat::Sprite* light = sprite_at(board->effect_layer, kLightFrame, center(row, col), kMovieZ);
    if (!light) return nullptr;
    light->set_scale(piece_scale());
    light->set_opacity(kTouchLightOpacity);
    return light;
}

void BoardEffects::of_play_tool_area_light(int row, int col) {
    calls.add("of_play_tool_area_light", args_text(row, col));
    if (!is_on_board(row, col)) return;
    plat::Sprite* light = sprite_at(board->effect_layer, kLightFrame, center(row, col), kMovieZ);
    if (!light) return;
    light->set_scale(piece_scale());
    // Fades over 0.3 s and then goes, so unlike the touch light it needs no one to remove it.
    light->run_action(act::sequence({act::fade_out(kAreaLight), act::remove_self()}));
}

void BoardEffects::of_play_score_adding(GridPos cell_pos, std::int64_t score, int flag) {
    calls.add("of_play_score_adding", args_text(cell_pos, score, flag));
}

// ===== Arrow bookkeeping =====

void BoardEffects::of_track_arrow(BoardArrow* arrow) {
    // The list holds a reference, so an arrow in flight stays alive for the destructor's `detach`.
    // `BoardArrow::launch` refuses an arrow that already has a board, which keeps it from being
    // entered twice.
    arrows.emplace_back(arrow);
}

void BoardEffects::of_untrack_arrow(BoardArrow* arrow) {
    // This may drop the last reference to the arrow. `BoardArrow::on_exit` therefore calls it as
    // its final step, and `land` has moved the arrival callback into a local before that. An arrow
    // not in the list changes nothing.
    std::erase_if(arrows, [arrow](const plat::RefPtr<BoardArrow>& a) { return a == arrow; });
}
