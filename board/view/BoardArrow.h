#pragma once

#include "platform/content/Sprite.h"

#include <functional>
#include <initializer_list>
#include <string>

class GameBoard;

// A picture that flies across the board while the fall waits for it: the same-colour arrows
// and the fish. The board's `arrows_in_flight` counts it from `launch` until it arrives, or
// until it leaves the running tree first; either way once. `detach` cuts it from a board that
// goes away before it.
class BoardArrow : public plat::Sprite {
public:
    // A new autoreleased arrow of the named frame; null when the frame is unknown.
    static BoardArrow* create_with_frame_name(const std::string& frame_name);
    const char* type_name() const override { return "BoardArrow"; }

    // Counts the arrow on the board, then runs the flight's steps on it one after the other; at
    // their end `on_arrive` runs, the count falls and the arrow removes itself.
    void launch(GameBoard* owner, std::initializer_list<plat::Action*> flight,
                std::function<void()> on_arrive);
    void detach() { board = nullptr; }
    bool is_in_flight() const { return board != nullptr; }

    void on_exit() override;

private:
    void land();

    GameBoard* board = nullptr;
    std::function<void()> arrive;
};
