/*
 * Copies the sun, ambient and fog settings into the shader globals and the FOG_ON keyword, where
 * later calls to Shader::Use find them. A main light, when there is one, first overwrites the
 * stored sun fields on each call.
 */
#include "engine/render/render_settings.h"

#include "engine/math/vector.h"
#include "engine/render/light.h"
#include "engine/render/shader.h"
#include "engine/scene/transform.h"

namespace engine {

void RenderSettings::Apply() {
    // A scene's main light, where it has one, is the sun.
    if (const Light* sun = Light::Main()) {
        sunDirection = sun->GetTransform().Forward();
        // Intensity is folded into the colour: a red of 0.5 at intensity 2 is sent as 1.0.
        const float i = sun->intensity;
        sunColor = {sun->color.r * i, sun->color.g * i, sun->color.b * i, 1.0f};
    }
    const Vector3 d = sunDirection.Normalized();
    Shader::SetGlobalVector("_SunDirection", {d.x, d.y, d.z, 0});
    Shader::SetGlobalColor("_SunColor", sunColor);
    Shader::SetGlobalColor("_AmbientSky", ambientSky);
    Shader::SetGlobalColor("_FogColor", fogColor);
    Shader::SetGlobalFloat("_FogStart", fogStart);
    Shader::SetGlobalFloat("_FogEnd", fogEnd);
    if (fog)
        Shader::EnableKeyword("FOG_ON");
    else
        Shader::DisableKeyword("FOG_ON");
}

} // namespace engine
