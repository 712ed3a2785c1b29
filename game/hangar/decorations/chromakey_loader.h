#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class Transform;
}

namespace Zarn {

/// Places one model from the effect bundle under a holder at a local placement: the heat haze
/// behind a hangar plane's engine, for one. The model is made once; a later call only moves it.
class ChromakeyLoader : public engine::Component {
public:
    /// The template in "gameetc.ab"; set in the template, or passed to the call.
    std::string templatePath;
    /// The holder; this component's own transform when not set.
    engine::Ref<engine::Transform> rootTrans;
    engine::Vector3 pos{0.0f, 0.0f, 0.0f};
    /// Euler angles in degrees.
    engine::Vector3 euler{0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> chromakeyTrans;

    void LoadChromakeySceneObject(const std::string& templateName, engine::Vector3 position,
                                  engine::Vector3 eulerAngles, engine::Vector3 localScale);

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
