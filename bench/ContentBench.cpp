/*
 * Two benchmarks of the content loaders, fed with JSON texts that are registered as overlays under
 * asset paths and then loaded by those same paths. The first builds and releases a whole node tree
 * per iteration; the second fills a scene once and then times only its steps. Each sets up its
 * harness before it registers overlays or creates nodes.
 */
#include "platform/content/LayoutLoader.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/ReleasePool.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A dialog-sized layout: 20 panels of 10 widgets each.
std::string big_layout() {
    std::string s =
        R"({"root": {"type": "Layer", "name": "root", "size": [1080, 1920], "children": [)";
    for (int p = 0; p < 20; ++p) {
        // JSON allows no trailing comma, so the separator goes before every panel but the first;
        // the widgets below do the same.
        if (p) s += ',';
        s += R"({"type": "Panel", "size": [500, 100], "name": "panel_)";
        s += std::to_string(p);
        s += R"(", "children": [)";
        for (int w = 0; w < 10; ++w) {
            if (w) s += ',';
            s += R"({"type": "Button", "position": [10, 20], "size": [40, 40], "name": "button_)";
            s += std::to_string(w);
            s += R"("})";
        }
        s += "]}";
    }
    s += R"(]}, "timeline": {"frames": 90}})";
    return s;
}

void BM_LayoutBuildFromCachedDocument(benchmark::State& state) {
    plat::testkit::Harness h;
    plat::FileUtils::get().set_overlay("csb/big.csb", big_layout());
    for (auto _ : state) {
        plat::Node* root = plat::LayoutLoader::create_node("csb/big.csb");
        benchmark::DoNotOptimize(root);
        // The root never joins a scene, so draining the pool here releases each tree instead of
        // letting them pile up; the teardown is timed with the build.
        plat::ReleasePool::get().drain();
    }
    // Nodes per tree: 1 root + 20 panels + 20 * 10 buttons = 221. Change it together with the
    // counts in big_layout.
    state.SetItemsProcessed(state.iterations() * 221);
}
BENCHMARK(BM_LayoutBuildFromCachedDocument);

// One frame of a scene with 500 looping skeletons and 500 playing timelines.
void BM_FrameWithSkeletonsAndTimelines(benchmark::State& state) {
    plat::testkit::Harness h;
    plat::FileUtils::get().set_overlay(
        "spine/s.json", R"({"animations": {"a": {"duration": 0.5}, "b": {"duration": 0.3}}})");
    plat::FileUtils::get().set_overlay("csb/m.csb", R"({"root": {}, "timeline": {"frames": 60}})");
    for (int i = 0; i < 500; ++i) {
        auto* s = plat::SkeletonNode::create("spine/s.json", "");
        // The 0.5 s animation plays once and the looping one is queued behind it on the same
        // track, so early frames also include the switch between them.
        s->set_animation(0, "a", false);
        s->add_animation(0, "b", true);
        h.scene()->add_child(s);
        plat::Node* m = plat::LayoutLoader::create_node("csb/m.csb");
        h.scene()->add_child(m);
        // The timeline is created apart from the node, from the same document; it has to run as an
        // action on the node for the scene's steps to advance it.
        plat::Timeline* t = plat::LayoutLoader::create_timeline("csb/m.csb");
        m->run_action(t);
        t->play(true);
    }
    for (auto _ : state)
        h.step();
}
BENCHMARK(BM_FrameWithSkeletonsAndTimelines);

} // namespace
