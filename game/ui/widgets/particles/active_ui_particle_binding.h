#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/boolean_binding.h"

namespace engine {
class GameObject;
}

namespace Zarn {

class ParticleToUIGroup;

/// Plays a UI particle effect while a flag of the model holds: the first true value makes the
/// effect from its template, later ones replay it; a false value stops it, or with `OneOff`
/// removes it so that the next true value makes it anew.
class ActiveUIParticleBinding : public BooleanBinding {
public:
    void LoadTemplate();
    void Play();
    void Stop();
    void DestroyGo();

    engine::Ref<engine::GameObject> Template;
    int SiblingIndex = 0;
    bool ResetPos = false;
    engine::Vector2 AnchorPos{0, 0};
    bool ResetScale = false;
    engine::Vector3 Scale{1, 1, 1};
    engine::Ref<engine::GameObject> Go;
    engine::Ref<ParticleToUIGroup> PTUController;
    bool DestroyOnDisable = false;
    bool OneOff = false;

protected:
    void ApplyNewValue(bool value) override;
    void OnDisabled() override;
};

} // namespace Zarn
