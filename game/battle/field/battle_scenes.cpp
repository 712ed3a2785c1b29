#include "game/battle/field/battle_scenes.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/base/errors.h"
#include "engine/scene/scene.h"
#include "game/data/assets/ab_manager.h"

#include <string>

namespace Zarn {

void BattleScenes::Register() {
    // The launch registers these beside its own scenes before any bundle is open, so the names
    // are fixed here; each builder reads its template from the scene bundle when it is loaded.
    for (const char* name : {"Level3", "Level4", "HL", "HG", "HM", "XS", "HY", "DXG", "PY"}) {
        if (engine::SceneManager::IsRegistered(name))
            continue;
        engine::SceneManager::Register(name, [scene = std::string(name)](engine::Scene) {
            const auto source = ABManager::LoadAsset<engine::SceneTemplate>(kBundle, scene);
            if (!source)
                throw engine::Error("the scene " + scene + " is not in " + kBundle);
            engine::TemplateInstantiator::Instantiate(*source);
        });
    }
}

} // namespace Zarn
