#include "menus/LayerStageMap.h"

#include "platform/runtime/Scene.h"

plat::Scene* LayerStageMap::createScene() {
    plat::Scene* scene = plat::Scene::create();
    if (LayerStageMap* layer = create()) scene->add_child(layer);
    return scene;
}

bool LayerStageMap::init() {
    if (!plat::Layer::init()) return false;
    set_name(kName);
    return true;
}
