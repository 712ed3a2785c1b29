/*
 * Passes a camera's picture through a material by a hook that is added on enable and removed on
 * disable or destruction. The camera and the material are found on first use and then kept. The
 * hook's number also serves as the state: while it is negative nothing is registered, so a second
 * enable adds no second hook and a second removal does nothing.
 */
#include "game/battle/effects/post_effect_base.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace Zarn {

// The hook's lambda holds a bare pointer to this object, so it must not outlive it.
PostEffectBase::~PostEffectBase() {
    Unhook();
}

engine::Camera* PostEffectBase::TargetCamera() {
    if (!_targetCamera)
        _targetCamera = GetComponent<engine::Camera>();
    return _targetCamera.Get();
}

engine::Material* PostEffectBase::Material() {
    if (!_material)
        _material = GenerateMaterial(shader);
    return _material.get();
}

std::shared_ptr<engine::Material> PostEffectBase::GenerateMaterial(const std::shared_ptr<engine::Shader>& shader) {
    if (!shader || !shader->IsSupported())
        return nullptr;
    auto material = std::make_shared<engine::Material>(shader);
    material->name = shader->Name();
    return material;
}

void PostEffectBase::OnEnabled() {
    engine::Camera* camera = TargetCamera();
    if (camera == nullptr || _hook >= 0)
        return;
    _hook = camera->AddRenderImageHook(
        [this](engine::Camera&, const std::shared_ptr<engine::RenderTexture>& source,
               const std::shared_ptr<engine::RenderTexture>& destination) { OnRenderImage(source, destination); });
}

void PostEffectBase::OnDisabled() {
    Unhook();
}

void PostEffectBase::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                   const std::shared_ptr<engine::RenderTexture>& destination) {
    engine::Graphics::Blit(source, destination, Material());
}

void PostEffectBase::Unhook() {
    if (_hook < 0)
        return;
    // Reads the stored reference and not TargetCamera, which could search the object for a camera
    // again. If the camera went first, only the number is reset.
    if (engine::Camera* camera = _targetCamera.Get())
        camera->RemoveHook(_hook);
    _hook = -1;
}

} // namespace Zarn
