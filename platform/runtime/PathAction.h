#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/IntervalAction.h"

namespace plat {

// Moves the node along a path: a series of jumps or a cubic bezier curve, ending at a point
// ("to") or displaced by an amount ("by"). Control points of a "to" bezier are absolute.
class PathAction : public IntervalAction {
public:
    struct Bezier {
        Vec2 control_1;
        Vec2 control_2;
        Vec2 end;
    };

    bool init(float duration, Vec2 end, bool relative, float height, int jumps);
    bool init(float duration, const Bezier& curve, bool relative);

    void start_with_target(Node* target) override;
    void update(float progress) override;

private:
    Vec2 jump_offset(float t) const;
    Vec2 bezier_offset(float t) const;

    bool is_jump_ = true;
    bool relative_ = true;
    float height_ = 0;
    int jumps_ = 1;
    Bezier path_;   // as given
    Bezier offset_; // relative to the start point
    Vec2 start_;
};

} // namespace plat
