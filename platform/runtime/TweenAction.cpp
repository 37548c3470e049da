/*
 * Moves one node property from the value it has when the action starts. Starting reads that value
 * into from_ and fixes the full change in delta_; each update then writes from_ + delta_ *
 * progress, so start_with_target has to run before update.
 */
#include "platform/runtime/TweenAction.h"

#include "platform/runtime/Node.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

float shorter_turn(float from, float to) {
    // fmod leaves the difference within one turn either way, so a single correction is enough: 350
    // to 10 gives -340, then 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return turn;
}

} // namespace

bool TweenAction::init(float duration, Property property, Mode mode, Vec2 value) {
    property_ = property;
    mode_ = mode;
    value_ = value;
    return IntervalAction::init(duration);
}

void TweenAction::start_with_target(Node* target) {
    IntervalAction::start_with_target(target);
    from_ = read(target);
    if (mode_ == Mode::by) {
        // A scale factor is turned into an offset per axis: 2 by 1.5 gives 2 * 0.5 = 1, ending at
        // 3.
        delta_ = property_ == Property::scale
                     ? Vec2{from_.x * (value_.x - 1), from_.y * (value_.y - 1)}
                     : value_;
        return;
    }
    delta_ = value_ - from_;
    if (property_ == Property::rotation) delta_.x = shorter_turn(from_.x, value_.x);
}

void TweenAction::update(float progress) {
    if (target()) write(target(), from_ + delta_ * progress);
}

Vec2 TweenAction::read(const Node* node) const {
    switch (property_) {
    case Property::position:
        return node->position();
    case Property::scale:
        return {node->scale_x(), node->scale_y()};
    case Property::rotation:
        return {node->rotation(), 0};
    case Property::opacity:
        return {static_cast<float>(node->opacity()), 0};
    }
    return {};
}

void TweenAction::write(Node* node, Vec2 value) const {
    switch (property_) {
    case Property::position:
        node->set_position(value);
        break;
    case Property::scale:
        node->set_scale(value.x, value.y);
        break;
    case Property::rotation:
        node->set_rotation(value.x);
        break;
    case Property::opacity:
        // A "by" amount can leave the byte's range: 200 + 100 is held at 255, where the bare cast
        // would wrap to 44.
        node->set_opacity(static_cast<std::uint8_t>(std::clamp(std::lround(value.x), 0L, 255L)));
        break;
    }
}

} // namespace plat
