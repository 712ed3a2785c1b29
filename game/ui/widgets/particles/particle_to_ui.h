#pragma once

#include "engine/particles/particle.h"
#include "engine/scene/ref.h"
#include "engine/text/text_layout.h"
#include "engine/ui/maskable_graphic.h"
#include "game/ui/widgets/particles/ui_particle_mesh.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
class Texture;
} // namespace engine

namespace Zarn {

/// Redraws the particle system on its object inside a UI canvas: the system's renderer is
/// switched off and each frame one textured, coloured, turned quad per live particle goes into
/// this graphic's mesh, sheet animation included. At most `MaxParticleCount` particles.
class ParticleToUI : public engine::MaskableGraphic {
public:
    static inline int MaxParticleCount = 30;

    ParticleToUI() = default;
    ParticleToUI(const ParticleToUI& other);

    void Init();
    void Play();
    void Stop();
    void StopSmoothly(bool withChildren);
    bool IsWorking() const { return isWorking; }

    bool GetIgnoreRectContain() const { return m_IgnoreRectContain; }
    void SetIgnoreRectContain(bool value) { m_IgnoreRectContain = value; }

    std::shared_ptr<engine::Texture> MainTexture() const override { return m_CurrentTexture; }

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    engine::Ref<engine::ParticleSystem> m_pSystem;
    bool isWorking = false;
    std::array<engine::UIVertex, 4> m_Quad{};
    UIParticleMesh::UV m_ImageUV{0, 0, 0, 0};
    int m_TextureSheetAnimationFrames = 0;
    engine::Vector2 m_TextureSheetAnimationFrameSize{0, 0};
    std::vector<engine::Particle> m_Particles;
    std::shared_ptr<engine::Texture> m_CurrentTexture;
    bool m_IgnoreRectContain = false;
};

} // namespace Zarn
