#pragma once

#include "board/rules/GridPos.h"

#include <cstdint>
#include <vector>

class LevelModel;

// The rules object of a level model: decides which squares a move or a cascade clears and
// which specials the clear creates, writing its plan into the model's clear records and turn
// matrices. The class spans several sources, one per concern; each adds its members in its
// own section below.
class MatchRules {
public:
    // ===== Construction and state (MatchRules.cpp) =====

    // The rules of a board of rows x cols squares of model (not owned).
    MatchRules(int rows, int cols, LevelModel* model);

    std::int32_t row_count;
    std::int32_t column_count;
    LevelModel* model;
    // The first and then the second square of every planned move, most recent last; the list
    // only grows during a level.
    std::vector<GridPos> swap_cells;

    // ===== Match scan (MatchRulesScan.cpp) =====

    // ===== Swap classification (MatchRulesSwap.cpp) =====

    // ===== Damage and tools (MatchRulesDamage.cpp) =====
};
