#pragma once

namespace host {

// The host's launch of the game: the start hook's application object launched, its first
// scene run at once (so that a script sees it before its first frame), then the run's seeds
// set again. The home page's start-up seeds the game's two streams from the clock; seeding
// them again here, as after `game init`, and the platform's own draw with the rules' seed,
// makes a run repeat from its first line.
class GameLaunch {
public:
    static void of_launch(unsigned rules_seed, unsigned effects_seed);
};

} // namespace host
