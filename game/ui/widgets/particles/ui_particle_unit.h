#pragma once

#include "engine/particles/particle.h"
#include "engine/scene/ref.h"
#include "engine/text/text_layout.h"
#include "engine/ui/maskable_graphic.h"
#include "game/ui/widgets/particles/ui_particle_mesh.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
class ParticleSystemRenderer;
class Texture;
} // namespace engine

namespace Zarn {

class UIParticleUnitController;

/// Whether a UI particle graphic draws its particles.
enum class ControlState : std::uint8_t { Play = 0, Stop = 1 };

/// Draws the particle system on its object as part of the UI mesh, so that its particles sort,
/// mask and scale like any other UI element: the system's own renderer is switched off, and each
/// rebuild turns every live particle into one quad. Particles take their own colour, or a blend
/// of it with the graphic's colour. A controller above may play and stop it with others.
class UIParticleUnit : public engine::MaskableGraphic {
public:
    UIParticleUnit() = default;
    UIParticleUnit(const UIParticleUnit& other);

    /// Takes the system and its renderer, caps the particle count and reads the sprite sheet;
    /// false without a system or renderer.
    bool Initialize();
    void Play();
    void Stop();
    /// Stops emitting but lets the system keep its particles; the unit draws none from the next
    /// rebuild on.
    void StopSmoothly(bool withChildren);
    bool isPlaying() const;
    ControlState GetState() const { return state; }

    bool GetAutoPlay() const { return m_AutoPlay; }
    void SetAutoPlay(bool value) { m_AutoPlay = value; }
    int GetMaxParticleCount() const { return m_MaxParticleCount; }
    void SetMaxParticleCount(int) {}
    bool GetUseParticleColor() const { return m_UseParticleColor; }
    void SetUseParticleColor(bool value) { m_UseParticleColor = value; }
    float GetBlendRatio() const { return m_BlendRatio; }
    void SetBlendRatio(float value) { m_BlendRatio = value; }
    bool IsControlled() const { return static_cast<bool>(controller); }
    void SetController(UIParticleUnitController* owner);

    /// The graphic's colour overlaid with the particle's, then mixed back towards the graphic's
    /// by the blend ratio.
    engine::Color Blend(engine::Color color1, engine::Color color2) const;
    static float OverlayBlendMode(float basePixel, float blendPixel);

    std::shared_ptr<engine::Texture> MainTexture() const override { return m_CurrentTexture; }

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    engine::Ref<engine::ParticleSystem> m_pSystem;
    engine::Ref<engine::ParticleSystemRenderer> m_pRenderer;
    std::vector<engine::Particle> m_Particles;
    std::array<engine::UIVertex, 4> m_Quad{};
    UIParticleMesh::UV m_ImageUV{0, 0, 0, 0};
    int m_TextureSheetAnimationFrames = 0;
    engine::Vector2 m_TextureSheetAnimationFrameSize{0, 0};
    std::shared_ptr<engine::Texture> m_CurrentTexture;
    bool m_AutoPlay = true;
    int m_MaxParticleCount = 15;
    ControlState state = ControlState::Play;
    bool m_UseParticleColor = true;
    float m_BlendRatio = 1.0f;
    engine::Ref<UIParticleUnitController> controller;
    bool _initialized = false;
};

} // namespace Zarn
