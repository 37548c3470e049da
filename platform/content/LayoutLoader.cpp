/*
 * Turns parsed layout descriptions into live node trees. The public calls fetch a document from
 * the layout cache; building then finds a maker by type name, creates the node, applies the common
 * properties and recurses into the children. Included files re-enter the same recursion, passing
 * along one list of the files under construction, which stops cycles. Timelines are made
 * separately from the same document and have to be run on a node.
 */
#include "platform/content/LayoutLoader.h"

#include "platform/content/BitmapText.h"
#include "platform/content/Button.h"
#include "platform/content/ImageView.h"
#include "platform/content/LayoutCache.h"
#include "platform/content/ListView.h"
#include "platform/content/LoadingBar.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/Text.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Layer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace plat {
namespace {

using Source = WidgetPicture::Source;
// The layout files being built, from the outermost to the innermost.
using Includes = std::vector<std::string>;

// Declared ahead because the recursion is mutual: building reaches make_file through the table of
// kinds, and make_file builds the included root.
Node* build(const LayoutNodeDesc& desc, Includes& includes);

Source source_of(const Value& props) {
    // Any value but "frame", an absent one included, means an image file.
    return props["image_type"].as_string() == "frame" ? Source::frame : Source::file;
}

Size size_of(const Value& pair) {
    return {pair.at(0).as_float(), pair.at(1).as_float()};
}

ScrollView::Direction direction_of(const Value& props) {
    std::string d = props["direction"].as_string();
    if (d == "horizontal") return ScrollView::Direction::horizontal;
    if (d == "both") return ScrollView::Direction::both;
    return ScrollView::Direction::vertical;
}

Node* make_sprite(const LayoutNodeDesc& d, Includes&) {
    Sprite* s = Sprite::create();
    // A frame wins over an image when both are given; with neither, no picture is set.
    if (!d.props["frame"].is_null())
        s->set_sprite_frame(d.props["frame"].as_string());
    else if (!d.props["image"].is_null())
        s->set_texture(d.props["image"].as_string());
    return s;
}

Node* make_image_view(const LayoutNodeDesc& d, Includes&) {
    ImageView* v = ImageView::create();
    // The result is not needed: a picture that cannot be found leaves an empty view, and the node
    // keeps its place in the tree.
    v->load_texture(d.props["image"].as_string(), source_of(d.props));
    return v;
}

Node* make_button(const LayoutNodeDesc& d, Includes&) {
    Source src = source_of(d.props);
    Button* b = Button::create(d.props["normal"].as_string(), d.props["pressed"].as_string(),
                               d.props["disabled"].as_string(), src);
    if (!d.props["enabled"].is_null()) b->set_enabled(d.props["enabled"].as_bool());
    b->set_title(d.props["title"].as_string());
    return b;
}

Node* make_text(const LayoutNodeDesc& d, Includes&) {
    float size = d.props["font_size"].as_float(24);
    return Text::create(d.props["text"].as_string(), d.props["font"].as_string(), size);
}

Node* make_bitmap_text(const LayoutNodeDesc& d, Includes&) {
    return BitmapText::create(d.props["text"].as_string(), d.props["font"].as_string());
}

Node* make_loading_bar(const LayoutNodeDesc& d, Includes&) {
    LoadingBar* bar = LoadingBar::create(d.props["percent"].as_float());
    bar->load_texture(d.props["image"].as_string(), source_of(d.props));
    return bar;
}

void setup_panel(Panel* p, const LayoutNodeDesc& d) {
    std::string bg = d.props["background"].as_string();
    // Both spellings select a coloured background; any other word, or none at all, switches the
    // background off.
    p->set_background(bg == "colour" || bg == "color" ? Panel::Background::color
                                                      : Panel::Background::none);
    const Value& c = d.props["background_color"];
    if (!c.is_null())
        p->set_background_color({std::uint8_t(c.at(0).as_int_in(0, 255)),
                                 std::uint8_t(c.at(1).as_int_in(0, 255)),
                                 std::uint8_t(c.at(2).as_int_in(0, 255))});
    if (!d.props["background_opacity"].is_null())
        p->set_background_opacity(std::uint8_t(d.props["background_opacity"].as_int_in(0, 255)));
    if (!d.props["clipping"].is_null()) p->set_clipping_enabled(d.props["clipping"].as_bool());
}

void setup_scroll(ScrollView* v, const LayoutNodeDesc& d) {
    // A scroll view is also a panel, so it takes the background and clipping settings as well.
    setup_panel(v, d);
    v->set_direction(direction_of(d.props));
    if (!d.props["scroll_bar"].is_null())
        v->set_scroll_bar_enabled(d.props["scroll_bar"].as_bool());
    if (!d.props["bounce"].is_null()) v->set_bounce_enabled(d.props["bounce"].as_bool());
}

Node* make_panel(const LayoutNodeDesc& d, Includes&) {
    Panel* p = Panel::create();
    setup_panel(p, d);
    return p;
}

Node* make_scroll_view(const LayoutNodeDesc& d, Includes&) {
    ScrollView* v = ScrollView::create();
    setup_scroll(v, d);
    return v;
}

Node* make_list_view(const LayoutNodeDesc& d, Includes&) {
    ListView* v = ListView::create();
    setup_scroll(v, d);
    v->set_item_margin(d.props["item_margin"].as_float());
    return v;
}

Node* make_particle(const LayoutNodeDesc& d, Includes&) {
    Node* p = ParticleSystem::create(d.file);
    // A plain node stands in when the particle system cannot be created, so the common properties
    // and children still have a node to go on.
    return p ? p : Node::create();
}

Node* make_skeleton(const LayoutNodeDesc& d, Includes&) {
    SkeletonNode* s =
        SkeletonNode::create(d.props["skeleton"].as_string(), d.props["atlas"].as_string());
    if (!s) return Node::create();
    s->set_animation(0, d.props["animation"].as_string(), d.props["loop"].as_bool());
    return s;
}

// A file already being built (one that includes itself, directly or not) is left empty: a
// few such includes would otherwise multiply up to the nesting limit.
bool can_include(const Includes& includes, const std::string& file) {
    // The outermost file is in the list too, so 16 levels fit below it: at 16 entries one more
    // include is allowed, at 17 it is refused.
    return includes.size() <= std::size_t(LayoutLoader::kMaxNesting) &&
           std::find(includes.begin(), includes.end(), file) == includes.end();
}

Node* make_file(const LayoutNodeDesc& d, Includes& includes) {
    auto doc = can_include(includes, d.file) ? LayoutCache::get().load(d.file) : nullptr;
    // A refused include and a file that fails to load end alike, in a plain node that still
    // receives the including node's properties and children.
    if (!doc) return Node::create();
    // The name is listed only while its subtree is being built, so one file may be included twice
    // side by side but not inside itself.
    includes.push_back(d.file);
    Node* n = build(doc->of_root(), includes);
    includes.pop_back();
    return n;
}

using Maker = Node* (*)(const LayoutNodeDesc&, Includes&);

// A node type's maker, and whether what it makes can be a scroll view (an included file's root
// can be anything); the nodes of the other types are never asked.
struct Kind {
    Maker make;
    bool may_scroll = false;
};

const std::map<std::string, Kind>& kinds() {
    static const std::map<std::string, Kind> kKinds = {
        {"Node", {[](const LayoutNodeDesc&, Includes&) { return Node::create(); }}},
        {"Layer", {[](const LayoutNodeDesc&, Includes&) -> Node* { return Layer::create(); }}},
        {"Sprite", {make_sprite}},
        {"ImageView", {make_image_view}},
        {"Button", {make_button}},
        {"Text", {make_text}},
        {"TextBMFont", {make_bitmap_text}},
        {"LoadingBar", {make_loading_bar}},
        {"Panel", {make_panel}},
        {"ScrollView", {make_scroll_view, true}},
        {"ListView", {make_list_view, true}},
        {"Particle", {make_particle}},
        {"Skeleton", {make_skeleton}},
        {"File", {make_file, true}},
    };
    return kKinds;
}

// `scroll` is the node as a scroll view (null for any other node).
void apply_common(Node* n, ScrollView* scroll, const LayoutNodeDesc& d) {
    // An included root was already set up by its own build, and the including node's values now go
    // on top. An unnamed include leaves the root its name, but the position is overwritten even
    // when the include gives none, which moves the root to 0, 0.
    if (d.type != "File" || !d.name.empty()) n->set_name(d.name);
    if (d.tag != Node::kNoTag) n->set_tag(d.tag);
    n->set_position(d.x, d.y);
    n->set_anchor_point({d.anchor_x, d.anchor_y});
    // Set only when written in the layout, because a picture may already have given the node its
    // size.
    if (d.has_size) n->set_content_size({d.width, d.height});
    n->set_scale(d.scale_x, d.scale_y);
    n->set_rotation(d.rotation);
    n->set_visible(d.visible);
    n->set_opacity(std::uint8_t(d.opacity));
    n->set_color({d.red, d.green, d.blue});
    if (auto* w = d.touch ? dynamic_cast<Widget*>(n) : nullptr) w->set_touch_enabled(*d.touch);
    if (scroll && !d.props["inner_size"].is_null())
        scroll->set_inner_size(size_of(d.props["inner_size"]));
}

// A list view takes its children as items, any other scroll view into its inner container.
void add_children(Node* n, ScrollView* scroll, ListView* list, const LayoutNodeDesc& d,
                  Includes& includes) {
    for (const LayoutNodeDesc& c : d.children) {
        Node* child = build(c, includes);
        // The list is tested first because a list view is a scroll view too; its items are added
        // without their z.
        if (list)
            list->push_back_item(child);
        else if (scroll)
            scroll->add_to_inner(child, c.z);
        else
            n->add_child(child, c.z);
    }
}

Node* build(const LayoutNodeDesc& d, Includes& includes) {
    auto it = kinds().find(d.type);
    const bool known = it != kinds().end();
    // A type missing from the table is no error: it becomes a plain node, and its subtree is still
    // built.
    Node* n = known ? it->second.make(d, includes) : Node::create();
    // Asked once, and only of the types that can make a scroll view.
    auto* scroll = known && it->second.may_scroll ? dynamic_cast<ScrollView*>(n) : nullptr;
    auto* list = scroll ? dynamic_cast<ListView*>(scroll) : nullptr;
    // The common properties go on before the children, so a list or scroll view has its written
    // size when they are added.
    apply_common(n, scroll, d);
    add_children(n, scroll, list, d, includes);
    if (list) list->refresh_view();
    return n;
}

// The document's root with its subtree; the file is where the nesting of included files starts.
Node* build_root(const LayoutDocument& doc, const std::string& layout_file) {
    Includes includes{layout_file};
    return build(doc.of_root(), includes);
}

} // namespace

Node* LayoutLoader::create_node(const std::string& layout_file) {
    auto doc = LayoutCache::get().load(layout_file);
    return doc ? build_root(*doc, layout_file) : nullptr;
}

Timeline* LayoutLoader::create_timeline(const std::string& layout_file) {
    auto doc = LayoutCache::get().load(layout_file);
    return doc ? Timeline::create(doc->of_timeline()) : nullptr;
}

LayoutLoader::WithTimeline LayoutLoader::create_with_timeline(const std::string& layout_file) {
    // Held across both steps, so the tree and the timeline come from the same parsed document.
    auto doc = LayoutCache::get().load(layout_file);
    Node* node = doc ? build_root(*doc, layout_file) : nullptr;
    if (!node) return {};
    return {node, Timeline::create(doc->of_timeline())};
}

Timeline* LayoutLoader::play_on_descendant(Node* root, const std::string& name,
                                           const std::string& layout_file, bool loop) {
    if (!root) return nullptr;
    // The root's own name is compared first, so the root wins over a descendant that shares the
    // name.
    Node* target = root->name() == name ? root : root->find(name);
    // The layout is loaded only once the target is found, so an unknown name causes no file
    // access.
    Timeline* timeline = target ? create_timeline(layout_file) : nullptr;
    if (!timeline) return nullptr;
    target->run_action(timeline);
    timeline->play(loop);
    return timeline;
}

} // namespace plat
