/*
 * Initialisation takes over the particle system: it limits the particle count, picks a texture,
 * disables the system's own renderer and sizes the particle buffer. Each working frame then marks
 * the graphic dirty, and the mesh callback reads the live particles and turns them into quads.
 * Playing and stopping act on the particle system itself, so the mesh follows its state.
 */
#include "game/ui/widgets/particles/particle_to_ui.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>

namespace Zarn {

// Of this class's own fields a copy takes just the flag; the system reference, buffer and texture
// start at their defaults until Init fills them.
ParticleToUI::ParticleToUI(const ParticleToUI& other)
    : engine::MaskableGraphic(other), m_IgnoreRectContain(other.m_IgnoreRectContain) {}

void ParticleToUI::OnObjectCreated() {
    engine::MaskableGraphic::OnObjectCreated();
    Init();
}

void ParticleToUI::Init() {
    SetRaycastTarget(false);
    m_pSystem = GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = m_pSystem.Get();
    if (system == nullptr) {
        isWorking = false;
        return;
    }
    // The cap also sets the buffer size below: a system allowing 100 particles is cut to 30 by
    // default, one allowing 10 stays at 10.
    system->main.maxParticles = std::min(system->main.maxParticles, MaxParticleCount);
    system->main.scalingMode = engine::ScalingMode::Hierarchy;
    if (auto* renderer = GetComponent<engine::ParticleSystemRenderer>()) {
        // The UI draws with its own shader; what it keeps of the particles' material is the texture.
        if (const auto material = renderer->SharedMaterial()) {
            // A material set on this graphic takes precedence, so the particles' texture is used
            // when there is none. It has to be read before the renderer's material is cleared.
            if (!GetMaterial())
                m_CurrentTexture = material->MainTexture();
            renderer->SetSharedMaterial(nullptr);
        }
        renderer->SetEnabled(false);
    }
    if (const auto& own = GetMaterial())
        m_CurrentTexture = own->MainTexture();
    // A white texture lets the quads show the plain particle colours when neither material
    // supplies one.
    if (!m_CurrentTexture)
        m_CurrentTexture = engine::Texture2D::White();
    // Negative limits are raised to 0 before the cast, since -1 as an unsigned size would ask for
    // an enormous buffer.
    m_Particles.assign(static_cast<std::size_t>(std::max(0, system->main.maxParticles)), engine::Particle{});
    m_ImageUV = {0, 0, 1, 1};
    m_TextureSheetAnimationFrames = 0;
    m_TextureSheetAnimationFrameSize = {0, 0};
    if (system->textureSheet.enabled) {
        // At least one tile per axis avoids dividing by zero; a sheet of 4 by 2 gives 8 frames of
        // 0.25 by 0.5.
        const int across = std::max(1, system->textureSheet.tilesX), down = std::max(1, system->textureSheet.tilesY);
        m_TextureSheetAnimationFrames = across * down;
        m_TextureSheetAnimationFrameSize = {1.0f / static_cast<float>(across), 1.0f / static_cast<float>(down)};
    }
    isWorking = true;
}

void ParticleToUI::OnFrame() {
    engine::MaskableGraphic::OnFrame();
    if (!isWorking)
        return;
    // Unless the rectangle test is ignored, a false result skips the dirty marks for this frame.
    if (!m_IgnoreRectContain && !UIParticleMesh::CentreOnCanvas(*this))
        return;
    SetMaterialDirty();
    SetVerticesDirty();
}

void ParticleToUI::Play() {
    if (engine::ParticleSystem* system = m_pSystem.Get()) {
        // Rewinding to zero first makes a replay begin at the start of the effect.
        system->SetTime(0.0f);
        system->Simulate(0.0f, false, false, true);
        system->Play(true);
    }
}

void ParticleToUI::Stop() {
    if (engine::ParticleSystem* system = m_pSystem.Get()) {
        // Live particles vanish at once here, whereas StopSmoothly ends emission and lets them
        // live out their time.
        system->Stop(false, engine::StopBehavior::StopEmittingAndClear);
        SetAllDirty();
    }
}

void ParticleToUI::StopSmoothly(bool withChildren) {
    if (engine::ParticleSystem* system = m_pSystem.Get()) {
        system->Stop(withChildren, engine::StopBehavior::StopEmitting);
        SetAllDirty();
    }
}

void ParticleToUI::OnPopulateMesh(engine::VertexHelper& vh) {
    // Clearing before the checks leaves an empty mesh on an early return, not the quads of the
    // previous build.
    vh.Clear();
    engine::ParticleSystem* system = m_pSystem.Get();
    if (!isWorking || system == nullptr || !GetGameObject().IsActiveInHierarchy())
        return;
    // Just the first `count` entries belong to this frame; later ones may hold old particles.
    const int count = system->GetParticles(m_Particles);
    if (count < 1)
        return;
    const engine::Canvas* canvas = GetCanvas();
    const float scale = canvas != nullptr ? canvas->GetScaleFactor() : 1.0f;
    for (int i = 0; i < count; ++i) {
        const engine::Particle& particle = m_Particles[static_cast<std::size_t>(i)];
        const engine::Vector2 p = UIParticleMesh::Position(*system, particle, GetRectTransform(), scale);
        UIParticleMesh::Fill(m_Quad, p, particle.rotation, particle.size, engine::Color32::FromColor(particle.color),
                             UIParticleMesh::FrameUV(*system, particle, m_ImageUV));
        vh.AddUIVertexQuad(m_Quad);
    }
}

} // namespace Zarn
