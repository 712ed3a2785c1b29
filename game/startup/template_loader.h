#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

/// Puts one UI template under its own object when it comes to life, so a page can hold a
/// shared panel by name instead of a copy of it. The template is referenced directly or named.
class TemplateLoader : public engine::Component {
public:
    engine::Ref<engine::GameObject> Template;
    std::string TemplatePath;
    bool LoadWhenCreated = true;
    int SiblingIndex = 0;
    bool ResetPos = false;
    engine::Vector3 Position;
    bool ResetScale = false;
    engine::Vector3 Scale{1, 1, 1};
    engine::Vector2 SizeDelta;
    bool ResetRotation = false;
    /// Euler angles in degrees.
    engine::Vector3 Rotation;
    engine::Ref<engine::GameObject> Go;

    /// Makes the copy once; a second call does nothing.
    void LoadTemplate();
    /// There is no editor in the game, so a running game keeps its copy.
    void DestroyTemplate();

protected:
    void OnObjectCreated() override;
};

/// A template that an object-loader binding puts in place later, with where and how big.
struct LoadTemplate {
    engine::Ref<engine::GameObject> Template;
    int SiblingIndex = 0;
    engine::Vector3 Position;
    engine::Quaternion Rotation = engine::Quaternion::Identity();
    engine::Vector3 Scale{1, 1, 1};
    engine::Vector2 SizeDelta;
    bool IsLoad = false;
};

} // namespace Zarn
