/*
 * Bakes the gradient and both curves into the lookup texture, then publishes it as global shader
 * state together with the fog range and sky tint. The first frame runs the whole update; a later
 * call refills the same texture, so values changed afterwards reach the shaders only through
 * another call. Destruction empties the global slot along with the member.
 */
#include "game/battle/world/global_fog_control.h"

#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Zarn {

engine::AnimationCurve GlobalFogControl::DefaultCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
}

void GlobalFogControl::OnFirstFrame() {
    UpdateForParam();
}

void GlobalFogControl::OnObjectDestroyed() {
    dynamicTexture.reset();
    engine::Shader::SetGlobalTexture("_DynamicTexture", nullptr);
}

void GlobalFogControl::UpdateForParam() {
    if (!dynamicTexture) {
        dynamicTexture = std::make_shared<engine::Texture2D>(kLookupWidth, 2, engine::TextureFormat::RGBA32, false);
        dynamicTexture->SetWrapMode(engine::TextureWrapMode::Clamp);
        dynamicTexture->SetFilterMode(engine::FilterMode::Bilinear);
    }
    for (int i = 0; i < kLookupWidth; ++i) {
        // Dividing by the last index, not the width, stores both ends exactly: texel 0 gets t = 0,
        // texel 51 gets 0.2 and texel 255 gets 1.
        const float t = static_cast<float>(i) / (kLookupWidth - 1);
        engine::Color colour = fogColor.Evaluate(t);
        colour.a = 1.0f;
        dynamicTexture->SetPixel(i, 0, colour);
        dynamicTexture->SetPixel(i, 1, {1.0f, mixCure.Evaluate(t), waterAlphaCure.Evaluate(t), 1.0f});
    }
    dynamicTexture->Apply(false, true);

    engine::RenderSettings::fog = fogEnabled;
    engine::RenderSettings::fogColor = fogColor.Evaluate(1.0f);
    engine::RenderSettings::fogStart = fogStartDistance;
    engine::RenderSettings::fogEnd = fogEndDistance;
    engine::RenderSettings::Apply();
    if (fogEnabled)
        engine::Shader::DisableKeyword("FOG_OFF");
    else
        engine::Shader::EnableKeyword("FOG_OFF");
    engine::Shader::SetGlobalTexture("_DynamicTexture", dynamicTexture);
    engine::Shader::SetGlobalColor("_SkyboxColor", skyboxColor);
}

} // namespace Zarn
