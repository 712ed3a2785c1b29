#include "game/platform/social/play_games_kit.h"

namespace Zarn {

void PlayGamesKit::SignIn(bool silent) {
    // No kit on this device: refuse at once, so that no caller waits for an answer.
    if (!silent && OnSignInFailed)
        OnSignInFailed(kUnavailable);
}

void PlayGamesKit::SignOut() {
    _playerId.reset();
}

} // namespace Zarn
