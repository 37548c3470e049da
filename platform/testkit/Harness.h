#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/testkit/TempDir.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Node;
class Scene;
} // namespace plat

namespace plat::testkit {

// One fully reset platform for one test: no scene, actions, updates, handlers or posted
// calls; the clock at its default epoch; an empty log; no asset roots or overlay; a fresh
// temporary writable directory; the visible size given; the scripted Java stand-in as the Java
// bridge, with nothing scripted or recorded, and no native-method handlers. Later layers register
// their own resets (caches, the game's manager) with `add_reset_hook`; they run at construction and
// at destruction, after the running scene has been exited and cleaned up. The scene's exit hooks
// run when the harness ends, so what they touch must outlive the harness.
//
// Input helpers deliver their events at once and never step.
class Harness {
public:
    static constexpr Size kPhone{1080, 1920};
    static constexpr Size kTallPhone{1080, 2340};
    static constexpr Size kTiny{240, 320};

    explicit Harness(Size visible = kPhone);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Registers a reset under a key; a second registration of the key replaces the first.
    static void add_reset_hook(const std::string& key, std::function<void()> hook);
    static void remove_reset_hook(const std::string& key);

    void set_visible_size(Size size);
    Size visible_size() const;
    void set_epoch(double wall_seconds);
    double now() const;

    // The running scene; a blank one is made and run at once when there is none.
    Scene* scene();
    // Runs the scene at once (for set-ups); in-game switches go through the stage.
    void run_scene(Scene* scene);

    // --- time
    void step(int frames = 1);
    // Steps for that many seconds of frames (rounded up to whole frames); returns the count.
    int advance(double seconds);
    // Steps until the predicate holds (checked before each step), at most `max_seconds`.
    bool advance_until(const std::function<bool()>& predicate, double max_seconds);
    void to_background();
    void to_foreground();

    // --- input (world points)
    void touch_down(Vec2 point, int id = 0);
    void touch_move(Vec2 point, int id = 0);
    void touch_up(Vec2 point, int id = 0);
    void touch_cancel(Vec2 point, int id = 0);
    void tap(Vec2 point);
    // Taps the centre of the node's world rectangle; false for a node that is not shown.
    bool tap(const Node* node);
    void drag(Vec2 from, Vec2 to, int moves = 4);
    // A press and a release of the key.
    void press_key(int code);
    void back();

    // --- queries over the running scene
    Node* find(const std::string& name) const;
    std::vector<Node*> find_all(const std::string& name) const;
    // Alive, running and visible through all its ancestors.
    bool shown(const Node* node) const;
    bool shown(const std::string& name) const { return shown(find(name)); }
    // One line per node, indented by depth: kind, name, tag, z and the properties.
    std::string dump(const Node* root = nullptr) const;

    const std::string& writable_dir() const { return temp_.path(); }

private:
    void reset_all();

    TempDir temp_;
};

} // namespace plat::testkit
