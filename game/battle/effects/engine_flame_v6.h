#pragma once

#include "engine/math/random.h"
#include "engine/particles/particle_curve.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/i_engine_flame.h"

namespace Zarn {

/// A mesh flame: an outer, an inner and an outline cone behind the nozzle and a ring of
/// particles round it. Its length follows the throttle (long on a boost, short when braking)
/// and eases there; the ring's particles live longer or shorter with it, and each mesh flickers
/// a little along its length every frame. Its colours are its meshes' own, so `ResetColor`
/// leaves it as it is.
class EngineFlameV6 : public IEngineFlame {
public:
    static constexpr float fix_NormalScaleZ = 1.0f;
    static constexpr float fix_MinScaleZ = 0.5f;
    static constexpr float fix_MaxScaleZ = 2.2f;
    static constexpr float fix_NormalCircleMoveTime = 0.4f;
    static constexpr float fix_MinCircleMoveTime = 0.1f;
    static constexpr float fix_MaxCircleMoveTime = 0.6f;

    void ResetColor(engine::Color, engine::Vector2) override {}
    void SetEmitterLocalVelocity(SpeedStatus newStatus) override;
    void SetPlaneOwner(bool) override {}

    /// Aims the length and the ring at a state; a repeated state changes nothing.
    virtual void ChangeSpeedStatus(SpeedStatus newStatus);
    /// One frame: the length, the ring, then new flicker for the next frame.
    virtual void UpdateEffect();
    /// Reads the ring's start lifetime, which the frames then drive.
    virtual void InitData();

    engine::Ref<engine::Transform> meshOut;
    engine::Ref<engine::Transform> meshIn;
    engine::Ref<engine::Transform> meshOutline;
    engine::Ref<engine::ParticleSystem> circleMove;
    SpeedStatus curSpeedStatus = SpeedStatus::Normal;
    float scaleZVelocity = 0.0f;
    float scaleZVelocityTime = 1.0f;
    float targetScaleZ = 1.0f;
    engine::ParticleCurve circleMoveStartLifeTimeCurve;
    float circleMoveVelocity = 0.0f;
    float circleMoveTarget = 0.0f;
    float circleMoveSmoothTime = 0.2f;
    float majorScaleZ = 1.0f;
    float meshInRndZ = 1.0f;
    float meshOutRndZ = 1.0f;
    float meshOutlineRndZ = 1.0f;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    void ResetToNormalState();
    void UpdateScaleZ();
    void SetScaleZ();
    void UpdateCircleMove();
    void UpdateOutline();
    void OnUpSpeed() { ChangeSpeedStatus(SpeedStatus::SpeedUp); }
    void OnDownSpeed() { ChangeSpeedStatus(SpeedStatus::SpeedDown); }
    void OnAdjustSpeed() { ChangeSpeedStatus(SpeedStatus::Normal); }

    // Its own stream: a cosmetic flicker must not move the battle's shared random sequence.
    engine::Random _flicker{0x6F1A3Eu};
};

} // namespace Zarn
