// Compiled without M3_DEVELOPER_SWITCHES, as the release build compiles the game: nothing of
// the developer switches may be reachable, so no code of such a build can open every level or
// show the test-win button, and the home page counts no taps.
#ifdef M3_DEVELOPER_SWITCHES
#error "the release check must be compiled without developer switches"
#endif

#include "core/BrimoManager.h"
#include "menus/LayerHome.h"

template <class M>
concept HasDeveloperUnlock = requires(M& m) {
    m.of_set_developer_unlock();
};
template <class M>
concept HasUnlockAllDebug = requires(M& m) {
    m.unlock_all_debug;
};
template <class M>
concept HasTestWinButton = requires(M& m) {
    m.test_win_button;
};
template <class H>
concept HasTapCounter = requires(H& h) {
    h.tap_count;
};

static_assert(!HasDeveloperUnlock<BrimoManager>, "the hidden unlock is compiled in");
static_assert(!HasUnlockAllDebug<BrimoManager>, "the unlock-all debug switch is compiled in");
static_assert(!HasTestWinButton<BrimoManager>, "the test-win switch is compiled in");
static_assert(!HasTapCounter<LayerHome>, "the home page's tap counter is compiled in");

int main() {
    return 0;
}
