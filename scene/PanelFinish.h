#pragma once

// The end-of-level flow that the board's result page hands to the level layer; the layer owns
// it and deletes it at teardown. Nothing creates one yet.
class PanelFinish {
public:
    PanelFinish() = default;
    PanelFinish(const PanelFinish&) = delete;
    PanelFinish& operator=(const PanelFinish&) = delete;
};
