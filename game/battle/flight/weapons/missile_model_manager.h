#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Zarn {

/// The models a missile object can show, one per weapon ("M1", "M3"...): the missile shows the
/// model named like the weapon it was fired as. Filled from the children whose names begin
/// with "M" when the object is made without them.
class MissileModelManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> MissileModels;
    std::vector<std::string> MissileNames;

    void FillMissingReferences();
    void SetMissileModel(const std::string& missileName);

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
