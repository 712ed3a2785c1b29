/*
 * Mirrors a particle system into UI quads. Initialize binds the system and its renderer and
 * prepares the texture and particle buffer; Play and Stop set `state` along with the system.
 * OnFrame then marks the mesh for rebuilding while particles run, and OnPopulateMesh reads them
 * back and writes a quad for each. Once a controller is set, enabling and disabling no longer
 * start or stop the unit, and the controller does so instead.
 */
#include "game/ui/widgets/particles/ui_particle_unit.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/particles/ui_particle_unit_controller.h"

#include <algorithm>

namespace Zarn {

// Copies the base and the settings only. System, renderer, buffers, controller and `_initialized`
// keep their defaults, so the copy binds to the components of its own object.
UIParticleUnit::UIParticleUnit(const UIParticleUnit& other)
    : engine::MaskableGraphic(other), m_AutoPlay(other.m_AutoPlay), m_MaxParticleCount(other.m_MaxParticleCount),
      m_UseParticleColor(other.m_UseParticleColor), m_BlendRatio(other.m_BlendRatio) {}

void UIParticleUnit::SetController(UIParticleUnitController* owner) {
    controller = owner;
}

bool UIParticleUnit::Initialize() {
    if (!m_pSystem)
        m_pSystem = GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = m_pSystem.Get();
    if (system == nullptr)
        return false;
    if (!m_pRenderer)
        m_pRenderer = GetComponent<engine::ParticleSystemRenderer>();
    engine::ParticleSystemRenderer* renderer = m_pRenderer.Get();
    if (renderer == nullptr)
        return false;
    // Otherwise the particles would be drawn twice, by their renderer and by the UI mesh.
    renderer->SetEnabled(false);
    // The cap only lowers the limit: with 15, a system allowing 1000 gets 15, while one allowing
    // 10 keeps 10.
    if (m_MaxParticleCount < system->main.maxParticles)
        system->main.maxParticles = m_MaxParticleCount;
    // The UI draws with its own shader; the particles keep their material's texture.
    const std::shared_ptr<engine::Material> material = GetMaterial() ? GetMaterial() : renderer->SharedMaterial();
    // A material without a texture falls back to white; with no material at all, the current
    // texture stays as it was.
    if (material) {
        m_CurrentTexture = material->MainTexture();
        if (!m_CurrentTexture)
            m_CurrentTexture = engine::Texture2D::White();
    }
    // In this mode UIParticleMesh::Position does not divide by the canvas scale.
    system->main.scalingMode = engine::ScalingMode::Hierarchy;
    // Sized after the cap above, and only once: a later Initialize keeps the existing buffer.
    if (m_Particles.empty())
        m_Particles.resize(static_cast<std::size_t>(std::max(0, system->main.maxParticles)));
    m_ImageUV = {0, 0, 1, 1};
    m_TextureSheetAnimationFrames = 0;
    m_TextureSheetAnimationFrameSize = {0, 0};
    if (system->textureSheet.enabled) {
        const int across = std::max(1, system->textureSheet.tilesX), down = std::max(1, system->textureSheet.tilesY);
        m_TextureSheetAnimationFrames = across * down;
        m_TextureSheetAnimationFrameSize = {1.0f / static_cast<float>(across), 1.0f / static_cast<float>(down)};
    }
    // Set only when both system and renderer were found; until then OnFrame does nothing and Play
    // tries again.
    _initialized = true;
    return true;
}

void UIParticleUnit::OnObjectCreated() {
    engine::MaskableGraphic::OnObjectCreated();
    Initialize();
}

void UIParticleUnit::OnEnabled() {
    engine::MaskableGraphic::OnEnabled();
    if (IsControlled())
        return;
    // `state` starts as Play, so a unit without auto play has to be stopped explicitly.
    if (m_AutoPlay)
        Play();
    else
        Stop();
}

void UIParticleUnit::OnDisabled() {
    if (!IsControlled())
        Stop();
    engine::MaskableGraphic::OnDisabled();
}

void UIParticleUnit::Play() {
    // A template may add the renderer after the unit, so a unit that found none yet looks again.
    if (!_initialized)
        Initialize();
    state = ControlState::Play;
    if (engine::ParticleSystem* system = m_pSystem.Get()) {
        system->SetTime(0.0f);
        system->Simulate(0.0f, false, false, true);
        system->Play(false);
    }
}

void UIParticleUnit::Stop() {
    state = ControlState::Stop;
    // Child systems are left alone here, whereas StopSmoothly lets the caller decide.
    if (engine::ParticleSystem* system = m_pSystem.Get())
        system->Stop(false, engine::StopBehavior::StopEmittingAndClear);
    // Forces a rebuild, in which OnPopulateMesh sees the stopped state and replaces the old
    // particles with the blank quad.
    SetAllDirty();
}

void UIParticleUnit::StopSmoothly(bool withChildren) {
    state = ControlState::Stop;
    if (engine::ParticleSystem* system = m_pSystem.Get())
        system->Stop(withChildren, engine::StopBehavior::StopEmitting);
    SetAllDirty();
}

bool UIParticleUnit::isPlaying() const {
    const engine::ParticleSystem* system = m_pSystem.Get();
    return system != nullptr && system->IsPlaying();
}

float UIParticleUnit::OverlayBlendMode(float basePixel, float blendPixel) {
    // Dark bases are multiplied and bright ones screened. Base 0.25 with blend 1 gives 0.5, base
    // 0.75 with blend 0 gives 0.5, and a blend of 0.5 leaves the base unchanged.
    if (basePixel < 0.5f)
        return 2.0f * basePixel * blendPixel;
    return 1.0f - 2.0f * (1.0f - basePixel) * (1.0f - blendPixel);
}

engine::Color UIParticleUnit::Blend(engine::Color color1, engine::Color color2) const {
    const engine::Color overlay{OverlayBlendMode(color1.r, color2.r), OverlayBlendMode(color1.g, color2.g),
                                OverlayBlendMode(color1.b, color2.b), OverlayBlendMode(color1.a, color2.a)};
    // Ratio 0 gives the full overlay and ratio 1, the default, gives `color1` alone; values
    // outside that range are clamped.
    return engine::Color::Lerp(overlay, color1, std::clamp(m_BlendRatio, 0.0f, 1.0f));
}

void UIParticleUnit::OnFrame() {
    engine::MaskableGraphic::OnFrame();
    if (state == ControlState::Stop || !_initialized)
        return;
    engine::ParticleSystem* system = m_pSystem.Get();
    // The system can end on its own. The last dirty mark clears its quads, and from then on the
    // state check above returns early.
    if (system == nullptr || system->IsStopped()) {
        state = ControlState::Stop;
        SetVerticesDirty();
        return;
    }
    // While the centre is off the canvas no rebuild is requested from here, which saves work but
    // leaves the last mesh in place.
    if (UIParticleMesh::CentreOnCanvas(*this)) {
        SetMaterialDirty();
        SetVerticesDirty();
    }
}

void UIParticleUnit::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    if (state == ControlState::Stop) {
        // A stopped unit keeps one empty quad, so its mesh is never empty.
        const engine::UIVertex blank{{0, 0, 0}, engine::Color32::FromColor(engine::Color::White()), {0, 0}};
        m_Quad.fill(blank);
        vh.AddUIVertexQuad(m_Quad);
        return;
    }
    engine::ParticleSystem* system = m_pSystem.Get();
    // Unlike the stopped case, this leaves the cleared mesh without any quad.
    if (system == nullptr || !GetGameObject().IsActiveInHierarchy())
        return;
    // Only the first `count` entries belong to this rebuild; the reused buffer may be longer.
    const int count = system->GetParticles(m_Particles);
    if (count < 1)
        return;
    const engine::Canvas* canvas = GetCanvas();
    const float scale = canvas != nullptr ? canvas->GetScaleFactor() : 1.0f;
    for (int i = 0; i < count; ++i) {
        const engine::Particle& particle = m_Particles[static_cast<std::size_t>(i)];
        const engine::Vector2 p = UIParticleMesh::Position(*system, particle, GetRectTransform(), scale);
        // `m_BlendRatio` and the graphic's colour matter only when particle colours are switched
        // off.
        const engine::Color color = m_UseParticleColor ? particle.color : Blend(GetColor(), particle.color);
        UIParticleMesh::Fill(m_Quad, p, particle.rotation, particle.size, engine::Color32::FromColor(color),
                             UIParticleMesh::FrameUV(*system, particle, m_ImageUV));
        vh.AddUIVertexQuad(m_Quad);
    }
}

} // namespace Zarn
