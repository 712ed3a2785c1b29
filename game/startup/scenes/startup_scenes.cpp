#include "game/startup/scenes/startup_scenes.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/audio/garage_env_sound.h"
#include "game/battle/field/battle_scenes.h"
#include "game/battle/input/ext_gestures.h"
#include "game/battle/world/animal_controller.h"
#include "game/core/base/dont_destroy.h"
#include "game/data/assets/loader.h"
#include "game/platform/ads/offer_wall_ad.h"
#include "game/platform/debug/app_debug.h"
#include "game/platform/debug/cli_lua_debug.h"
#include "game/platform/debug/rich_debug.h"
#include "game/platform/debug/zarn_debug_client.h"
#include "game/platform/sdk_init.h"
#include "game/startup/scenes/app_settings.h"
#include "game/startup/scenes/hangar_stage.h"
#include "game/startup/scenes/level0.h"
#include "game/startup/scenes/level1.h"
#include "game/startup/scenes/level2.h"
#include "game/startup/scenes/level_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/views/map_scene.h"

#include <cstdlib>

namespace Zarn {

namespace {

// The page root of a scene that comes after the launch, when the bundles are open.
engine::Transform* MakeUIParent() {
    engine::GameObject* root = Loader::InstantiateUITemplate("UIParent");
    return root != nullptr ? &root->GetTransform() : nullptr;
}

void BuildLaunch(engine::Scene) {
    if (!AppSettings::Exist()) {
        // Made before the launch routine's first frame: the settings correct the build
        // configuration when they are created.
        engine::GameObject& lasting = engine::GameObject::Create("App");
        lasting.AddComponent<DontDestroy>();
        lasting.AddComponent<AppSettings>();
        lasting.AddComponent<LanguageManager>();
        lasting.AddComponent<ExtGestures>();
        lasting.AddComponent<AppDebug>();
        lasting.AddComponent<CLILuaDebug>();
        // A developer who names a debug server gets the remote script client in a development build.
        if (const char* server = std::getenv(ZarnDebugClient::kServerVariable);
            server != nullptr && *server != '\0' && RichDebug::Debug::isDebugBuild())
            lasting.AddComponent<ZarnDebugClient>().ZarnDebugUrl = server;
    }
    engine::GameObject& scene = engine::GameObject::Create(LevelManager::kLaunchScene);
    scene.AddComponent<Level0>();
}

void BuildLogin(engine::Scene) {
    engine::Transform* parent = MakeUIParent();
    // The scene's sky, drawn before every page root.
    if (engine::GameObject* sky = parent != nullptr ? Loader::InstantiateUITemplate("LoginSky", parent) : nullptr)
        sky->GetTransform().SetAsFirstSibling();
    engine::GameObject& scene = engine::GameObject::Create(LevelManager::kLoginScene);
    scene.SetActive(false);
    scene.AddComponent<SDKInit>();
    scene.AddComponent<Level1>().UIParent = parent;
    scene.SetActive(true);
}

void BuildHangar(engine::Scene) {
    engine::Transform* parent = MakeUIParent();
    MapScene::Build(parent);
    HangarStage::Build();
    engine::GameObject::Create("GarageEnvSound").AddComponent<GarageEnvSound>();
    // The hangar's camera looks down on the platform from a few units up: its flocks fly low
    // enough to cross the top of its view.
    engine::GameObject::Create("AnimalController").AddComponent<AnimalController>().BirdHeightRange = {6.0f, 11.0f};
    engine::GameObject& scene = engine::GameObject::Create("Level2");
    scene.SetActive(false);
    scene.AddComponent<Level2>().UIParent = parent;
    scene.AddComponent<AdManager>();
    scene.SetActive(true);
}

} // namespace

void StartupScenes::Register() {
    engine::SceneManager::Register(LevelManager::kLaunchScene, &BuildLaunch);
    engine::SceneManager::Register(LevelManager::kLoginScene, &BuildLogin);
    engine::SceneManager::Register(LevelManager::kHangarScene, &BuildHangar);
    BattleScenes::Register();
}

void StartupScenes::Launch() {
    Register();
    engine::SceneManager::LoadScene(LevelManager::kLaunchScene, engine::LoadSceneMode::Single);
}

} // namespace Zarn
