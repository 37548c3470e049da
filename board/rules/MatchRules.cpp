#include "board/rules/MatchRules.h"

MatchRules::MatchRules(int rows, int cols, LevelModel* model)
    : row_count(rows), column_count(cols), model(model) {}
