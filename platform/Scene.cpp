/*
 * Sizes a new scene to the stage's visible size, read once at init.
 */
#include "platform/Scene.h"

#include "platform/Stage.h"

namespace plat {

bool Scene::init() {
    set_content_size(Stage::get().visible_size());
    return true;
}

} // namespace plat
