/*
 * Sizes the layer to the stage's visible area, once, at init.
 */
#include "platform/runtime/Layer.h"

#include "platform/runtime/Stage.h"

namespace plat {

bool Layer::init() {
    set_content_size(Stage::get().visible_size());
    return true;
}

} // namespace plat
