#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class Action;
class InputHandler;
class KeyHandler;
class TouchHandler;

// A node of the scene tree. Nothing is drawn: a node keeps the properties the game sets so
// that tests can read them back. The tree owns its children (retained); game objects keep
// plain pointers to nodes.
//
// Coordinates: y points up; `position` is where the node's anchor point lands in its parent;
// the anchor is a fraction of the content size; rotation is in degrees, clockwise.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return plat::create<Node>(); }
    virtual bool init() { return true; }
    // A short name of the node's kind, used by text dumps.
    virtual const char* type_name() const { return "Node"; }

    // --- tree
    // A child that already has a parent, null, or an ancestor of this node is ignored.
    void add_child(Node* child, int z = 0);
    void add_child(Node* child, int z, int tag);
    void add_child(Node* child, int z, const std::string& name);
    Node* parent() const { return parent_; }
    // Children in draw order: by z, then by arrival.
    const std::vector<Node*>& children() const { return children_; }
    std::size_t child_count() const { return children_.size(); }
    // A look-up by name that finds nothing is noted in the miss record (MissRecord.h).
    Node* child_by_name(const std::string& name) const;
    Node* child_by_tag(int tag) const;
    // First descendant of that name, depth first in child order; null when none.
    Node* find(const std::string& name) const;
    // Every descendant of that name, in the same order.
    std::vector<Node*> find_all(const std::string& name) const;
    bool is_ancestor_of(const Node* node) const;

    // Clean-up (the default) stops the subtree's actions, drops its delayed calls, unschedules
    // its updates and detaches its input handlers. Without it they are only suspended.
    void remove_from_parent(bool cleanup = true);
    void remove_child(Node* child, bool cleanup = true);
    void remove_child_by_name(const std::string& name, bool cleanup = true);
    void remove_child_by_tag(int tag, bool cleanup = true);
    void remove_all_children(bool cleanup = true);
    void cleanup();

    void set_z_order(int z);
    int z_order() const { return z_; }
    void set_name(const std::string& name) { name_ = name; }
    const std::string& name() const { return name_; }
    void set_tag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // --- properties
    void set_visible(bool visible) { visible_ = visible; }
    bool is_visible() const { return visible_; }
    // Visible itself and through every ancestor.
    bool is_visible_in_tree() const;
    void set_position(Vec2 p) { position_ = p; }
    void set_position(float x, float y) { position_ = {x, y}; }
    void set_position_x(float x) { position_.x = x; }
    void set_position_y(float y) { position_.y = y; }
    Vec2 position() const { return position_; }
    float position_x() const { return position_.x; }
    float position_y() const { return position_.y; }
    void set_anchor_point(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchor_point() const { return anchor_; }
    void set_content_size(Size size) { size_ = size; }
    Size content_size() const { return size_; }
    void set_scale(float s) { scale_x_ = scale_y_ = s; }
    void set_scale(float sx, float sy) {
        scale_x_ = sx;
        scale_y_ = sy;
    }
    void set_scale_x(float sx) { scale_x_ = sx; }
    void set_scale_y(float sy) { scale_y_ = sy; }
    // The uniform scale; the x scale when the axes differ.
    float scale() const { return scale_x_; }
    float scale_x() const { return scale_x_; }
    float scale_y() const { return scale_y_; }
    void set_rotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    void set_color(Color3B color) { color_ = color; }
    Color3B color() const { return color_; }
    void set_opacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t opacity() const { return opacity_; }

    // --- geometry
    Affine node_to_parent_transform() const;
    Affine node_to_world_transform() const;
    Affine world_to_node_transform() const { return node_to_world_transform().inverse(); }
    Vec2 convert_to_world_space(Vec2 local) const;
    Vec2 convert_to_node_space(Vec2 world) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Vec2 convert_to_world_space_ar(Vec2 local) const;
    Vec2 convert_to_node_space_ar(Vec2 world) const;
    // The node's own rectangle (0, 0, content size) in its parent's and in world space.
    Rect bounding_box() const;
    Rect world_bounding_box() const;

    // --- life cycle
    // True while the node is in the running scene. Its actions, updates and handlers only
    // take part while it runs.
    bool is_running() const { return running_; }
    // Hooks: enter runs parent first, exit children first. Overrides need not call the base.
    virtual void on_enter() {}
    virtual void on_exit() {}

    // --- actions (stepped in the order they were started)
    // Starts the action on this node; it is first stepped in the next frame. Returns it.
    Action* run_action(Action* action);
    void stop_action(Action* action);
    // Stops the oldest running action with the tag, if any.
    void stop_action_by_tag(int tag);
    void stop_all_actions();
    // The oldest running action with the tag; null once it has finished.
    Action* action_by_tag(int tag) const;
    std::size_t running_action_count() const { return actions_.size(); }

    // --- per-frame updates (by priority, then registration order; lower priority first)
    void schedule_update(int priority = 0);
    void unschedule_update();
    virtual void update(float dt) { (void)dt; }
    // A keyed callback every `interval` seconds (every frame for 0); replaces one of the same
    // key. The callback receives the time since its last call.
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    void schedule_once(const std::string& key, float delay, std::function<void(float)> callback);
    void unschedule(const std::string& key);
    bool is_scheduled(const std::string& key) const;
    void unschedule_all();

    // --- input: handlers live and die with the node
    void add_touch_handler(TouchHandler* handler);
    void add_key_handler(KeyHandler* handler);

public:
    Node() = default;

protected:
    ~Node() override;

private:
    friend class ActionManager;
    friend class Scheduler;
    friend class InputDispatcher;
    friend class Stage;

    void enter_tree();
    void exit_tree();
    void insert_child(Node* child);
    void detach_child(Node* child, bool cleanup);
    void find_all_into(const std::string& name, std::vector<Node*>& out) const;
    Node* find_below(const std::string& name) const; // find, not recorded as a miss

    // What every frame reads (the running flag, the transform, the running actions) comes
    // first, beside the reference count, so stepping a node touches as few cache lines as it can.
    bool running_ = false;
    bool visible_ = true;
    bool in_scheduler_ = false; // may have updates or keyed callbacks
    bool has_handlers_ = false; // may have input handlers
    Node* parent_ = nullptr;
    Vec2 position_;
    float scale_x_ = 1;
    float scale_y_ = 1;
    float rotation_ = 0;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    std::vector<Action*> actions_; // running actions in start order; the manager owns them

    Vec2 anchor_;
    Size size_;
    int tag_ = kNoTag;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    std::vector<Node*> children_;
    std::string name_;
};

} // namespace plat
