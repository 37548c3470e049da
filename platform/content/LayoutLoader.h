#pragma once

#include <string>

namespace plat {

class Node;
class Timeline;

// Builds nodes from layout files (format in platform/README.md). Documents are parsed once
// (LayoutCache); every call builds fresh nodes. A missing or unparseable file gives null and
// nothing else happens.
class LayoutLoader {
public:
    // The layout's root node with its subtree, autoreleased.
    static Node* create_node(const std::string& layout_file);
    // A new timeline of the layout, not yet playing; run it on the layout's node.
    static Timeline* create_timeline(const std::string& layout_file);
    // Both of the above from one look-up of the layout; the timeline is null only when the
    // node is.
    struct WithTimeline {
        Node* node = nullptr;
        Timeline* timeline = nullptr;
    };
    static WithTimeline create_with_timeline(const std::string& layout_file);
    // Runs a new timeline of the layout on the named descendant of `root` (the root itself
    // when the name is its own), playing from frame 0; null when either is missing.
    static Timeline* play_on_descendant(Node* root, const std::string& name,
                                        const std::string& layout_file, bool loop);

    // Nested layout files deeper than this are left empty, as is a file that includes itself.
    static constexpr int kMaxNesting = 16;
};

} // namespace plat
