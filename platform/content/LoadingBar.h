/*
 * Holds the state of a progress bar: a clamped percentage, a fill direction and a picture. The
 * setters store values and do no drawing.
 */
#pragma once

#include "platform/content/Widget.h"

namespace plat {

// A progress bar filled to a percentage, kept between 0 and 100.
class LoadingBar : public Widget {
public:
    enum class Direction { left_to_right, right_to_left };

    static LoadingBar* create(float percent = 0) { return plat::create<LoadingBar>(percent); }
    using Widget::init;
    bool init(float percent) {
        // The percentage is stored before the base set-up runs, whose result decides whether
        // creation succeeds.
        set_percent(percent);
        return Widget::init();
    }
    const char* type_name() const override { return "LoadingBar"; }

    // Not-a-number reads as 0.
    void set_percent(float percent) {
        // Both comparisons are false for not-a-number, so it reaches the final 0, as -5 does; 130
        // gives 100.
        percent_ = percent > 100 ? 100 : (percent >= 0 ? percent : 0);
    }
    float percent() const { return percent_; }
    void set_direction(Direction d) { direction_ = d; }
    Direction direction() const { return direction_; }
    bool load_texture(const std::string& picture, WidgetPicture::Source source) {
        return picture_.load(picture, source);
    }
    const WidgetPicture& picture() const { return picture_; }

private:
    float percent_ = 0;
    Direction direction_ = Direction::left_to_right;
    WidgetPicture picture_;
};

} // namespace plat
