/*
 * Swaps the shadow texture when the plane on show changes and keeps the quad turned with that
 * plane. UpdateShadow only records the wanted texture name and the transform to follow, then runs
 * the per-frame step at once. That step loads a texture when the wanted name differs from the
 * applied one, and sets position and yaw on each call.
 */
#include "game/battle/effects/shadow_manager.h"

#include "engine/base/log.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "game/data/assets/loader.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"

namespace Zarn {

namespace {

// Black where the texture is dark, and a little see-through even at its darkest.
constexpr engine::Color kShadowColour{1.0f, 1.0f, 1.0f, 200.0f / 255.0f};

} // namespace

// The material is built once, so a Shader assigned after the first call has no effect on it.
const std::shared_ptr<engine::Material>& ShadowManager::ShadowMat() {
    if (!_shadowMat) {
        _shadowMat = std::make_shared<engine::Material>(Shader ? Shader : engine::Shader::Find("Unlit"));
        _shadowMat->MakeTransparent();
        _shadowMat->cull = engine::CullMode::Off;
        _shadowMat->name = "PlaneShadow";
    }
    return _shadowMat;
}

void ShadowManager::OnObjectCreated() {
    _shadowTextures.reserve(kTextureCapacity);
    ShadowMat()->SetMainColor(kShadowColour);
    // The renderer shares this material, so OnFrame changes the picture by setting the texture on
    // it alone.
    if (auto* renderer = GetComponent<engine::Renderer>())
        renderer->SetSharedMaterial(ShadowMat());
}

void ShadowManager::UpdateShadow(const std::string& planeCode, engine::Transform* currentPlaneTransform) {
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    _planeShadowName = codes->GetPlaneShadowTexture(codes->GetPlaneName(planeCode));
    _currentPlaneTransform = currentPlaneTransform;
    OnFrame();
}

void ShadowManager::OnFrame() {
    if (!_currentPlaneTransform)
        return;
    // A plane without a shadow texture is reported once, not on every frame it stays on show.
    if (_currentTextureName != _planeShadowName) {
        // Recorded before the load, so a failed name counts as applied and is not tried again on
        // the next frame.
        _currentTextureName = _planeShadowName;
        ShadowMat()->SetMainTexture(LoadTexture(_planeShadowName));
    }
    if (!ShadowTrans)
        return;
    ShadowTrans->SetLocalPosition(engine::Vector3::Zero());
    engine::Vector3 euler = ShadowTrans->GetEulerAngles();
    // Only yaw follows the plane; the quad keeps its own x and z angles. A plane at 200 degrees
    // puts the quad at 50.
    euler.y = _currentPlaneTransform->GetEulerAngles().y - kYawOffset;
    ShadowTrans->SetEulerAngles(euler);
}

std::shared_ptr<engine::Texture> ShadowManager::LoadTexture(const std::string& path) {
    if (const auto found = _shadowTextures.find(path); found != _shadowTextures.end())
        return found->second;
    std::shared_ptr<engine::Texture> texture = Loader::ShadowTextureLoader(path);
    if (!texture) {
        engine::Log::Error("Error path:" + path);
        return nullptr;
    }
    // Only successful loads are kept, so a later request for a failed name asks the loader again.
    _shadowTextures.emplace(path, texture);
    return texture;
}

} // namespace Zarn
