#pragma once

#include "platform/runtime/Ref.h"

#include <cstdint>

namespace plat {

class Node;

// Something that changes a node over time, run through Node::run_action and stepped once per
// frame by the ActionManager. Composite actions (sequence, spawn, repeat, easing) step their
// children themselves.
//
// Time: `advance(dt)` consumes time and returns what is left over once the action completes,
// so that a sequence hands the rest of a frame to its next child.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;
    // Completion tolerance: an action whose accumulated time is within this of its duration
    // has completed.
    static constexpr double kEpsilon = 1e-6;

    int tag() const { return tag_; }
    void set_tag(int tag) { tag_ = tag; }
    Node* target() const { return target_; }

    // Total run time in seconds: 0 for instant actions, infinite for endless ones.
    virtual double duration() const { return 0; }
    // Begins (or restarts) a run on the node: records the node's start state.
    virtual void start_with_target(Node* target);
    // Advances by dt seconds; returns the leftover time once done, 0 while running.
    virtual double advance(double dt) = 0;
    // Kept as a flag each kind of action sets, so the frame's many done checks are no calls.
    bool is_done() const { return done_; }
    // Called once when the action completes or is stopped; a stopped action does nothing more.
    virtual void stop() { stopped_ = true; }
    bool is_stopped() const { return stopped_; }

protected:
    // Counts the starts. A group compares it around a child's step: when a child's callback
    // has run the group again, the old run goes no further (the new one starts next frame).
    std::uint32_t start_count() const { return starts_; }
    void set_done(bool done) { done_ = done; }

private:
    friend class ActionManager;

    // Ordered so that an action's state read every frame shares the line of its header (the
    // tag fills the tail of the reference count); most timed actions fit in one line.
    int tag_ = kNoTag;
    Node* target_ = nullptr;
    std::uint64_t run_serial_ = 0; // the manager's entry for the current run; 0 when not run
    Node* run_target_ = nullptr;   // the node it was run on (a group may turn `target_` away)
    std::uint32_t starts_ = 0;
    bool stopped_ = false;
    bool done_ = false;
};

} // namespace plat
