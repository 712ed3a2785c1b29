#include "game/core/time/game_env.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/time/time_watcher.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/carousel/han.h"
#include "game/world/map/map_building_profile.h"

namespace Zarn {

void GameEnv::Construct() {
    engine::Object::DontDestroyOnLoad(this);
}

void GameEnv::Release() {}

bool GameEnv::IsInGarage() {
    return Han::Exist();
}

void GameEnv::RepeatingCall() {
    if (!IsInGarage())
        return;
    ProfileMgr::Get<MapBuildingProfile>()->TryRequestRefresh();
}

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
}

void GameEnv::OnPause(bool paused) {
    if (!paused)
        return;
    ProfileMgr::LocalUserProfile()->Save();
}

} // namespace Zarn
