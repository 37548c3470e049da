/*
 * Drives the one global stage on behalf of a test. Construction and destruction both go through
 * reset_all, which clears the stage, runs the registered hooks and puts the platform services back
 * to their start state. Between those, time helpers turn seconds into whole steps, input helpers
 * pass events straight to the stage's dispatcher, and queries read the running scene. Because the
 * stage, the services and the hooks are shared by the process, two harnesses alive at once would
 * disturb each other.
 */
#include "platform/testkit/Harness.h"

#include "platform/content/ContentReset.h"
#include "platform/content/LoadingBar.h"
#include "platform/java/JavaBridge.h"
#include "platform/java/JavaNatives.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>

namespace plat::testkit {
namespace {

std::map<std::string, std::function<void()>>& reset_hooks() {
    // Allocated once and never freed, so hooks can be registered during static initialisation and
    // the map outlasts every static destructor.
    static auto* hooks = new std::map<std::string, std::function<void()>>();
    return *hooks;
}

// Like printf's "%g", whatever the process locale.
std::string number(float value) {
    char text[32];
    // Six significant digits with sign and exponent fit easily in the buffer. to_chars writes no
    // terminating zero, so the string is cut at end.ptr.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                   std::chars_format::general, 6);
    return std::string(text, end.ptr);
}

// Position is always written; the other properties appear only when they differ from their usual
// value, so a plain node gives a short line such as its type followed by "pos=(0,0)".
std::string describe(const Node& node) {
    std::string line = node.type_name();
    if (!node.name().empty()) line += " \"" + node.name() + "\"";
    if (node.tag() != Node::kNoTag) line += " tag=" + std::to_string(node.tag());
    if (node.z_order() != 0) line += " z=" + std::to_string(node.z_order());
    line += " pos=(" + number(node.position_x()) + "," + number(node.position_y()) + ")";
    const Size size = node.content_size();
    if (size.width != 0 || size.height != 0)
        line += " size=(" + number(size.width) + "," + number(size.height) + ")";
    if (node.scale_x() != 1 || node.scale_y() != 1)
        line += " scale=(" + number(node.scale_x()) + "," + number(node.scale_y()) + ")";
    if (node.rotation() != 0) line += " rot=" + number(node.rotation());
    if (node.opacity() != 255) line += " opacity=" + std::to_string(node.opacity());
    if (!node.is_visible()) line += " hidden";
    if (const auto* bar = dynamic_cast<const LoadingBar*>(&node))
        line += " percent=" + number(bar->percent());
    return line;
}

void dump_into(const Node& node, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += describe(node);
    out += '\n';
    for (const Node* child : node.children())
        dump_into(*child, depth + 1, out);
}

// Whole frames covering the time, rounded up (a millionth of a frame over counts as none).
int frames_in(double seconds) {
    // The cap keeps a huge time within int before the cast. At 1/60 second a frame, 0.02 seconds
    // is 1.2 frames and gives 2; zero, negative and NaN times give 0.
    const double frames = std::min(seconds / Stage::get().frame_interval(), double(INT_MAX));
    return frames > 0 ? static_cast<int>(std::ceil(frames - 1e-6)) : 0;
}

} // namespace

Harness::Harness(Size visible) {
    // The reset comes first because it returns the screen to its default size, which would undo
    // the size asked for.
    reset_all();
    set_visible_size(visible);
}

Harness::~Harness() {
    // temp_ is destroyed after this body, so scene exits and hooks still find the directory in
    // place.
    reset_all();
}

void Harness::add_reset_hook(const std::string& key, std::function<void()> hook) {
    // An empty function is ignored, since calling it during a reset would throw; a hook already
    // under the key stays.
    if (hook) reset_hooks()[key] = std::move(hook);
}

void Harness::remove_reset_hook(const std::string& key) {
    reset_hooks().erase(key);
}

void Harness::reset_all() {
    // The scene exits while the game's state is whole; then the game's resets run; then the
    // platform is reset again for whatever those let go of.
    Stage::get().reset();
    // Iterating over a copy lets a hook add or remove hooks; such changes count from the next
    // reset. Hooks run in key order, not in order of registration.
    const auto hooks = reset_hooks();
    for (const auto& hook : hooks)
        hook.second();
    Stage::get().reset();
    FileUtils::get().reset();
    FileUtils::get().set_writable_dir(temp_.path());
    Log::get().clear();
    // The same seed at each reset gives every test the same random sequence.
    Random::seed(Random::kDefaultSeed);
    reset_content_state();
    JavaBridge::install(nullptr);
    ScriptedJavaBridge::get().reset();
    JavaNatives::set_handlers({}, {});
}

void Harness::set_visible_size(Size size) {
    Stage::get().set_visible_size(size);
}

Size Harness::visible_size() const {
    return Stage::get().visible_size();
}

void Harness::set_epoch(double wall_seconds) {
    Stage::get().clock().set_epoch(wall_seconds);
}

double Harness::now() const {
    return Stage::get().clock().wall_seconds();
}

Scene* Harness::scene() {
    if (Scene* running = Stage::get().running_scene()) return running;
    run_scene(Scene::create());
    return Stage::get().running_scene();
}

void Harness::run_scene(Scene* scene) {
    // replace_scene only marks the switch as pending; the next call carries it out without a step.
    // Called from inside a step, that call has no effect and the scene starts at the next step.
    Stage::get().replace_scene(scene);
    Stage::get().apply_pending_scene();
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i)
        Stage::get().step();
}

int Harness::advance(double seconds) {
    const int count = frames_in(seconds);
    // With the loop stopped these steps still count, but they only advance the clock.
    step(count);
    return count;
}

bool Harness::advance_until(const std::function<bool()>& predicate, double max_seconds) {
    // The predicate is checked once more after the last step: a limit of 3 means up to 3 steps and
    // 4 checks, and a limit of 0 still checks once.
    const int limit = frames_in(max_seconds);
    for (int i = 0; i < limit; ++i) {
        if (predicate()) return true;
        Stage::get().step();
    }
    return predicate();
}

void Harness::to_background() {
    // With an application, its own handler decides what going to the background does; without one,
    // only the loop is stopped.
    if (Application* app = Application::instance())
        app->on_enter_background();
    else
        Stage::get().stop_loop();
}

void Harness::to_foreground() {
    if (Application* app = Application::instance())
        app->on_enter_foreground();
    else
        Stage::get().start_loop();
}

void Harness::touch_down(Vec2 point, int id) {
    Stage::get().input().touch_began(id, point);
}

void Harness::touch_move(Vec2 point, int id) {
    Stage::get().input().touch_moved(id, point);
}

void Harness::touch_up(Vec2 point, int id) {
    Stage::get().input().touch_ended(id, point);
}

void Harness::touch_cancel(Vec2 point, int id) {
    Stage::get().input().touch_cancelled(id, point);
}

void Harness::tap(Vec2 point) {
    touch_down(point);
    touch_up(point);
}

bool Harness::tap(const Node* node) {
    // Checked before the node is read, so a null or destroyed node gives false. True means only
    // that the tap was sent: a node in front may have taken it.
    if (!shown(node)) return false;
    tap(node->world_bounding_box().center());
    return true;
}

void Harness::drag(Vec2 from, Vec2 to, int moves) {
    touch_down(from);
    // Evenly spaced moves, the last one exactly at the end: 0 to 100 in 4 moves visits 25, 50, 75
    // and 100. With no moves the touch goes straight from down to up.
    for (int i = 1; i <= moves; ++i)
        touch_move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    touch_up(to);
}

void Harness::press_key(int code) {
    Stage::get().input().key_pressed(code);
    Stage::get().input().key_released(code);
}

void Harness::back() {
    press_key(key::kBack);
}

Node* Harness::find(const std::string& name) const {
    Scene* scene = Stage::get().running_scene();
    if (!scene) return nullptr;
    return scene->name() == name ? scene : scene->find(name);
}

std::vector<Node*> Harness::find_all(const std::string& name) const {
    Scene* scene = Stage::get().running_scene();
    if (!scene) return {};
    std::vector<Node*> found = scene->find_all(name);
    // The scene goes in front of its descendants, so the first entry agrees with what find
    // returns.
    if (scene->name() == name) found.insert(found.begin(), scene);
    return found;
}

bool Harness::shown(const Node* node) const {
    return is_live(node) && node->is_running() && node->is_visible_in_tree();
}

std::string Harness::dump(const Node* root) const {
    if (!root) root = Stage::get().running_scene();
    if (!is_live(root)) return "(none)\n";
    std::string out;
    dump_into(*root, 0, out);
    return out;
}

} // namespace plat::testkit
