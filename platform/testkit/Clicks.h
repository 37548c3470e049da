#pragma once

#include <gtest/gtest.h>

#include <string>

namespace plat {
class MenuItem;
class Widget;
} // namespace plat

namespace plat::testkit {

class Harness;

// Taps a widget the way a finger would, at the centre of its world rectangle, and checks that
// it took the click. The reason is empty on success; otherwise it says why the click failed:
// no such widget (null or already destroyed), not shown, disabled, touch disabled, or something
// in front took the tap (the widget is covered).
std::string click_failure(Harness& harness, Widget* widget);
// The same for an item of a menu (which also fails when its menu is disabled).
std::string click_failure(Harness& harness, MenuItem* item);
// The first widget or menu item of that name in the running scene.
std::string click_failure(Harness& harness, const std::string& name);

template <class Target>::testing::AssertionResult click(Harness& harness, const Target& target) {
    std::string why = click_failure(harness, target);
    if (why.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why;
}

} // namespace plat::testkit
