#include "scene/PanelFinish.h"

#include "core/BrimoManager.h"
#include "level/LevelTargets.h"
#include "scene/LayerGame.h"

PanelFinish::PanelFinish(LayerGame* layer)
    : layer_game(layer), passed(g->level_targets && g->level_targets->is_passed()) {
    ++g->finish_counter;
}

void PanelFinish::on_video_box_close() {
    if (!layer_game) return;
    if (plat::Node* offer = layer_game->find(kVideoBoxOffer)) offer->remove_from_parent(true);
}
