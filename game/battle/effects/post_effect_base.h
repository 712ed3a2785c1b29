#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
} // namespace engine

namespace Zarn {

/// The base of a full-screen effect on a camera: it finds the camera on its object and makes the
/// effect's material from its shader, each once it can, and while it is enabled it hands the
/// camera's finished picture to `OnRenderImage`. A shader that is missing or does not compile on
/// this device gives no material, and the picture then goes through as it is.
class PostEffectBase : public engine::Component {
public:
    ~PostEffectBase() override;

    /// The camera on the same object; looked for again while there is none.
    engine::Camera* TargetCamera();
    /// The material made from `shader`; made again while none could be.
    engine::Material* Material();
    /// A new material of the shader; null when the shader is missing or unsupported.
    static std::shared_ptr<engine::Material> GenerateMaterial(const std::shared_ptr<engine::Shader>& shader);

    std::shared_ptr<engine::Shader> shader;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Draws `source` into `destination` (null: the screen); by default through the material.
    virtual void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                               const std::shared_ptr<engine::RenderTexture>& destination);

private:
    void Unhook();

    engine::Ref<engine::Camera> _targetCamera;
    std::shared_ptr<engine::Material> _material;
    int _hook = -1;
};

} // namespace Zarn
