/*
 * Creates picture views and loads their picture, sizing the widget only after a successful load; a
 * failed one makes the creating call return null.
 */
#include "platform/content/ImageView.h"

namespace plat {

ImageView* ImageView::create(const std::string& picture, Source source) {
    ImageView* view = create();
    return view && view->load_texture(picture, source) ? view : nullptr;
}

bool ImageView::load_texture(const std::string& picture, Source source) {
    if (!picture_.load(picture, source)) return false;
    size_to_picture(picture_);
    return true;
}

} // namespace plat
