#include "game/net/online_time_checker_mgr.h"

#include "engine/scene/scene.h"
#include "game/battle/field/battle_manager.h"
#include "game/startup/scenes/level_manager.h"

// The online-time notices wait for the loading between hangar and battle and for a battle's end.
namespace Zarn {

bool OnlineTimeCheckerMgr::NoticesWait() {
    // The loading between hangar and battle has no page to show a notice on, and a running battle
    // is not interrupted: both wait for the result page. The time runs on meanwhile.
    const engine::Scene transition = engine::SceneManager::GetSceneByName(LevelManager::kTransitionScene);
    if (transition.IsValid() && transition.IsLoaded())
        return true;
    return BattleManager::Exist() && !BattleManager::Inst()->OverPageReady();
}

} // namespace Zarn
