#pragma once

#include <set>
#include <string>
#include <vector>

namespace plat {

// Every failed look-up by name that the game asked for: a layout file, a descendant node, a
// sprite frame, a skeleton file, an animation, skin or bone, a particle file, a bitmap font or
// a sound file. Normal play goes on without the thing (the failure is silent), so this record
// is how a test or the host finds what the bundled assets lack. Each name is kept once, in the
// order it first missed, with a count. Look-ups made while a `Quiet` lives (a test's or the
// host's probe, a presence check) are not recorded. Engine thread only.
class MissRecord {
public:
    enum class Kind { layout, node, frame, skeleton, animation, skin, bone, particle, font, sound };
    struct Miss {
        Kind kind = Kind::node;
        std::string name;
        std::string owner; // the skeleton file of an animation, skin or bone; else empty
        int count = 1;
    };

    static MissRecord& get();

    void note(Kind kind, const std::string& name, const std::string& owner = "");
    // Whether the asset file exists; notes a miss of that kind when not.
    static bool check_file(Kind kind, const std::string& path);
    const std::vector<Miss>& misses() const { return misses_; }
    // The misses but the nodes whose name is one of `allowed` (the nodes the game only tests
    // for).
    std::vector<Miss> except(const std::set<std::string>& allowed_nodes) const;
    void clear() { misses_.clear(); }

    static const char* kind_name(Kind kind);
    // "node node_top_pos_95", "animation spine/x.skel act_idle", with " x3" past one miss.
    static std::string describe(const Miss& miss);
    // Each of them described, in order.
    static std::vector<std::string> describe_all(const std::vector<Miss>& misses);

    // Look-ups are not recorded while one lives.
    class Quiet {
    public:
        Quiet() { ++get().quiet_; }
        ~Quiet() { --get().quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

private:
    MissRecord() = default;

    std::vector<Miss> misses_;
    int quiet_ = 0;
};

} // namespace plat
