/*
 * Builds one layer of named nodes, most of them hidden, and connects the button, the back key and
 * the Java messages to the nodes they reveal. The button and key handlers hold pointers to nodes
 * of their own layer. The purchase handlers are registered outside the scene, so they look their
 * nodes up by name in whichever scene is running.
 */
#include "host/DemoScene.h"

#include "core/PF.h"
#include "core/PFJava.h"
#include "platform/content/Audio.h"
#include "platform/content/Button.h"
#include "platform/java/JavaNatives.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/KeyHandler.h"
#include "platform/runtime/Layer.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"

namespace host {
namespace {

// The name is the key that show later searches for, so it must match the string used there.
plat::Node* add_node(plat::Node* parent, const std::string& name, plat::Vec2 at, bool visible) {
    plat::Node* node = plat::Node::create();
    node->set_position(at);
    node->set_visible(visible);
    parent->add_child(node, 0, name);
    return node;
}

void add_button(plat::Layer* layer, plat::Vec2 centre) {
    plat::Button* button = plat::Button::create();
    button->set_content_size({300, 120});
    // The centred anchor makes the position the button's middle. Its top edge is 60 above that,
    // and the badge at 120 sits clear of it.
    button->set_anchor_point({0.5f, 0.5f});
    button->set_position(centre);
    button->set_title("demo");
    layer->add_child(button, 0, "demo_button");
    plat::Node* badge = add_node(layer, "demo_badge", centre + plat::Vec2{0, 120}, false);
    // The listener keeps a plain pointer to the badge. Both are children of the same layer, and
    // removing the badge alone would leave the pointer dangling.
    button->add_click_listener([badge](plat::Widget*) {
        plat::Audio::get().play_effect(DemoScene::kClickSound);
        PFJava::of_toast("demo button");
        badge->set_visible(!badge->is_visible());
    });
}

void add_back_key(plat::Layer* layer, plat::Node* exit) {
    auto* keys = plat::KeyHandler::create();
    keys->on_released = [exit](int code, plat::KeyEvent& event) {
        // Other keys return before stop_propagation, so their events can go on to further
        // handlers.
        if (code != plat::key::kBack) return;
        exit->set_visible(true);
        event.stop_propagation();
    };
    layer->add_key_handler(keys);
}

// Shows a node of the running scene, if it is still there.
void show(const std::string& name) {
    plat::Scene* scene = plat::Stage::get().running_scene();
    if (plat::Node* node = scene ? scene->find(name) : nullptr) node->set_visible(true);
}

void listen_for_purchases() {
    plat::JavaNatives::set_handlers(
        [](const std::string& message) {
            // The message is saved before the node is looked up, so it is kept even when the demo
            // scene is no longer running.
            PF::write_string("demo_purchase", message);
            show("demo_purchase_ok");
        },
        [] { show("demo_purchase_failed"); });
}

} // namespace

plat::Scene* DemoScene::create() {
    plat::Scene* scene = plat::Scene::create();
    plat::Layer* layer = plat::Layer::create();
    scene->add_child(layer, 0, "demo_layer");
    const plat::Size size = plat::Stage::get().visible_size();
    const plat::Vec2 centre{size.width / 2, size.height / 2};
    add_node(layer, "demo_title", {centre.x, size.height * 0.8f}, true);
    add_node(layer, "demo_ready", centre, false)
        ->run_action(plat::act::sequence({plat::act::delay(1), plat::act::show()}));
    // With a visible height of 1000 the title is at 800, the centre at 500, the button at 300 and
    // its badge at 420.
    add_button(layer, centre - plat::Vec2{0, size.height * 0.2f});
    add_back_key(layer, add_node(layer, "demo_exit", centre, false));
    add_node(layer, "demo_purchase_ok", centre, false);
    add_node(layer, "demo_purchase_failed", centre, false);
    listen_for_purchases();
    PF::write_string("demo_day", PF::tostring(PFJava::of_get_today_number()));
    plat::Audio::get().play_music(kMusic, true);
    return scene;
}

} // namespace host
