// The game environment's champions cup notifier lives with the cup, so that the environment does
// not reach up into it.
#include "game/core/time/game_env.h"
#include "game/league/battle/champions_league_notifier.h"

namespace Zarn {

void GameEnv::MakeLeagueNotifier() {
    championsLeagueNotifier = std::make_shared<ChampionsLeagueNotifier>();
}

void GameEnv::FrameLeagueNotifier() {
    championsLeagueNotifier->OnFrame();
}

} // namespace Zarn
