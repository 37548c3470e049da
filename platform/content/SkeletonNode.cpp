/*
 * Plays named animations on numbered tracks by spending each frame's time in pieces. A track's
 * time runs up to its next event, the end of a pass or the start of a queued animation, then the
 * event is handled and the remainder goes to what follows. The completion listener runs in the
 * middle of this and may change the tracks, so they are looked up again after it, and a change
 * serial shows whether its track was replaced. The other methods rely on init having stored
 * non-null data.
 */
#include "platform/content/SkeletonNode.h"

#include "platform/runtime/MissRecord.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace plat {
namespace {

// Steps summed in floating point can fall just short of an event; one within this margin counts as
// reached.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kNever = std::numeric_limits<double>::infinity();

} // namespace

bool SkeletonNode::init(std::shared_ptr<const SkeletonData> data, float scale) {
    if (!data) return false;
    data_ = std::move(data);
    scale_ = scale;
    // Each node gets its own copy of the default attachments, since the skeleton data is shared
    // and const.
    for (const auto& slot : data_->of_slots())
        attachments_[slot.name] = slot.attachment;
    register_content_time("skeleton", this);
    return true;
}

SkeletonNode::Entry SkeletonNode::make_entry(const std::string& name, bool loop,
                                             float delay) const {
    Entry e;
    e.name = name;
    e.loop = loop;
    e.delay = delay;
    e.duration = data_->of_duration(name);
    return e;
}

SkeletonNode::Track* SkeletonNode::find_track(int index) {
    // Casting const away is allowed here because this overload runs on a non-const node.
    return const_cast<Track*>(std::as_const(*this).find_track(index));
}

const SkeletonNode::Track* SkeletonNode::find_track(int index) const {
    for (const auto& [number, track] : tracks_) {
        if (number == index) return &track;
        if (number > index) break;
    }
    return nullptr;
}

// The search stops at the first number not below index, which is also where a new track keeps the
// order: with tracks 0 and 2, number 1 goes in before 2. Making a track can invalidate references
// to the others.
SkeletonNode::Track& SkeletonNode::track_of(int index) {
    auto at = std::find_if(tracks_.begin(), tracks_.end(),
                           [index](const auto& entry) { return entry.first >= index; });
    if (at == tracks_.end() || at->first != index) at = tracks_.emplace(at, index, Track{});
    return at->second;
}

void SkeletonNode::clear_track(int track) {
    std::erase_if(tracks_, [track](const auto& entry) { return entry.first == track; });
}

bool SkeletonNode::knows_animation(const std::string& name) const {
    if (has_animation(name)) return true;
    MissRecord::get().note(MissRecord::Kind::animation, name, data_->of_path());
    return false;
}

bool SkeletonNode::set_animation(int track, const std::string& name, bool loop) {
    // Checked before track_of, so an unknown name does not leave an empty track behind.
    if (!knows_animation(name)) return false;
    Track& t = track_of(track);
    t.queue.clear();
    t.current = make_entry(name, loop, 0);
    // The serial is counted for the whole node, so a track that is cleared and made again never
    // matches its old number.
    t.changes = ++change_serial_;
    started_.push_back(name);
    return true;
}

bool SkeletonNode::add_animation(int track, const std::string& name, bool loop, float delay) {
    if (!knows_animation(name)) return false;
    Track& t = track_of(track);
    if (!t.current && t.queue.empty() && delay <= 0) {
        t.current = make_entry(name, loop, delay);
        t.changes = ++change_serial_;
        started_.push_back(name);
        return true;
    }
    // The wait for a delayed first animation counts from this call. Later additions find the queue
    // filled and leave the count running.
    if (!t.current && t.queue.empty()) t.idle = 0;
    t.queue.push_back(make_entry(name, loop, delay));
    return true;
}

// The queue must not be empty. changes stays as it is, so end_pass does not mistake a queued start
// for a replacement.
void SkeletonNode::start_next(Track& track) {
    track.current = track.queue.front();
    track.queue.erase(track.queue.begin());
    started_.push_back(track.current->name);
}

std::string SkeletonNode::current_animation(int track) const {
    const Track* t = find_track(track);
    return t && t->current ? t->current->name : "";
}

bool SkeletonNode::is_looping(int track) const {
    const Track* t = find_track(track);
    return t && t->current && t->current->loop;
}

float SkeletonNode::track_time(int track) const {
    const Track* t = find_track(track);
    return t && t->current ? float(t->current->time) : 0.f;
}

std::size_t SkeletonNode::queued_count(int track) const {
    const Track* t = find_track(track);
    return t ? t->queue.size() : 0;
}

float SkeletonNode::mix(const std::string& from, const std::string& to) const {
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? 0.f : it->second;
}

bool SkeletonNode::set_skin(const std::string& name) {
    if (!data_->has_skin(name)) {
        MissRecord::get().note(MissRecord::Kind::skin, name, data_->of_path());
        return false;
    }
    // Attachments already chosen stay in place, even if the new skin does not list them.
    skin_ = name;
    return true;
}

bool SkeletonNode::set_attachment(const std::string& slot, const std::string& attachment) {
    int index = data_->find_slot(slot);
    if (index < 0) return false;
    bool known = attachment.empty() || attachment == data_->of_slots()[index].attachment ||
                 data_->has_attachment(skin_, slot, attachment);
    if (!known) return false;
    attachments_[slot] = attachment;
    return true;
}

std::string SkeletonNode::attachment(const std::string& slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? "" : it->second;
}

std::optional<Vec2> SkeletonNode::bone_position(const std::string& bone) const {
    const int index = find_bone(bone);
    if (index < 0) {
        MissRecord::get().note(MissRecord::Kind::bone, bone, data_->of_path());
        return std::nullopt;
    }
    return bone_position(index);
}

std::optional<Vec2> SkeletonNode::bone_position(int bone) const {
    const auto& bones = data_->of_bones();
    if (bone < 0 || static_cast<std::size_t>(bone) >= bones.size()) return std::nullopt;
    return Vec2{bones[bone].skeleton_x * scale_, bones[bone].skeleton_y * scale_};
}

void SkeletonNode::advance_content_time(float dt) {
    double scaled = double(dt) * time_scale_;
    // Written as a negation so that NaN stops here too.
    if (!(scaled > 0)) return;
    // Nearly every skeleton plays on one track, whose animation mostly runs on within its
    // pass: nothing to set aside for the frame.
    if (tracks_.size() == 1) {
        if (advance_within_pass(tracks_.front().second, scaled)) return;
        return advance_track(tracks_.front().first, scaled);
    }
    // The tracks as the frame began (an animation's end may add or clear tracks); nearly
    // always a few, kept off the heap.
    std::array<int, 8> few;
    std::vector<int> many;
    int* keys = few.data();
    // Eight tracks still fit the array; a ninth moves the numbers to the vector.
    if (tracks_.size() > few.size()) {
        many.resize(tracks_.size());
        keys = many.data();
    }
    std::size_t count = 0;
    for (const auto& entry : tracks_)
        keys[count++] = entry.first;
    // Numbers are kept instead of pointers because a listener may move the tracks. One cleared
    // meanwhile is skipped, and one under a new number waits for the next frame.
    for (std::size_t i = 0; i < count; ++i)
        advance_track(keys[i], scaled);
}

SkeletonNode::Horizon SkeletonNode::horizon_of(const Track& track) {
    const Entry& c = *track.current;
    // A once animation that has ended its pass holds its pose and has no further end.
    const bool held = !c.loop && c.passes > 0;
    const double until_end = held ? kNever : c.duration - c.pass_time;
    if (track.queue.empty()) return {until_end, kNever};
    const Entry& next = track.queue.front();
    // A delay counts from the start of the current animation, not of its pass. In a 2 second loop
    // at time 2.5, a follower with delay 3 starts in 0.5, ahead of the pass end in 1.5. Without a
    // delay it waits for the pass end, or starts at once on a held animation.
    return {until_end,
            next.delay > 0 ? std::max(0.0, next.delay - c.time) : (held ? 0.0 : until_end)};
}

bool SkeletonNode::advance_within_pass(Track& track, double dt) {
    if (!track.current) return false;
    const auto [until_end, until_next] = horizon_of(track);
    if (!(dt + kTimeEpsilon < until_end && dt + kTimeEpsilon < until_next)) return false;
    track.current->time += dt;
    track.current->pass_time += dt;
    return true;
}

void SkeletonNode::advance_track(int index, double dt) {
    // Each turn ends a pass or starts a queued animation; the bound keeps zero-length loops
    // to a pass per frame.
    for (int turn = 0; turn < 64; ++turn) {
        Track* found = find_track(index);
        if (!found) return;
        Track& track = *found;
        if (!track.current) {
            if (track.queue.empty()) return;
            // With a delay of 1 and 0.4 already idle, 0.6 remains; a step of 0.8 then leaves 0.2
            // for the new animation.
            double wait = std::max(0.0, track.queue.front().delay - track.idle);
            if (dt + kTimeEpsilon < wait) {
                track.idle += dt;
                return;
            }
            dt = std::max(0.0, dt - wait);
            track.idle = 0;
            start_next(track);
            continue;
        }
        if (advance_within_pass(track, dt)) return;
        Entry& c = *track.current;
        const auto [until_end, until_next] = horizon_of(track);
        // On a tie the pass ends first, so the listener hears of it before the follower starts.
        if (until_end <= until_next) {
            double used = std::max(0.0, until_end);
            dt = std::max(0.0, dt - used);
            c.time += used;
            // Worked out before end_pass, because c may no longer exist once the listener has run.
            bool zero_length_loop = c.loop && c.duration <= kTimeEpsilon;
            if (!end_pass(index, track)) return;
            if (zero_length_loop) return;
            continue;
        }
        double used = std::max(0.0, until_next);
        dt = std::max(0.0, dt - used);
        c.time += used;
        c.pass_time += used;
        start_next(track);
    }
}

// Everything needed after the listener is copied first, since it may clear the track that c and
// track refer to.
bool SkeletonNode::end_pass(int index, Track& track) {
    Entry& c = *track.current;
    c.passes += 1;
    c.pass_time = c.loop ? 0.0 : c.duration;
    std::string name = c.name;
    int passes = c.passes;
    // Noted before the call, so a follower the listener itself adds to a loop waits for the next
    // pass end.
    bool next_waits_for_end = !track.queue.empty() && track.queue.front().delay <= 0;
    std::uint64_t changes = track.changes;
    // The copy keeps the callable alive if it installs another listener while running.
    auto listener = listener_;
    if (listener) listener(index, name, passes);
    Track* after = find_track(index);
    // The track was cleared or given a new animation; false ends its frame, so leftover time is
    // not spent on the replacement.
    if (!after || after->changes != changes) return false;
    if (next_waits_for_end && !after->queue.empty()) start_next(*after);
    return true;
}

} // namespace plat
