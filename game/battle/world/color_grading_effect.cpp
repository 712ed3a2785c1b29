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
    if (!QualityController::ColorGradingEnable())
        SetEnabled(false);
}

void ColorGradingEffect::OnEnabled() {
    auto* camera = GetGameObject().GetComponent<engine::Camera>();
    if (camera == nullptr || _hook >= 0)
        return;
    if (!_material)
        _material = std::make_shared<engine::Material>(engine::Shader::Find("Hidden/ColorGrading"));
    _hook = camera->AddRenderImageHook([this](engine::Camera&, const std::shared_ptr<engine::RenderTexture>& source,
                                              const std::shared_ptr<engine::RenderTexture>& destination) {
        static const int gradeId = engine::ShaderValues::PropertyToID("_Grade");
        static const int tintId = engine::ShaderValues::PropertyToID("_Tint");
        _material->SetVector(gradeId, {saturation, contrast, lift, 0.0f});
        _material->SetColor(tintId, tint);
        engine::Graphics::Blit(source, destination, _material.get());
    });
}

void ColorGradingEffect::OnDisabled() {
    if (_hook < 0)
        return;
    if (auto* camera = GetGameObject().GetComponent<engine::Camera>())
        camera->RemoveHook(_hook);
    _hook = -1;
}

} // namespace Zarn
