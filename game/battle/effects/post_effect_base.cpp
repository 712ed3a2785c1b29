#include "game/battle/effects/post_effect_base.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Zarn {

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

} // namespace Zarn
