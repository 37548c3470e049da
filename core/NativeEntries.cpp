/*
 * Both handlers capture nothing and reach the player profile only when called, so none is needed
 * at installation.
 */
#include "core/NativeEntries.h"

#include "core/BrimoManager.h"
#include "platform/java/JavaNatives.h"
#include "progress/PlayerProfile.h"

void NativeEntries::of_install() {
    plat::JavaNatives::set_handlers(
        [](const std::string& message) { g->player_profile->of_buy_succ(message); },
        [] { g->player_profile->of_buy_fail(); });
}
