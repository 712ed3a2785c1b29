#include "game/battle/world/color_grading_effect.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "game/battle/effects/quality_controller.h"

#include <algorithm>

namespace Zarn {

namespace {

std::vector<ColorGradingEffect*>& Grades() {
    static std::vector<ColorGradingEffect*> grades;
    return grades;
}

} // namespace

void ColorGradingEffect::SetAllEnabled(bool enabled) {
    for (ColorGradingEffect* grade : Grades())
        grade->SetEnabled(enabled);
}

ColorGradingEffect::~ColorGradingEffect() {
    std::erase(Grades(), this);
}

void ColorGradingEffect::OnObjectCreated() {
    Grades().push_back(this);
    if (!shader)
        shader = engine::Shader::Find("Hidden/ColorGrading");
    if (!QualityController::ColorGradingEnable())
        SetEnabled(false);
}

void ColorGradingEffect::OnEnabled() {
    engine::Camera* camera = TargetCamera();
    if (camera == nullptr || _hook >= 0)
        return;
    _hook = camera->AddRenderImageHook([this](engine::Camera&, const std::shared_ptr<engine::RenderTexture>& source,
                                              const std::shared_ptr<engine::RenderTexture>& destination) {
        static const int gradeId = engine::ShaderValues::PropertyToID("_Grade");
        static const int tintId = engine::ShaderValues::PropertyToID("_Tint");
        // Without a material on this device the picture goes through as it is.
        engine::Material* material = Material();
        if (material == nullptr) {
            engine::Graphics::Blit(source, destination);
            return;
        }
        material->SetVector(gradeId, {saturation, contrast, lift, 0.0f});
        material->SetColor(tintId, tint);
        engine::Graphics::Blit(source, destination, material);
    });
}

void ColorGradingEffect::OnDisabled() {
    if (_hook < 0)
        return;
    if (engine::Camera* camera = TargetCamera())
        camera->RemoveHook(_hook);
    _hook = -1;
}

} // namespace Zarn
