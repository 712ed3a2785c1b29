// The game environment's notifiers live with their features, so that the environment does not
// reach up into them.
#include "game/core/time/game_env.h"
#include "game/world/territory/battle/tb_notifier.h"

namespace Zarn {

void GameEnv::MakeNotifiers() {
    tbNotifier = std::make_shared<TBNotifier>();
}

void GameEnv::FrameNotifiers() {
    tbNotifier->OnFrame();
}

} // namespace Zarn
