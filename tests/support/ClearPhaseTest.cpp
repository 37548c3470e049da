/*
 * Lays text boards over a started level, runs one clear phase on the harness clock and reads back
 * when things happened. open_board fills the model and then builds the layer from it; run_clear
 * notes the time in `start`, and the time queries filter the call logs by it, so they describe the
 * latest phase only.
 */
#include "support/ClearPhaseTest.h"

#include "board/view/BoardEffects.h"
#include "board/view/PieceSprite.h"
#include "platform/content/Audio.h"
#include "scene/PanelDown.h"
#include "support/BoardFixture.h"

namespace testsupport {

namespace {

// Drops calls made before `start` and makes the rest relative to it: calls at 2.0 and 5.5 with a
// start of 5.0 give 0.5 alone.
std::vector<double> times_after(const std::vector<CallLog::Call>& calls, double start) {
    std::vector<double> times;
    for (const CallLog::Call& call : calls)
        if (call.time >= start) times.push_back(call.time - start);
    return times;
}

} // namespace

void ClearPhaseTest::SetUp() {
    BoardViewTest::SetUp();
    use_panel(900, 900);
    ASSERT_TRUE(start_level(level_of_rows(std::vector<std::string>(9, "1111111"), 7)));
}

void ClearPhaseTest::restart() {
    if (layer) layer->remove_from_parent();
    // The pointer is cleared with the removal, so the step below cannot reach the old board
    // through it, and open_layer sets it anew.
    layer = nullptr;
    harness.step();
    ASSERT_TRUE(start_level(level_of_rows(std::vector<std::string>(9, "1111111"), 7)));
}

void ClearPhaseTest::open_board(const std::vector<std::string>& lines) {
    // Lines fill from the top: two lines leave the lower seven rows as empty squares, and lines
    // past the ninth are ignored.
    std::vector<std::string> full(9, ". . . . . . .");
    for (std::size_t i = 0; i < lines.size() && i < full.size(); ++i)
        full[i] = lines[i];
    const auto fixture = make_board(full);
    // Squares are copied by value into the running level's own cells. This comes before
    // open_layer, so that the layer is built on the laid squares.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 7; ++col)
            cell(row, col) = *fixture->cells[row][col];
    open_layer();
    // The push-away of a cleared piece would bounce its neighbours and so hold every fall for
    // half a second; these tests time the phase's own rules, so the pieces stand still.
    for (const auto& line : board().piece_sprites)
        for (PieceSprite* piece : line)
            if (piece) piece->bounce_ready = false;
}

ToolAction& ClearPhaseTest::queue(ToolKind kind, int row, int col, int color) const {
    ToolAction& tool = model().tool_actions.emplace_back(kind);
    tool.pos1 = GridPos(row, col);
    tool.color = color;
    tool.target_color = color;
    return tool;
}

void ClearPhaseTest::run_clear(int swap_class, double seconds) {
    // Taken before do_clear, so that a call made at once still counts, at 0 seconds.
    start = harness.now();
    board().do_clear(swap_class);
    harness.advance(seconds);
}

std::vector<double> ClearPhaseTest::clear_calls() const {
    return times_after(layer->panel_down->calls.calls_of("of_refresh_charge"), start);
}

std::vector<double> ClearPhaseTest::down_starts() const {
    return times_after(layer->calls.calls_of("do_down_start"), start);
}

std::vector<double> ClearPhaseTest::effect_times(const std::string& name) const {
    return times_after(board().effects->calls.calls_of(name), start);
}

std::size_t ClearPhaseTest::sounds_of(const std::string& path) const {
    // Counts over the whole list of played effects, not just those since `start`.
    std::size_t n = 0;
    for (const std::string& effect : plat::Audio::get().effects_played())
        if (effect == path) ++n;
    return n;
}

} // namespace testsupport
