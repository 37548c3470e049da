#pragma once

#include "platform/content/ContentTime.h"
#include "platform/content/SkeletonData.h"
#include "platform/runtime/Node.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The skeletal-animation stand-in: a node playing the animations of its skeleton data on
// numbered tracks. Nothing is posed or drawn; each track knows its current animation, its
// time and its queue, and a completion listener hears the end of every pass (every loop of a
// looped animation, the one pass of a once animation, which then holds its last pose). Its time
// advances in the stage's skeleton phase, only while the node is in the running scene.
class SkeletonNode : public Node, public ContentTime {
public:
    using CompleteListener =
        std::function<void(int track, const std::string& animation, int passes)>;

    // Null when the data is null or the file is missing or malformed. `scale` scales the
    // skeleton's own coordinates (bone positions).
    static SkeletonNode* create(std::shared_ptr<const SkeletonData> data, float scale = 1) {
        return plat::create<SkeletonNode>(std::move(data), scale);
    }
    static SkeletonNode* create(const std::string& skeleton_file, const std::string& atlas_file,
                                float scale = 1) {
        return create(SkeletonData::load(skeleton_file, atlas_file), scale);
    }
    using Node::init;
    bool init(std::shared_ptr<const SkeletonData> data, float scale);
    const char* type_name() const override { return "SkeletonNode"; }

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    bool has_animation(const std::string& name) const { return data_->has_animation(name); }

    // Replaces the track's animation and empties its queue. An unknown name changes nothing
    // and gives false.
    bool set_animation(int track, const std::string& name, bool loop);
    // Queues an animation after the track's last one: with a delay above 0 it starts that many
    // seconds after the one before it started (after the call, on an empty track), else when
    // that one ends a pass (at once on an empty track). An unknown name is not queued (false).
    bool add_animation(int track, const std::string& name, bool loop, float delay = 0);
    void clear_track(int track);
    void clear_tracks() { tracks_.clear(); }

    // The track's current animation ("" when none), whether it loops, its time in seconds since
    // it started and the number of queued animations.
    std::string current_animation(int track = 0) const;
    bool is_looping(int track = 0) const;
    float track_time(int track = 0) const;
    std::size_t queued_count(int track = 0) const;
    // Every animation that became current, in order (for tests).
    const std::vector<std::string>& started_animations() const { return started_; }

    // Mix times are recorded for the pair (from, to) in that direction.
    void set_mix(const std::string& from, const std::string& to, float seconds) {
        mixes_[{from, to}] = seconds;
    }
    float mix(const std::string& from, const std::string& to) const;

    // An unknown skin changes nothing and gives false.
    bool set_skin(const std::string& name);
    const std::string& skin() const { return skin_; }
    // Shows the attachment in the slot ("" shows none); false for an unknown slot or an
    // attachment that neither the skin, the default skin nor the slot's default has.
    bool set_attachment(const std::string& slot, const std::string& attachment);
    std::string attachment(const std::string& slot) const;

    // The bone's position in the skeleton's own coordinates; none for an unknown bone.
    std::optional<Vec2> bone_position(const std::string& bone) const;
    // The bone's number, for asking its position every frame without a look-up by name; -1
    // for an unknown bone (nothing noted). A number out of range has no position.
    int find_bone(const std::string& bone) const { return data_->find_bone(bone); }
    std::optional<Vec2> bone_position(int bone) const;

    void set_complete_listener(CompleteListener listener) { listener_ = std::move(listener); }
    // A scale that is no finite positive number stops the tracks.
    void set_time_scale(float scale) {
        time_scale_ = scale > 0 && std::isfinite(scale) ? scale : 0;
    }
    float time_scale() const { return time_scale_; }

    void advance_content_time(float dt);

private:
    // The fields each frame reads come first; the name last.
    struct Entry {
        double duration = 0;
        double time = 0;      // since it became current
        double pass_time = 0; // within the current pass
        double delay = 0;
        int passes = 0;
        bool loop = false;
        std::string name;
    };
    struct Track {
        std::optional<Entry> current;
        std::vector<Entry> queue; // a few at most: the first leaves by an erase
        // The node's change serial at the last replacement, so listeners that re-arm the track
        // are seen, also after clearing it.
        std::uint64_t changes = 0;
        double idle = 0; // time spent empty, for a delayed first animation
    };

    // The track of that number; null when it has none (`find_track`), made when it has none
    // (`track_of`). A track's place moves when another is made or cleared.
    Track* find_track(int index);
    const Track* find_track(int index) const;
    Track& track_of(int index);
    // Whether the data has the animation; notes a miss when not.
    bool knows_animation(const std::string& name) const;
    Entry make_entry(const std::string& name, bool loop, float delay) const;
    void start_next(Track& track);
    // Seconds until the current animation's pass ends and until the queued one starts (never
    // when none is queued); the track has a current animation.
    struct Horizon {
        double until_end;
        double until_next;
    };
    static Horizon horizon_of(const Track& track);
    // Moves the current animation on by dt when nothing ends or starts within it; false (and
    // nothing changed) otherwise, and on a track with no current animation.
    static bool advance_within_pass(Track& track, double dt);
    void advance_track(int index, double dt);
    // Ends the current pass; false when the listener changed the track.
    bool end_pass(int index, Track& track);

    std::shared_ptr<const SkeletonData> data_;
    float scale_ = 1;
    float time_scale_ = 1;
    // By rising track number; a skeleton nearly always plays on one or two, so a list kept
    // in order is walked every frame without trips through a tree.
    std::vector<std::pair<int, Track>> tracks_;
    std::uint64_t change_serial_ = 0;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    std::map<std::string, std::string> attachments_;
    std::string skin_;
    std::vector<std::string> started_;
    CompleteListener listener_;
};

} // namespace plat
