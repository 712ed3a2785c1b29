#include "game/battle/effects/plane_debris.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/pools/pool_manager.h"

#include <cmath>

namespace Zarn {

using engine::Vector3;

namespace {

constexpr float kFadePerSecond = 0.5f;
constexpr float kAfterFadeSeconds = 1.0f;

} // namespace

void PlaneDebris::OnObjectCreated() {
    particleSystemArr.clear();
    initStartSizeArr.clear();
    for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particleSystemArr.emplace_back(system);
        initStartSizeArr.push_back(system->main.startSize.constant);
    }
}

void PlaneDebris::OnEnabled() {
    isDestroying = false;
    alpha = 1.0f;
    SetAlpha(1.0f);
}

void PlaneDebris::StartMove(std::string pool, Vector3 startSpeed, bool isOnPlayer) {
    poolName = std::move(pool);
    isMoving = true;
    startTime = static_cast<float>(engine::Time::GameTime());
    startVertSpeed = startSpeed.y;
    const engine::Vector2 horizontal{startSpeed.x, startSpeed.z};
    startHorizSpeed = horizontal.Magnitude();
    startHorizDir = startHorizSpeed > 0.0f ? horizontal * (1.0f / startHorizSpeed) : engine::Vector2{0.0f, 0.0f};
    // A piece taken from its pool burns afresh.
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystemArr) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Clear(false);
            system->Play(false);
        }
    }
    engine::Random& random = engine::Random::Shared();
    if (isOnPlayer) {
        vertAcc = 10.0f;
        SetSize(random.Range(1.0f, 2.0f));
        sustain = random.Range(2.0f, 2.2f);
    } else {
        vertAcc = 8.0f;
        SetSize(random.Range(0.8f, 1.2f));
        sustain = random.Range(2.6f, 3.2f);
    }
}

void PlaneDebris::SetSize(float sizeScale) {
    for (std::size_t i = 0; i < particleSystemArr.size(); ++i) {
        if (engine::ParticleSystem* system = particleSystemArr[i].Get())
            system->main.startSize = initStartSizeArr[i] * sizeScale;
    }
}

void PlaneDebris::SetAlpha(float value) {
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystemArr) {
        if (engine::ParticleSystem* system = ref.Get())
            system->main.startColor.color.a = value;
    }
}

void PlaneDebris::OnFrame() {
    if (!isMoving)
        return;
    const float t = static_cast<float>(engine::Time::GameTime()) - startTime;
    const float vertical = startVertSpeed - t * vertAcc;
    // No floor on the sideways speed: once spent, a piece drifts back.
    const float h = startHorizSpeed - t * horizAcc;
    currentSpeed = {startHorizDir.x * h, vertical, startHorizDir.y * h};
    engine::Transform& self = GetTransform();
    self.SetPosition(self.GetPosition() + currentSpeed * engine::Time::DeltaTime());
    if (currentSpeed.SqrMagnitude() > 0.0f)
        self.SetRotation(engine::Quaternion::LookRotation(currentSpeed, Vector3::Up()));
    if (!isDestroying && t > sustain)
        StartRoutine(StartDestroy());
}

engine::Routine PlaneDebris::StartDestroy() {
    isDestroying = true;
    while (alpha >= 0.0f) {
        alpha -= engine::Time::DeltaTime() * kFadePerSecond;
        SetAlpha(alpha);
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForSeconds{kAfterFadeSeconds};
    isMoving = false;
    isDestroying = false;
    if (PoolManager::Exist())
        PoolManager::Inst()->Unspawn(poolName, GetGameObject(), 0.0f);
}

} // namespace Zarn
