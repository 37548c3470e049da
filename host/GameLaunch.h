#pragma once

namespace host {

// The host's launch of the game: the start hook's application object launched, its first
// scene run at once (so that a script sees it before its first frame), then the draws seeded
// again. The home page's start-up seeds the game's draws from the clock; seeding them (and the
// platform's own draw) again here makes a run repeat from its first line.
class GameLaunch {
public:
    static void of_launch(unsigned seed);
};

} // namespace host
