#include "scene/PanelFinish.h"

#include "core/BrimoManager.h"
#include "level/LevelTargets.h"

PanelFinish::PanelFinish(LayerGame* layer)
    : layer_game(layer), passed(g->level_targets && g->level_targets->is_passed()) {
    ++g->finish_counter;
}
