/*
 * Feeds the grading values to the post effect's material before handing the picture to the base
 * class. Instances register themselves on creation and unregister on destruction, which lets one
 * static call switch them all.
 */
#include "game/battle/world/color_grading_effect.h"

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
    // A shader assigned beforehand is kept; the lookup only fills an empty one.
    if (!shader)
        shader = engine::Shader::Find("Hidden/ColorGrading");
    // The quality setting can only turn the effect off here; it does not enable one that was
    // already disabled.
    if (!QualityController::ColorGradingEnable())
        SetEnabled(false);
}

void ColorGradingEffect::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                       const std::shared_ptr<engine::RenderTexture>& destination) {
    static const int gradeId = engine::ShaderValues::PropertyToID("_Grade");
    static const int tintId = engine::ShaderValues::PropertyToID("_Tint");
    if (engine::Material* material = Material()) {
        // The values are sent with every picture, so changes to the public fields reach the
        // material at the next render.
        material->SetVector(gradeId, {saturation, contrast, lift, 0.0f});
        material->SetColor(tintId, tint);
    }
    PostEffectBase::OnRenderImage(source, destination);
}

} // namespace Zarn
