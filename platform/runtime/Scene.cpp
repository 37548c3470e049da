/*
 * Gives a scene the stage's visible size at the moment of init.
 */
#include "platform/runtime/Scene.h"

#include "platform/runtime/Stage.h"

namespace plat {

bool Scene::init() {
    set_content_size(Stage::get().visible_size());
    return true;
}

} // namespace plat
