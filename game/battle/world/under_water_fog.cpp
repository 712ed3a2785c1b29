/*
 * Passes the fog colour to the effect's material and leaves the drawing to the base class.
 */
#include "game/battle/world/under_water_fog.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Zarn {

void UnderWaterFog::OnObjectCreated() {
    if (!shader)
        shader = engine::Shader::Find("Hidden/UnderWaterFog");
}

void UnderWaterFog::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                  const std::shared_ptr<engine::RenderTexture>& destination) {
    static const int colourId = engine::ShaderValues::PropertyToID("_FogColor");
    // Set again for each image, and before the base call, so a changed alpha shows in the picture
    // drawn now.
    if (engine::Material* material = Material())
        material->SetColor(colourId, fogColor);
    PostEffectBase::OnRenderImage(source, destination);
}

} // namespace Zarn
