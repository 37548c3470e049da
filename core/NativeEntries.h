#pragma once

// The game's side of the activity's two native methods. `buyItemOk(message)` goes to the
// player profile's message dispatcher and `buyItemFail()` fails the current purchase, both on
// the engine thread at the start of the step after the Java side called them, and always to
// the profile of the game manager current at that moment.
//
// What the Java side must do (java/README.md): acknowledge or consume each store purchase
// with the store before it reports it through `buyItemOk`, and report each purchase once. The
// message carries no order id, so the game cannot tell a second report of a purchase from a
// new purchase of the same product, and grants both.
class NativeEntries {
public:
    // Installs the two handlers; the manager's start-up calls it.
    static void of_install();
};
