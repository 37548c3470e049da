/*
 * Sizes a new layer to the stage's visible size, read once at init.
 */
#include "platform/Layer.h"

#include "platform/Stage.h"

namespace plat {

bool Layer::init() {
    set_content_size(Stage::get().visible_size());
    return true;
}

} // namespace plat
