/*
 * Small independent components that sit on effect objects and handle one duty each: restarting
 * particles, supplying a material, driving a sprite animation, limiting a lifetime or copying a
 * rotation. Most find their partner on their own object and do nothing when it is missing. The
 * only state they share is the vapour texture, which trail materials hold in common.
 */
#include "game/battle/effects/effect_companions.h"

#include "engine/animation/sprite_sheet_animation.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Zarn {

namespace {

constexpr int kVapourLength = 32;
constexpr int kVapourWidth = 32;
// The share of a strip's length, from its head, that keeps its full strength.
constexpr float kVapourSolidShare = 0.45f;

// A strip's texture runs along its length in u (head 0, tail 1) and across it in v. The wisp is
// densest along its middle line and thins out to nothing at its edges and at its tail, where a
// trail reaches back past the chase camera. Made once and shared while any trail uses it.
std::shared_ptr<engine::Texture2D> Vapour() {
    // The weak pointer does not keep the texture alive: it goes when the last material using it
    // goes, and the next call builds it again.
    static std::weak_ptr<engine::Texture2D> shared;
    if (auto texture = shared.lock())
        return texture;
    auto texture = std::make_shared<engine::Texture2D>(kVapourLength, kVapourWidth);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kVapourLength * kVapourWidth * 4));
    for (int y = 0; y < kVapourWidth; ++y) {
        // Distance of the pixel's centre from the middle line, from 0 there to 1 at an edge. Row 0
        // gives 0.969 and an edge strength of about 0.001; row 15 gives 0.031 and about 0.94.
        const float across = std::fabs(2.0f * (static_cast<float>(y) + 0.5f) / kVapourWidth - 1.0f);
        const float edge = (1.0f - across) * (1.0f - across);
        for (int x = 0; x < kVapourLength; ++x) {
            const float along = (static_cast<float>(x) + 0.5f) / kVapourLength;
            // Stays at 1 up to the solid share, then falls in a straight line to the tail: at
            // 0.725 of the length it is 0.275 / 0.55 = 0.5. The clamp cuts the values above 1
            // nearer the head.
            const float tail = std::clamp((1.0f - along) / (1.0f - kVapourSolidShare), 0.0f, 1.0f);
            const std::size_t at = static_cast<std::size_t>((y * kVapourLength + x) * 4);
            pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
            pixels[at + 3] = static_cast<std::uint8_t>(255.0f * edge * tail);
        }
    }
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetPixels(pixels);
    texture->Apply();
    shared = texture;
    return texture;
}

} // namespace

void ParticleReplayControl::OnFirstFrame() {
    if (auto* system = GetComponent<engine::ParticleSystem>()) {
        // Clearing first removes particles left from an earlier use, which would otherwise mix
        // with the new burst.
        system->Clear();
        system->Play();
    }
}

void ParticleReplayControl::OnEnabled() {
    OnFirstFrame();
}

void UnlitLook::OnObjectCreated() {
    auto* renderer = GetComponent<engine::Renderer>();
    // A material that is already assigned wins, so additive and vapour matter only for a bare
    // renderer.
    if (renderer == nullptr || renderer->SharedMaterial())
        return;
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    material->MakeTransparent(additive ? engine::BlendMode::Additive : engine::BlendMode::AlphaBlend);
    // Drawn from both sides, so a flat strip does not vanish when seen from behind.
    material->cull = engine::CullMode::Off;
    if (vapour)
        material->SetMainTexture(Vapour());
    renderer->SetSharedMaterial(std::move(material));
}

void SpriteAnimationControl::OnObjectCreated() {
    mAnimator = GetComponent<engine::SpriteSheetAnimation>();
}

void SpriteAnimationControl::PlayAnim(bool play) {
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    if (!mAnimator) {
        engine::Log::Error(GetHirarchyPath(&GetTransform()) + " 数据错误,请检查");
        return;
    }
    if (play)
        mAnimator->Play();
    else
        mAnimator->Stop();
}

std::string SpriteAnimationControl::GetHirarchyPath(const engine::Transform* trans) {
    std::string path;
    // Walks from the object up to the root and puts each name in front: "Fire", then "Body/Fire",
    // then "Plane/Body/Fire".
    for (const engine::Transform* at = trans; at != nullptr; at = at->GetParent())
        path = path.empty() ? at->GetName() : at->GetName() + "/" + path;
    return path;
}

void TimedDestroy::OnEnabled() {
    // The delay is handed over at the moment of enabling, so changing seconds afterwards does not
    // alter it.
    engine::Object::Destroy(&GetGameObject(), seconds);
}

void BillboardRedHead::OnLateFrame() {
    if (!CameraManager::Exist())
        return;
    // Copies the camera's rotation rather than aiming at its position, so sprites stay parallel to
    // the screen even near its border.
    if (engine::Camera* camera = CameraManager::Inst()->CurrentCamera())
        GetTransform().SetRotation(camera->GetTransform().GetRotation());
}

void SyncRatation::OnFrame() {
    if (master && client)
        client->SetRotation(master->GetRotation());
}

} // namespace Zarn
