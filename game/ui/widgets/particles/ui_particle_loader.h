#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

/// Puts one particle effect under its UI element: a clone of `Template`, or else the template
/// named `TemplatePath` from the particle templates; by default as soon as it is created.
class UIParticleLoader : public engine::Component {
public:
    /// The instance, loading it when there is none yet; null without template or path.
    engine::GameObject* LoadTemplate();
    void DestroyTemplate();

    engine::Ref<engine::GameObject> Template;
    std::string TemplatePath;
    int SiblingIndex = 0;
    bool ResetScale = false;
    engine::Vector3 Scale{1, 1, 1};
    bool ResetPos = false;
    engine::Vector3 Position{0, 0, 0};
    bool LoadOnCreated = true;
    engine::Ref<engine::GameObject> Go;

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
