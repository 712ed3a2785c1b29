#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/battle/effects/i_engine_flame.h"

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

namespace Zarn {

/// A particle flame: on a boost its particles shoot out almost at once, faster and spread, and
/// the tint brightens over a second and a half; on braking they slow and dim; back at cruise
/// they ease to rest. Its own material instance carries the tint.
class EngineFlame : public IEngineFlame {
public:
    void ResetColor(engine::Color col, engine::Vector2 minAndMaxAlpha) override;
    void SetEmitterLocalVelocity(SpeedStatus newStatus) override;
    void SetPlaneOwner(bool) override {}

    engine::Vector3 localVelocity() const { return _localVelocity; }
    void SetLocalVelocity(engine::Vector3 velocity);
    engine::Vector3 rndVelocity() const { return _rndVelocity; }
    void SetRndVelocity(engine::Vector3 velocity);

    float normalAlpha = 70.0f;
    float speedUpAlpha = 100.0f;
    float speedDownAlpha = 40.0f;
    float alpha = 70.0f;
    float targetAlpha = 70.0f;
    float alphaChangeVelocity = 0.0f;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Renderer> myRenderer;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Vector3 maxEmitterLocalVelocity{0.0f, 0.0f, -15.0f};
    engine::Vector3 normalEmitterLocalVelocity{0.0f, 0.0f, -10.0f};
    engine::Vector3 minEmitterLocalVelocity{0.0f, 0.0f, -2.0f};
    engine::Vector3 speedUpEmitterRndVelocity{2.0f, 2.0f, 0.0f};
    float curEmitterVelocityTime = 0.02f;
    engine::Vector3 curEmitterChangeVelocity;
    engine::Vector3 targetEmitterLocalVelocity;
    SpeedStatus curSpeedStatus = SpeedStatus::None;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    void ChangeSpeedStatus(SpeedStatus newStatus);
    void SetVelocity();
    void ApplyTint();
    void OnUpSpeed() { ChangeSpeedStatus(SpeedStatus::SpeedUp); }
    void OnDownSpeed() { ChangeSpeedStatus(SpeedStatus::SpeedDown); }
    void OnAdjustSpeed() { ChangeSpeedStatus(SpeedStatus::Normal); }

    engine::Vector3 _localVelocity{0.0f, 0.0f, -60.0f};
    engine::Vector3 _rndVelocity;
    int _tintColorId = 0;
};

} // namespace Zarn
