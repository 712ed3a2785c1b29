/*
 * Shows one of a missile's child models by name and hides the others. The models and their names
 * are parallel lists matched by index, so they must be filled and changed together.
 */
#include "game/battle/flight/weapons/missile_model_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Zarn {

void MissileModelManager::OnObjectCreated() {
    if (MissileModels.empty())
        FillMissingReferences();
}

void MissileModelManager::FillMissingReferences() {
    MissileModels.clear();
    MissileNames.clear();
    engine::Transform& self = GetTransform();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        engine::GameObject& child = self.GetChild(i).GetGameObject();
        if (child.GetName().starts_with('M')) {
            MissileModels.emplace_back(child);
            MissileNames.push_back(child.GetName());
        }
    }
}

void MissileModelManager::SetMissileModel(const std::string& missileName) {
    // Stops at the end of the shorter list. A name that matches no entry leaves all the listed
    // models hidden.
    for (std::size_t i = 0; i < MissileModels.size() && i < MissileNames.size(); ++i) {
        if (engine::GameObject* model = MissileModels[i].Get())
            model->SetActive(MissileNames[i] == missileName);
    }
}

} // namespace Zarn
