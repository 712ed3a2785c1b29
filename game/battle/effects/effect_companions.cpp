#include "game/battle/effects/effect_companions.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"

namespace Zarn {

void ParticleReplayControl::OnFirstFrame() {
    if (auto* system = GetComponent<engine::ParticleSystem>()) {
        system->Clear();
        system->Play();
    }
}

void ParticleReplayControl::OnEnabled() {
    OnFirstFrame();
}

void UnlitLook::OnObjectCreated() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer == nullptr || renderer->SharedMaterial())
        return;
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    material->MakeTransparent(additive ? engine::BlendMode::Additive : engine::BlendMode::AlphaBlend);
    material->cull = engine::CullMode::Off;
    renderer->SetSharedMaterial(std::move(material));
}

void TimedDestroy::OnEnabled() {
    engine::Object::Destroy(&GetGameObject(), seconds);
}

void BillboardRedHead::OnLateFrame() {
    if (!CameraManager::Exist())
        return;
    if (engine::Camera* camera = CameraManager::Inst()->CurrentCamera())
        GetTransform().SetRotation(camera->GetTransform().GetRotation());
}

void SyncRatation::OnFrame() {
    if (master && client)
        client->SetRotation(master->GetRotation());
}

} // namespace Zarn
