#pragma once

#include "core/BrimoManager.h"
#include "level/LevelTestText.h"
#include "support/GameTest.h"

#include <string>
#include <vector>

namespace testsupport {

// A game on a phone-sized screen whose level set "001" is a list of fixture level texts
// (level n at index n - 1), read through the asset overlay.
class LevelSetTest : public GameTest {
protected:
    void SetUp() override { g->of_set_screen_metrics(1080, 1920); }

    void use_levels(const std::vector<std::string>& texts) const {
        asset("qvk_guan_qia/pei_zhi/model_001",
              leveltext::rec("guan_qia_zong_shu", std::to_string(texts.size())));
        for (std::size_t i = 0; i < texts.size(); ++i)
            asset(leveltext::pack_file(static_cast<int>(i) + 1), texts[i]);
        g->of_load_stage_model("001");
    }

    // A 6 x 5 board of random pieces with spawners along the top row, its header keys (goals,
    // budget, generator; 20 moves by default) and extra board sections.
    static std::string board_level(const std::string& header = moves(20),
                                   const std::string& screen = "", int colors = 4) {
        return leveltext::level(
            6, 5, colors, leveltext::rec("map", leveltext::uniform(6, "11111")) + screen, header);
    }
    static std::string moves(int total) {
        return leveltext::rec("moves_total", std::to_string(total));
    }
};

} // namespace testsupport
