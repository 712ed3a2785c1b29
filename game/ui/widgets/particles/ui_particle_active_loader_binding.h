#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/boolean_binding.h"

namespace engine {
class GameObject;
}

namespace Zarn {

/// Creates a fixed particle effect under its element while a flag of the model holds, and
/// removes it when the flag clears.
class UIParticleActiveLoaderBinding : public BooleanBinding {
public:
    int SiblingIndex = 0;
    bool ResetPos = false;
    engine::Vector3 Pos{0, 0, 0};
    bool ResetScale = false;
    engine::Vector3 Scale{1, 1, 1};
    bool AutoDestroyWhenDisabled = false;
    engine::Ref<engine::GameObject> Go;
    engine::Ref<engine::GameObject> loadGo;

protected:
    void ApplyNewValue(bool value) override;
    void OnDisabled() override;

private:
    void DestroyGo();
};

} // namespace Zarn
