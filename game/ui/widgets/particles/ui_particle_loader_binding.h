#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/text_binding.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

/// Shows the particle effect whose template a string property names: a new name replaces the
/// effect, the same name keeps it, an empty one removes it.
class UIParticleLoaderBinding : public TextBinding {
public:
    int SiblingIndex = 0;
    bool ResetPos = false;
    engine::Vector3 Pos{0, 0, 0};
    bool ResetScale = false;
    engine::Vector3 Scale{1, 1, 1};
    bool AutoDestroyWhenDisabled = false;
    engine::Ref<engine::GameObject> Go;

protected:
    void ApplyNewValue(std::string text) override;
    void OnDisabled() override;

private:
    void DestroyGo();
};

} // namespace Zarn
