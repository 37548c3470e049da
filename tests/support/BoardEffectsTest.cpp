/*
 * Builds the uniform board that effect tests start from and gives them queries on its sounds and
 * nodes. The set-up empties the audio record last, so sounds made while the layer opens do not
 * count.
 */
#include "support/BoardEffectsTest.h"

#include "core/RandomSource.h"
#include "platform/content/Audio.h"

#include <string_view>

namespace testsupport {

void BoardEffectsTest::SetUp() {
    BoardViewTest::SetUp();
    use_panel(900, 900);
    ASSERT_TRUE(start_level(level_of_rows(std::vector<std::string>(9, "111111111"), 9)));
    open_layer();
    ASSERT_TRUE(board().is_built());
    plat::Audio::get().clear_record();
}

void BoardEffectsTest::TearDown() {
    // Checked before the script is cleared, as clearing would hide the unused draws.
    EXPECT_FALSE(RandomSource::is_effects_scripted()) << "scripted effect draws left unused";
    RandomSource::clear_effects_script();
    BoardViewTest::TearDown();
}

std::vector<std::string> BoardEffectsTest::sounds() {
    return plat::Audio::get().effects_played();
}

std::vector<plat::Node*> BoardEffectsTest::nodes_of_type(const plat::Node* root,
                                                         const std::string& type) {
    std::vector<plat::Node*> out;
    if (!root) return out;
    // Each match comes before the matches below it; the root itself is not tested.
    for (plat::Node* child : root->children()) {
        if (std::string_view(child->type_name()) == type) out.push_back(child);
        for (plat::Node* inner : nodes_of_type(child, type))
            out.push_back(inner);
    }
    return out;
}

std::vector<plat::Node*> BoardEffectsTest::named(const std::string& name) const {
    return board().board_node->find_all(name);
}

} // namespace testsupport
