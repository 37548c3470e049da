#pragma once

#include "board/view/BoardEffects.h"
#include "support/BoardViewTest.h"

#include <string>
#include <vector>

namespace testsupport {

// Effects on a 9 x 9 board of plain pieces in a 900 panel (cell 100, piece scale 100/128),
// with the layer open and the audio record empty. Random effect draws may be scripted; a
// scripted draw left unused fails the test.
class BoardEffectsTest : public BoardViewTest {
protected:
    void SetUp() override;
    void TearDown() override;

    BoardEffects& effects() const { return *board().effects; }
    // The effect sounds played since the set-up, in order.
    static std::vector<std::string> sounds();
    // The nodes of that type name below the node (any depth).
    static std::vector<plat::Node*> nodes_of_type(const plat::Node* root, const std::string& type);
    // The nodes with that name below the board node.
    std::vector<plat::Node*> named(const std::string& name) const;
};

} // namespace testsupport
