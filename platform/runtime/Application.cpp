/*
 * Keeps a pointer to the application object built last and runs its start-up steps in order.
 */
#include "platform/runtime/Application.h"

namespace plat {
namespace {

Application* current = nullptr;

} // namespace

Application::Application() {
    current = this;
}

Application::~Application() {
    // Destroying an older object must not hide a newer one that has taken its place.
    if (current == this) current = nullptr;
}

Application* Application::instance() {
    return current;
}

bool Application::launch() {
    init_context_attributes();
    return on_launch_finished();
}

} // namespace plat
