#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace Zarn {

class SpriteAnimationControl;

/// Sits on each pooled battle effect: restarts its particles and its sprite animations when it
/// is played, keeps the animations turned to the battle camera, keeps the effect on the transform
/// it was bound to for its first tenth of a second, and gives the object back to its pool when
/// its life is over. An effect plays at once, also in the frame it was spawned, before any camera
/// has drawn it.
class ExplosionParticlesControl : public engine::Component {
public:
    static constexpr float kBindSeconds = 0.1f;

    float lastTime = 1.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<SpriteAnimationControl>> spriteAnims;
    std::string poolName;
    engine::Ref<engine::Transform> bindTrans;
    float startPlayTime = 0.0f;

    void Play(const std::string& pool, engine::Transform* bind);
    void End();
    /// The battle camera the effect faces, or null.
    static engine::Camera* GetCamera();

protected:
    /// Copies made by the pools take their own particles and animations, not the template's.
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    /// Turns each animation to the camera, keeping its own up direction.
    void FaceCamera();
};

} // namespace Zarn
