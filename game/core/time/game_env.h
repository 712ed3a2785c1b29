#pragma once

#include "engine/base/event.h"
#include "game/core/base/component_singleton.h"

#include <memory>

namespace Zarn {

class TBNotifier;
class ChampionsLeagueNotifier;

/// The game's slow heartbeat and per-frame hook, for the whole run. Once per second of game time
/// it makes its repeating call (in the hangar, the campaign map refreshes its data from there);
/// every frame it raises `updateEvt` and lets the territory and league notifiers look for due
/// notices; when the application goes to the background it saves the player's local settings.
/// All of it runs on game time, so it stands still while the game is paused.
///
///     GameEnv::Inst()->updateEvt += {this, &Radar::Sweep};
class GameEnv : public ComponentSingleton<GameEnv> {
public:
    static constexpr double REPEAT_INTERVAL = 1.0;

    /// Raised every frame, listeners in subscription order.
    engine::Event<> updateEvt;

    /// Whether the hangar scene is loaded.
    static bool IsInGarage();
    void RepeatingCall();

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    double nextRepeatTime = 0.0; // the game time after which the next repeating call runs
    /// The territory-battle notifier, whose frame runs after `updateEvt`.
    std::shared_ptr<TBNotifier> tbNotifier;
    /// Made and driven where the notifiers live (game/world/territory/battle/game_env_notifiers.cpp).
    void MakeNotifiers();
    void FrameNotifiers();
    /// The champions cup's notifier, whose frame runs after the territory's; made and driven with
    /// it (game/league/battle/game_env_league_notifier.cpp).
    std::shared_ptr<ChampionsLeagueNotifier> championsLeagueNotifier;
    void MakeLeagueNotifier();
    void FrameLeagueNotifier();
};

} // namespace Zarn
