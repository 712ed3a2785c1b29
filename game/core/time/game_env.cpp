#include "game/core/time/game_env.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/time/time_watcher.h"

// The repeating call and the pause hook reach the features' data: they are defined with the
// campaign map (game/world/map/game_env_map.cpp) and the local settings
// (game/data/local/game_env_pause.cpp).
namespace Zarn {

void GameEnv::Construct() {
    engine::Object::DontDestroyOnLoad(this);
    MakeNotifiers();
    MakeLeagueNotifier();
}

void GameEnv::Release() {}

void GameEnv::OnFirstFrame() {
    GetGameObject().AddComponent<TimeWatcher>();
    nextRepeatTime = engine::Time::GameTime() + REPEAT_INTERVAL;
}

void GameEnv::OnFrame() {
    const double now = engine::Time::GameTime();
    // Counted from the call itself, so a late frame shifts the rhythm rather than adding calls.
    if (now > nextRepeatTime) {
        nextRepeatTime = now + REPEAT_INTERVAL;
        RepeatingCall();
    }
    updateEvt.Invoke();
    FrameNotifiers();
    FrameLeagueNotifier();
}

} // namespace Zarn
