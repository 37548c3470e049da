#include "core/DestroyProbe.h"
#include "platform/runtime/Ref.h"
#include "scene/LayerGame.h"
#include "scene/PanelFinish.h"
#include "support/BoardViewTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::BoardViewTest;

// Every owner destroyed while it lives, in order, with the layer's child count at that moment.
class DestroyedOwners {
public:
    explicit DestroyedOwners(const LayerGame* layer) {
        DestroyProbe::observer() = [this, layer](const char* owner) {
            names.emplace_back(owner);
            children_left.push_back(layer->child_count());
        };
    }
    ~DestroyedOwners() { DestroyProbe::observer() = nullptr; }
    DestroyedOwners(const DestroyedOwners&) = delete;
    DestroyedOwners& operator=(const DestroyedOwners&) = delete;

    std::vector<std::string> names;
    std::vector<std::size_t> children_left;
};

using LayerGameTeardownTest = BoardViewTest;

// Children first, then the finish flow, the upper panel, the lower panel and the board, once
// each, whether the layer is torn down or released without its teardown.
TEST_F(LayerGameTeardownTest, DeletesTheFinishFlowThePanelsAndTheBoardInOrder) {
    const std::vector<std::string> order = {"PanelFinish", "PanelUp", "PanelDown", "GameBoard"};
    ASSERT_TRUE(start_pack_level(14));
    open_layer(); // fills the caches that outlive a level
    layer->remove_from_parent();
    harness.step();
    const std::size_t baseline = plat::live_count();
    for (bool teardown : {true, false}) {
        SCOPED_TRACE(teardown ? "teardown" : "released");
        open_layer();
        layer->of_start();
        harness.advance(0.5);
        layer->finish_panel = new PanelFinish(layer); // as the board's result page does
        ASSERT_GT(layer->child_count(), 0u);
        DestroyedOwners destroyed(layer);
        if (teardown) {
            layer->of_teardown();
            EXPECT_EQ(destroyed.names, order);
            EXPECT_EQ(layer->child_count(), 0u);
            layer->of_teardown();
            EXPECT_EQ(destroyed.names, order) << "a second teardown deletes nothing";
        }
        layer->remove_from_parent();
        harness.step();
        EXPECT_EQ(destroyed.names, order);
        EXPECT_EQ(destroyed.children_left, std::vector<std::size_t>(order.size(), 0))
            << "every child went before the first delete";
        EXPECT_EQ(plat::live_count(), baseline);
    }
}

} // namespace
