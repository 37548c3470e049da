#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"

#include <benchmark/benchmark.h>

namespace {

namespace act = plat::act;

// A board-sized scene: 10 layers of 100 nodes, each node with two endless actions (a
// back-and-forth move and a pulsing scale with easing) and every tenth with a per-frame
// update. One iteration is one frame.
void BM_PlatformStep1000Nodes2000Actions(benchmark::State& state) {
    plat::testkit::Harness h;
    plat::Scene* scene = h.scene();
    for (int layer = 0; layer < 10; ++layer) {
        plat::Node* group = plat::Node::create();
        scene->add_child(group, layer);
        for (int i = 0; i < 99; ++i) {
            plat::Node* node = plat::Node::create();
            node->set_position(static_cast<float>(i * 10), static_cast<float>(layer * 10));
            group->add_child(node, i % 3);
            const float t = 0.2f + 0.01f * static_cast<float>(i % 7);
            node->run_action(act::repeat_forever(
                act::sequence({act::move_by(t, {5, 0}), act::move_by(t, {-5, 0})})));
            node->run_action(act::repeat_forever(act::sequence(
                {act::ease(plat::EaseAction::Curve::sine_in_out, act::scale_to(t, 1.2f)),
                 act::scale_to(t, 1.0f), act::delay(0.05f)})));
            if (i % 10 == 0) node->schedule_update();
        }
        group->run_action(act::repeat_forever(act::rotate_by(1, 10)));
        group->run_action(act::repeat_forever(act::fade_to(1, 200)));
    }
    h.step(); // settle the release pool
    for (auto _ : state)
        h.step();
    state.counters["actions"] = static_cast<double>(plat::Stage::get().actions().count());
}
BENCHMARK(BM_PlatformStep1000Nodes2000Actions)->Unit(benchmark::kMicrosecond);

// What a board test pays per simulated second: 81 pieces, each with a short repeating motion,
// and one per-frame update, advanced one second per iteration.
void BM_HarnessSimulatedSecondOfABoard(benchmark::State& state) {
    plat::testkit::Harness h;
    plat::Scene* scene = h.scene();
    plat::Node* board = plat::Node::create();
    scene->add_child(board);
    board->schedule_update();
    for (int i = 0; i < 81; ++i) {
        plat::Node* piece = plat::Node::create();
        board->add_child(piece);
        piece->run_action(act::repeat_forever(
            act::sequence({act::move_by(0.3f, {0, -10}), act::move_by(0.3f, {0, 10})})));
    }
    for (auto _ : state)
        h.advance(1);
}
BENCHMARK(BM_HarnessSimulatedSecondOfABoard)->Unit(benchmark::kMicrosecond);

} // namespace
