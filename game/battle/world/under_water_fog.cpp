#include "game/battle/world/under_water_fog.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"

namespace Zarn {

void UnderWaterFog::OnEnabled() {
    auto* camera = GetGameObject().GetComponent<engine::Camera>();
    if (camera == nullptr || _hook >= 0)
        return;
    if (!_material)
        _material = std::make_shared<engine::Material>(engine::Shader::Find("Hidden/UnderWaterFog"));
    _hook = camera->AddRenderImageHook([this](engine::Camera&, const std::shared_ptr<engine::RenderTexture>& source,
                                              const std::shared_ptr<engine::RenderTexture>& destination) {
        static const int colourId = engine::ShaderValues::PropertyToID("_FogColor");
        _material->SetColor(colourId, fogColor);
        engine::Graphics::Blit(source, destination, _material.get());
    });
}

void UnderWaterFog::OnDisabled() {
    if (_hook < 0)
        return;
    if (auto* camera = GetGameObject().GetComponent<engine::Camera>())
        camera->RemoveHook(_hook);
    _hook = -1;
}

} // namespace Zarn
