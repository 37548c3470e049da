/*
 * Keeps a retained, ordered tree of nodes and carries entering, leaving and clean-up down through
 * it, while actions, timed callbacks and input go to the stage's managers. Each parent holds one
 * reference to each of its children and keeps them sorted by z, then by arrival. Hooks run during
 * a walk may change the tree, so those walks hold the nodes they visit and check the parent link
 * again before acting. The in_scheduler_ and has_handlers_ flags let a node skip calls to managers
 * that hold nothing for it.
 */
#include "platform/runtime/Node.h"

#include "platform/runtime/Action.h"
#include "platform/runtime/ActionManager.h"
#include "platform/runtime/InputDispatcher.h"
#include "platform/runtime/MissRecord.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plat {
namespace {

// One counter serves all nodes, so a later insertion has a higher number whichever parent it goes
// to.
std::uint64_t next_arrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Visits the nodes as they stand, each held for the walk, since a visit may change the list.
// A few are held on the stack, so most walks allocate nothing. They are let go in list order,
// as a held copy of the list would let them go.
template <class Visit> void for_each_held(const std::vector<Node*>& nodes, Visit visit) {
    constexpr std::size_t kFew = 16;
    const std::size_t count = nodes.size();
    if (count == 0) return;
    if (count > kFew) {
        const std::vector<RefPtr<Node>> held(nodes.begin(), nodes.end());
        for (const RefPtr<Node>& node : held)
            visit(node.get());
        return;
    }
    std::array<Node*, kFew> held;
    // All are retained before the first visit, because that visit may already drop the tree's
    // reference to a later node.
    for (std::size_t i = 0; i < count; ++i) {
        held[i] = nodes[i];
        held[i]->retain();
    }
    for (std::size_t i = 0; i < count; ++i)
        visit(held[i]);
    for (std::size_t i = 0; i < count; ++i)
        held[i]->release();
}

} // namespace

Node::~Node() {
    // A child that is also retained elsewhere outlives this node, so its parent pointer is cleared
    // before the reference is given up.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    Stage& stage = Stage::get();
    stage.actions().stop_all(this);
    if (in_scheduler_) stage.scheduler().unschedule_all(this);
    if (has_handlers_) stage.input().remove_handlers_of(this);
}

// --- tree

void Node::add_child(Node* child, int z) {
    // Refusing an ancestor keeps the tree free of cycles, which would make the walks along parent_
    // endless.
    if (!child || child->parent_ || child == this || child->is_ancestor_of(this)) return;
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    insert_child(child);
    // Entered only once it is linked and ordered, so its on_enter already sees its parent and z.
    if (running_) child->enter_tree();
}

void Node::add_child(Node* child, int z, int tag) {
    // Set before adding, since adding to a running node calls on_enter at once. A child that has a
    // parent keeps its tag, as the add will be ignored.
    if (child && !child->parent_) child->set_tag(tag);
    add_child(child, z);
}

void Node::add_child(Node* child, int z, const std::string& name) {
    if (child && !child->parent_) child->set_name(name);
    add_child(child, z);
}

void Node::insert_child(Node* child) {
    child->arrival_ = next_arrival();
    // Most children go on top of their siblings: that is checked first, without a search.
    if (children_.empty() || children_.back()->z_ <= child->z_) {
        children_.push_back(child);
        return;
    }
    // The first sibling with a greater z marks the place: among z values 0, 0, 5 a new child of z
    // 0 goes to index 2, behind its equals.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                               [](int z, const Node* n) { return z < n->z_; });
    children_.insert(at, child);
}

Node* Node::child_by_name(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    MissRecord::get().note(MissRecord::Kind::node, name);
    return nullptr;
}

Node* Node::child_by_tag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::find(const std::string& name) const {
    // The recursion is in find_below, which records nothing, so a failed search notes one miss
    // instead of one for each subtree.
    if (Node* found = find_below(name)) return found;
    MissRecord::get().note(MissRecord::Kind::node, name);
    return nullptr;
}

Node* Node::find_below(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
        if (Node* found = child->find_below(name)) return found;
    }
    return nullptr;
}

std::vector<Node*> Node::find_all(const std::string& name) const {
    std::vector<Node*> out;
    find_all_into(name, out);
    return out;
}

void Node::find_all_into(const std::string& name, std::vector<Node*>& out) const {
    for (Node* child : children_) {
        if (child->name_ == name) out.push_back(child);
        // A match is searched too, so nested nodes of the same name are all collected, outer
        // before inner.
        child->find_all_into(name, out);
    }
}

bool Node::is_ancestor_of(const Node* node) const {
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Node::remove_from_parent(bool cleanup) {
    if (parent_) parent_->remove_child(this, cleanup);
}

void Node::remove_child(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detach_child(child, cleanup);
}

void Node::remove_child_by_name(const std::string& name, bool cleanup) {
    // Removing what may not be there is no look-up the game needs answered.
    MissRecord::Quiet removal;
    remove_child(child_by_name(name), cleanup);
}

void Node::remove_child_by_tag(int tag, bool cleanup) {
    remove_child(child_by_tag(tag), cleanup);
}

void Node::remove_all_children(bool cleanup) {
    for_each_held(children_, [&](Node* child) { remove_child(child, cleanup); });
}

void Node::detach_child(Node* child, bool cleanup) {
    // Exit hooks may remove the child and drop the tree's reference; this one keeps it valid until
    // the end.
    RefPtr<Node> keep(child);
    child->exit_tree();
    if (cleanup) child->cleanup();
    // The exit hooks may have moved the child already.
    if (child->parent_ != this) return;
    children_.erase(std::find(children_.begin(), children_.end(), child));
    child->parent_ = nullptr;
    child->release();
}

void Node::cleanup() {
    Stage& stage = Stage::get();
    stage.actions().stop_all(this);
    if (in_scheduler_) stage.scheduler().unschedule_all(this);
    if (has_handlers_) stage.input().remove_handlers_of(this);
    for_each_held(children_, [](Node* child) { child->cleanup(); });
}

void Node::set_z_order(int z) {
    // An unchanged z keeps the node's place among its siblings. A new z reinserts it with a fresh
    // arrival number, on top of those with an equal z.
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insert_child(this);
}

bool Node::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- geometry

Affine Node::node_to_parent_transform() const {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    Affine m{cs * scale_x_, -sn * scale_x_, sn * scale_y_, cs * scale_y_, 0, 0};
    // The translation makes the anchor land on the position. With size 100 by 50, anchor (0.5,
    // 0.5), position (200, 100), no rotation and scale 1, it is (150, 75).
    const Vec2 anchor_points{anchor_.x * size_.width, anchor_.y * size_.height};
    const Vec2 shifted = m.apply(anchor_points);
    m.tx = position_.x - shifted.x;
    m.ty = position_.y - shifted.y;
    return m;
}

Affine Node::node_to_world_transform() const {
    Affine m = node_to_parent_transform();
    // Each ancestor is multiplied in on the left, so a point passes through the node's own
    // transform first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_)
        m = p->node_to_parent_transform() * m;
    return m;
}

Vec2 Node::convert_to_world_space(Vec2 local) const {
    return node_to_world_transform().apply(local);
}

Vec2 Node::convert_to_node_space(Vec2 world) const {
    return world_to_node_transform().apply(world);
}

Vec2 Node::convert_to_world_space_ar(Vec2 local) const {
    // The anchor offset is added in local units before the transform, so scale and rotation apply
    // to it as well.
    return convert_to_world_space(local + Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
}

Vec2 Node::convert_to_node_space_ar(Vec2 world) const {
    return convert_to_node_space(world) - Vec2{anchor_.x * size_.width, anchor_.y * size_.height};
}

Rect Node::bounding_box() const {
    return node_to_parent_transform().apply(Rect{0, 0, size_.width, size_.height});
}

Rect Node::world_bounding_box() const {
    return node_to_world_transform().apply(Rect{0, 0, size_.width, size_.height});
}

// --- life cycle

void Node::enter_tree() {
    if (running_) return;
    // Set before on_enter, so a child added by the hook is entered by add_child; the walk below
    // then meets it again and returns early.
    running_ = true;
    RefPtr<Node> keep(this);
    on_enter();
    // The hook of one child may take this node out of the scene or move a sibling away; the
    // remaining children are then left alone.
    for_each_held(children_, [this](Node* child) {
        if (running_ && child->parent_ == this) child->enter_tree();
    });
}

void Node::exit_tree() {
    if (!running_) return;
    RefPtr<Node> keep(this);
    for_each_held(children_, [this](Node* child) {
        if (child->parent_ == this) child->exit_tree();
    });
    on_exit();
    // Cleared last, so on_exit still sees the node as running, though its children have already
    // left.
    running_ = false;
}

// --- actions

Action* Node::run_action(Action* action) {
    if (action) Stage::get().actions().add(action, this);
    return action;
}

void Node::stop_action(Action* action) {
    // The pointer is only compared until it is found in this node's own list, so null or another
    // node's action is ignored.
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end())
        Stage::get().actions().stop(action);
}

void Node::stop_action_by_tag(int tag) {
    if (Action* action = action_by_tag(tag)) Stage::get().actions().stop(action);
}

void Node::stop_all_actions() {
    Stage::get().actions().stop_all(this);
}

Action* Node::action_by_tag(int tag) const {
    for (Action* action : actions_)
        if (action->tag() == tag) return action;
    return nullptr;
}

// --- updates

void Node::schedule_update(int priority) {
    Stage::get().scheduler().schedule_update(this, priority);
}

void Node::unschedule_update() {
    if (in_scheduler_) Stage::get().scheduler().unschedule_update(this);
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    Stage::get().scheduler().schedule(this, key, interval, std::move(callback), false);
}

void Node::schedule_once(const std::string& key, float delay, std::function<void(float)> callback) {
    // Same scheduler call as schedule; the final true asks for a single call, with the delay
    // passed as the interval.
    Stage::get().scheduler().schedule(this, key, delay, std::move(callback), true);
}

void Node::unschedule(const std::string& key) {
    if (in_scheduler_) Stage::get().scheduler().unschedule(this, key);
}

bool Node::is_scheduled(const std::string& key) const {
    return in_scheduler_ && Stage::get().scheduler().is_scheduled(this, key);
}

void Node::unschedule_all() {
    if (in_scheduler_) Stage::get().scheduler().unschedule_all(this);
}

// --- input

void Node::add_touch_handler(TouchHandler* handler) {
    Stage::get().input().add_touch_handler(this, handler);
}

void Node::add_key_handler(KeyHandler* handler) {
    Stage::get().input().add_key_handler(this, handler);
}

} // namespace plat
