#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/IntervalAction.h"

namespace plat {

// Moves one property of the node in a straight line over time: position, scale (per axis),
// rotation or opacity, to a value or by an amount. A rotation "to" takes the shorter way
// round; a scale "by" multiplies.
class TweenAction : public IntervalAction {
public:
    enum class Property { position, scale, rotation, opacity };
    enum class Mode { to, by };

    // The value's x carries a rotation or an opacity; both parts carry a position or scale.
    bool init(float duration, Property property, Mode mode, Vec2 value);

    void start_with_target(Node* target) override;
    void update(float progress) override;

private:
    Vec2 read(const Node* node) const;
    void write(Node* node, Vec2 value) const;

    Property property_ = Property::position;
    Mode mode_ = Mode::to;
    Vec2 value_;
    Vec2 from_;
    Vec2 delta_;
};

} // namespace plat
