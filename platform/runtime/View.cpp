/*
 * Starts a view at the stage's current visible size, and keeps one set of context attributes for
 * the whole process.
 */
#include "platform/runtime/View.h"

#include "platform/runtime/Stage.h"

namespace plat {
namespace {

ContextAttributes& stored_attributes() {
    // Built on first use, so attributes can be set before a view exists.
    static ContextAttributes attributes;
    return attributes;
}

} // namespace

bool View::init(const std::string& title) {
    title_ = title;
    frame_size_ = Stage::get().visible_size();
    return true;
}

void View::set_context_attributes(const ContextAttributes& attributes) {
    stored_attributes() = attributes;
}

ContextAttributes View::context_attributes() {
    return stored_attributes();
}

} // namespace plat
