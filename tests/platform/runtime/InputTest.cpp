/*
 * Sends keys, taps and drags through the test harness to handlers attached to layers, and checks
 * who hears them and in what order. The handlers built by the fixture write one line per callback
 * into a shared log, so a test adds layers, attaches handlers, fires an event and compares the
 * whole log. Covered are front-to-back order, claiming and swallowing of touches, stopping of
 * keys, hidden, disabled and removed nodes, and handlers that change the tree or themselves while
 * an event is being dispatched.
 */
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Layer.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/TouchHandler.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::KeyEvent;
using plat::KeyHandler;
using plat::Layer;
using plat::Touch;
using plat::TouchHandler;
using plat::Vec2;
using plat::testkit::Harness;

// Fixture that owns the harness and the log. Its helpers capture this and the layer pointer in the
// callbacks, so a logged line carries the name the layer has when the event arrives.
struct Input : ::testing::Test {
    Harness h;
    std::vector<std::string> log;

    Layer* layer(const std::string& name, int z) {
        Layer* l = Layer::create();
        l->set_name(name);
        h.scene()->add_child(l, z);
        return l;
    }
    // Attaches a handler that logs the key code on release. With stop set it ends the event there,
    // so layers further back do not hear it.
    KeyHandler* keys(Layer* l, bool stop) {
        KeyHandler* k = KeyHandler::create();
        k->on_released = [this, l, stop](int code, KeyEvent& event) {
            log.push_back(l->name() + " key " + std::to_string(code));
            if (stop) event.stop_propagation();
        };
        l->add_key_handler(k);
        return k;
    }
    // Attaches a handler that logs the four touch phases. claim is what on_began returns and
    // decides whether moves and the end follow; swallow keeps a claimed touch from handlers
    // behind.
    TouchHandler* touches(Layer* l, bool claim, bool swallow) {
        TouchHandler* t = TouchHandler::create();
        t->set_swallow(swallow);
        t->on_began = [this, l, claim](const Touch&) {
            log.push_back(l->name() + " began");
            return claim;
        };
        t->on_moved = [this, l](const Touch& touch) {
            // The cast to int keeps the log free of decimals, so a move to x = 20 reads "moved
            // 20".
            log.push_back(l->name() + " moved " + std::to_string(int(touch.location.x)));
        };
        t->on_ended = [this, l](const Touch&) { log.push_back(l->name() + " ended"); };
        t->on_cancelled = [this, l](const Touch&) { log.push_back(l->name() + " cancelled"); };
        l->add_touch_handler(t);
        return t;
    }
};

TEST_F(Input, BackKeyReachesTheFrontDialogFirstAndStopsThere) {
    keys(layer("game", 0), false);
    keys(layer("dialog", 10), true);
    h.back();
    EXPECT_EQ(log, (std::vector<std::string>{"dialog key 6"}));
}

TEST_F(Input, UnstoppedKeyGoesOnToTheLayerBelow) {
    keys(layer("game", 0), false);
    keys(layer("dialog", 10), false);
    h.press_key(plat::key::kBackspace);
    EXPECT_EQ(log, (std::vector<std::string>{"dialog key 7", "game key 7"}));
}

TEST_F(Input, ClaimedTouchGetsItsMovesAndEnd) {
    touches(layer("game", 0), true, false);
    // Two steps over 40 points give moves at x = 20 and x = 40.
    h.drag({0, 0}, {40, 0}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"game began", "game moved 20", "game moved 40",
                                             "game ended"}));
}

TEST_F(Input, UnclaimedTouchGetsNothingMore) {
    touches(layer("game", 0), false, false);
    h.drag({0, 0}, {40, 0}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"game began"}));
}

TEST_F(Input, SwallowingHandlerInFrontBlocksTheLayer) {
    touches(layer("game", 0), true, false);
    touches(layer("dialog", 5), true, true);
    h.tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"dialog began", "dialog ended"}));
}

TEST_F(Input, NonSwallowingClaimersShareTheTouch) {
    touches(layer("game", 0), true, false);
    touches(layer("hud", 5), true, false);
    h.tap({1, 1});
    // The touch is shared phase by phase: both handlers hear the start, front one first, before
    // either hears the end.
    EXPECT_EQ(log,
              (std::vector<std::string>{"hud began", "game began", "hud ended", "game ended"}));
}

// Nested nodes on both sides of their parent in draw order, equal z among siblings, and a
// hidden branch: touches and keys reach them front to back, hidden ones only by key.
TEST_F(Input, NestedHandlersAreAskedInReverseDrawOrder) {
    auto child = [](Layer* parent, const std::string& name, int z) {
        Layer* l = Layer::create();
        l->set_name(name);
        parent->add_child(l, z);
        return l;
    };
    Layer* board = layer("board", 0);
    Layer* top = child(board, "top", 3);
    // Listed front to back, the reverse of drawing. Children with negative z are drawn before
    // their parent and the others after it, so top_under comes behind top. a and b share z 0, and
    // b, added later, is drawn over a and asked first.
    const std::vector<Layer*> nodes{
        layer("hud", 5),           child(top, "top_over", 1), top,   child(top, "top_under", -1),
        child(board, "a", 0),      child(board, "b", 0),      board, child(board, "shadow", -1),
        child(board, "under", -2), layer("back", -1)};
    for (Layer* l : nodes) {
        // Claims without swallowing, so one touch passes through all the nodes and the log shows
        // the full order.
        touches(l, true, false);
        keys(l, false);
    }
    // With z 2 this one lies in front of top_over (z 1), which is why its key line comes right
    // after hud. The touch order leaves it out.
    Layer* hidden = child(top, "hidden", 2);
    hidden->set_visible(false);
    touches(hidden, true, false);
    keys(hidden, false);
    const std::vector<std::string> touch_order{"hud", "top_over", "top",    "top_under", "b",
                                               "a",   "board",    "shadow", "under",     "back"};
    const std::vector<std::string> key_order{"hud", "hidden", "top_over", "top",   "top_under", "b",
                                             "a",   "board",  "shadow",   "under", "back"};
    h.touch_down({1, 1});
    std::vector<std::string> expected;
    for (const std::string& name : touch_order)
        expected.push_back(name + " began");
    EXPECT_EQ(log, expected);
    // Ends the open touch before the key part; the cancelled lines it logs are cleared with the
    // rest.
    h.touch_cancel({1, 1});
    log.clear();
    expected.clear();
    h.back();
    for (const std::string& name : key_order)
        expected.push_back(name + " key 6");
    EXPECT_EQ(log, expected);
}

TEST_F(Input, HiddenDisabledAndDetachedHandlersTakeNoPart) {
    Layer* hidden = layer("hidden", 3);
    // All three excluded handlers would claim and swallow and lie in front of game, so if one of
    // them took part, game would log nothing.
    touches(hidden, true, true);
    hidden->set_visible(false);
    Layer* off = layer("off", 2);
    touches(off, true, true)->set_enabled(false);
    Layer* gone = layer("gone", 1);
    touches(gone, true, true);
    gone->remove_from_parent();
    touches(layer("game", 0), true, false);
    h.tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"game began", "game ended"}));
}

TEST_F(Input, HandlerOfANodeRemovedWithoutCleanupResumesOnReAdd) {
    Layer* game = layer("game", 0);
    keys(game, true);
    // Holds the layer while it is out of the tree. The reference is given back only after
    // add_child has made the scene hold it again.
    game->retain();
    // With false the node leaves without cleanup: its handler falls silent but stays attached, so
    // adding the node back is enough to hear keys again.
    game->remove_from_parent(false);
    h.back();
    EXPECT_TRUE(log.empty());
    h.scene()->add_child(game);
    game->release();
    h.back();
    EXPECT_EQ(log, (std::vector<std::string>{"game key 6"}));
}

TEST_F(Input, HiddenLayersStillHearKeys) {
    Layer* hidden = layer("hidden", 3);
    keys(hidden, true);
    hidden->set_visible(false);
    h.back();
    EXPECT_EQ(log, (std::vector<std::string>{"hidden key 6"}));
}

TEST_F(Input, DispatchUsesASnapshotTakenWhenTheEventArrives) {
    Layer* game = layer("game", 0);
    Layer* dialog = layer("dialog", 10);
    KeyHandler* k = KeyHandler::create();
    // Changes the tree from inside the dispatch. The new layer has the highest z and stops keys,
    // yet the first event still goes on to game; the second event meets it first and ends there.
    k->on_released = [&](int, KeyEvent&) {
        log.push_back("dialog closes");
        keys(layer("new", 20), true); // joins from the next event on
        dialog->remove_from_parent();
    };
    dialog->add_key_handler(k);
    keys(game, true);
    h.back();
    EXPECT_EQ(log, (std::vector<std::string>{"dialog closes", "game key 6"}));
    log.clear();
    h.back();
    EXPECT_EQ(log, (std::vector<std::string>{"new key 6"}));
}

TEST_F(Input, HandlerMayReplaceItsOwnCallbackWhileItRuns) {
    Layer* game = layer("game", 0);
    KeyHandler* k = KeyHandler::create();
    // Assigning on_released destroys the closure that is being executed, and tag with it. Reading
    // tag.size() after the assignment therefore works only if the dispatcher keeps the running
    // callback alive until it returns.
    const std::string tag(64, 'x'); // a capture big enough to live on the heap
    k->on_released = [this, k, tag](int, KeyEvent&) {
        k->on_released = [this](int, KeyEvent&) { log.push_back("second"); };
        log.push_back("first " + std::to_string(tag.size()));
    };
    game->add_key_handler(k);
    h.back();
    h.back();
    EXPECT_EQ(log, (std::vector<std::string>{"first 64", "second"}));
}

TEST_F(Input, ClaimerRemovedDuringTheTouchGetsNoEnd) {
    Layer* game = layer("game", 0);
    TouchHandler* t = touches(game, true, false);
    // Replaces the logging callback set by touches. The drag has two moves and an end, but the
    // layer is gone after the first move, so one moved line is all that follows the start.
    t->on_moved = [&](const Touch&) {
        log.push_back("moved, leaving");
        game->remove_from_parent();
    };
    h.drag({0, 0}, {10, 0}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"game began", "moved, leaving"}));
}

TEST_F(Input, TouchLocationsArriveInWorldPoints) {
    Layer* game = layer("game", 0);
    TouchHandler* t = TouchHandler::create();
    Vec2 start, previous, last;
    t->on_began = [](const Touch&) { return true; };
    t->on_moved = [&](const Touch& touch) {
        // Each move overwrites the three points, so the checks see the last one: start stays at
        // the touch down, while previous is the location of the move before, (6, 7).
        start = touch.start;
        previous = touch.previous;
        last = touch.location;
    };
    game->add_touch_handler(t);
    h.touch_down({5, 5});
    h.touch_move({6, 7});
    h.touch_move({8, 9});
    EXPECT_EQ(start, Vec2(5, 5));
    EXPECT_EQ(previous, Vec2(6, 7));
    EXPECT_EQ(last, Vec2(8, 9));
    // Closes the touch so that none is left open when the harness goes away.
    h.touch_cancel({8, 9});
}

} // namespace
