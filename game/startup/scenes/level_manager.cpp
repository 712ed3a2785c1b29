#include "game/startup/scenes/level_manager.h"

#include "engine/scene/scene.h"
#include "game/core/time/time_ex.h"

namespace Zarn {

void LevelManager::LoadToLevel1() {
    TimeEx::ResumeTime();
    IsStartFromBegin = true;
    engine::SceneManager::LoadSceneAsync(kLoginScene, engine::LoadSceneMode::Single);
}

bool LevelManager::IsLoadingLevelUnloadedCompleted() {
    for (const char* name : {kLoginScene, kTransitionScene}) {
        if (engine::SceneManager::GetSceneByName(name).IsValid())
            return false;
    }
    return true;
}

void LevelManager::BackToLevel2() {
    TimeEx::ResumeTime();
    // PENDING(battle/field): Level3.NextLevel = "Level2_3D" before the transition scene starts
    engine::SceneManager::LoadScene(kTransitionScene, engine::LoadSceneMode::Single);
}

void LevelManager::SwitchLanguage() {
    TimeEx::ResumeTime();
    // PENDING(battle/field): Level3.NextLevel = "Level2_3D" before the transition scene starts
    engine::SceneManager::LoadScene(kTransitionScene, engine::LoadSceneMode::Single);
}

} // namespace Zarn
