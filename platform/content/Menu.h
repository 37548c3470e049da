#pragma once

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/TouchHandler.h"

namespace plat {

class MenuItem;

// A node of menu items that takes touches for them: a touch that goes down on an enabled,
// shown item selects it, and coming up on the same item activates it. A disabled menu takes no
// touches; its items keep their own enabled state.
class Menu : public Node {
public:
    static Menu* create() { return plat::create<Menu>(); }
    bool init() override;
    const char* type_name() const override { return "Menu"; }
    // Attaches the touch handler again after a clean-up; subclasses that override it call it.
    void on_enter() override;

    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool is_enabled() const { return enabled_; }

private:
    MenuItem* item_at(Vec2 world) const;
    bool on_began(const Touch& touch);
    void on_moved(const Touch& touch);
    void on_ended(const Touch& touch, bool cancelled);

    RefPtr<TouchHandler> handler_;
    RefPtr<MenuItem> selected_;
    bool enabled_ = true;
};

} // namespace plat
