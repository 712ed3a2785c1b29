/*
 * Turns messenger broadcasts into motion of one rig part's local position. A begin message whose
 * kind matches `shakeType` starts either a tween from a small table or a sine routine. `isShaking`
 * is the shared gate: while it is set, further begins and blasts are dropped, and `EndShake`
 * clears it after putting the part back at the rest position recorded on creation. A blast is
 * first turned into a strength by its distance from the camera, then broadcast to the parts.
 */
#include "game/battle/camera/camera_offset_control.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/battle/pools/explosion_particles_control.h"
#include "game/core/base/messenger.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

using engine::Vector3;

namespace {

// `unscaled` lets a shake keep its pace on real time while game time is slowed. A row with `loops`
// set gets no completion callback, so it lasts until `EndShake` is called.
struct ShakeResponse {
    ShakeType type;
    float duration;
    Vector3 amount;
    bool unscaled;
    bool loops;
};

// The shakes that are tweens; the others are routines or only a mark.
constexpr ShakeResponse kShakes[] = {
    {ShakeType::CannonFire, 0.02f, {0.0f, 0.0f, 0.05f}, false, false},
    {ShakeType::ShootByMissile, 0.5f, {2.0f, 2.0f, 2.0f}, true, false},
    {ShakeType::ShootByCannon, 0.2f, {0.5f, 0.5f, 0.5f}, true, false},
    {ShakeType::UpSpeed, 10.0f, {0.04f, 0.04f, 0.04f}, false, true},
};

constexpr float kMovieAmplitude = 0.1f;
constexpr float kFlyShakeSeconds = 2.0f;
constexpr Vector3 kFlyShakeAmount{0.008f, 0.008f, 0.008f};

} // namespace

void CameraOffsetControl::OnObjectCreated() {
    orgPosition = GetTransform().GetLocalPosition();
    Messenger<ShakeType>::AddListener("ShakeCameraBegin", {this, &CameraOffsetControl::OnShakeBegin});
    Messenger<ShakeType>::AddListener("ShakeCameraEnd", {this, &CameraOffsetControl::OnShakeEnd});
    Messenger<float>::AddListener("ShakeCameraBlast", {this, &CameraOffsetControl::OnBlast});
}

void CameraOffsetControl::OnObjectDestroyed() {
    Messenger<ShakeType>::RemoveListener("ShakeCameraBegin", {this, &CameraOffsetControl::OnShakeBegin});
    Messenger<ShakeType>::RemoveListener("ShakeCameraEnd", {this, &CameraOffsetControl::OnShakeEnd});
    Messenger<float>::RemoveListener("ShakeCameraBlast", {this, &CameraOffsetControl::OnBlast});
}

float CameraOffsetControl::BlastShakeAmount(float distance) {
    // The clamp keeps distances beyond the reach at 0; unclamped, the negative share would square
    // into a positive strength. At 350 `left` is 0.5 and the result is 2.4 * 0.25 = 0.6.
    const float left = std::clamp(1.0f - distance / kBlastReach, 0.0f, 1.0f);
    return kBlastNearAmount * left * left;
}

void CameraOffsetControl::ShakeForBlast(Vector3 at) {
    const engine::Camera* camera = ExplosionParticlesControl::GetCamera();
    if (camera == nullptr)
        return;
    const float amount = BlastShakeAmount(Vector3::Distance(at, camera->GetTransform().GetPosition()));
    if (amount > 0.0f)
        Messenger<float>::Broadcast("ShakeCameraBlast", amount);
}

void CameraOffsetControl::OnBlast(float amount) {
    if (isShaking || shakeType != ShakeType::ShootByMissile || amount <= 0.0f)
        return;
    isShaking = true;
    PositionShake(kBlastSeconds, Vector3::One() * amount, true, false);
}

void CameraOffsetControl::OnShakeBegin(ShakeType type) {
    if (isShaking || type != shakeType)
        return;
    isShaking = true;
    if (type == ShakeType::MovieShake) {
        StopRoutine(_movieShake);
        _movieShake = StartRoutine(MovieShake());
        return;
    }
    // Kinds without a row, such as `LostSpeed`, start no motion here but still hold `isShaking`
    // until an end message.
    for (const ShakeResponse& shake : kShakes) {
        if (shake.type == type)
            PositionShake(shake.duration, shake.amount, shake.unscaled, shake.loops);
    }
}

void CameraOffsetControl::OnShakeEnd(ShakeType type) {
    if (type == shakeType)
        EndShake();
}

void CameraOffsetControl::PositionShake(float duration, Vector3 amount, bool unscaled, bool loops) {
    auto tween = engine::Tweens::ShakePosition(GetTransform(), duration, amount);
    tween->SetUnscaled(unscaled);
    if (loops)
        tween->SetLoops(engine::Tween::kInfiniteLoops);
    else
        tween->OnComplete([self = engine::Ref<CameraOffsetControl>(this)] {
            if (self)
                self->EndShake();
        });
}

void CameraOffsetControl::EndShake() {
    if (!isShaking)
        return;
    // The tween is killed before the position is written, or its next update would move the part
    // off its rest again. Stopping the routines does the same for the sine sway.
    engine::Tweens::Kill(GetTransform());
    GetTransform().SetLocalPosition(orgPosition);
    isShaking = false;
    StopAllRoutines();
}

// The sines run at rates 4, 2 and 1, so the path repeats after about 6.28 seconds of game time.
engine::Routine CameraOffsetControl::MovieShake() {
    while (true) {
        const float t = static_cast<float>(engine::Time::GameTime());
        GetTransform().SetLocalPosition({kMovieAmplitude * std::sin(4.0f * t), kMovieAmplitude * std::sin(2.0f * t),
                                         kMovieAmplitude * std::sin(t)});
        co_await engine::NextFrame{};
    }
}

engine::Routine CameraOffsetControl::FlyShake() {
    if (shakeType != ShakeType::NormalFly)
        co_return;
    while (engine::Time::TimeScale() == 1.0f) {
        isShaking = true;
        auto tween = engine::Tweens::ShakePosition(GetTransform(), kFlyShakeSeconds, kFlyShakeAmount);
        // The wait of at least 2.1 real seconds outlasts the 2-second tween; the time scale is
        // checked only between rounds.
        const float duration = engine::Random::Shared().Range(2.1f, 3.0f);
        const double started = engine::Time::RealTimeSinceStartup();
        while (engine::Time::RealTimeSinceStartup() - started < duration)
            co_await engine::NextFrame{};
        tween->Kill();
        co_await engine::NextFrame{};
    }
}

} // namespace Zarn
