/*
 * Every scene change here resumes time first and then loads in Single mode. A logout goes straight
 * to the login scene and raises IsStartFromBegin, while both ways to the hangar name it in
 * Level3::NextLevel and load the transition scene.
 */
#include "game/startup/scenes/level_manager.h"

#include "engine/scene/scene.h"
#include "game/battle/field/level3.h"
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
    // Set before the load, so that the destination is in place when the transition scene starts.
    Level3::NextLevel = Level3::kHangarScene;
    engine::SceneManager::LoadScene(kTransitionScene, engine::LoadSceneMode::Single);
}

void LevelManager::SwitchLanguage() {
    TimeEx::ResumeTime();
    Level3::NextLevel = Level3::kHangarScene;
    engine::SceneManager::LoadScene(kTransitionScene, engine::LoadSceneMode::Single);
}

} // namespace Zarn
