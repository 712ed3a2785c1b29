/*
 * Moves a piece of wreck along a path worked out from its throw velocity, then fades it and hands
 * it back to its pool. StartMove records the throw, restarts the flames and picks a shard; OnFrame
 * then drives the piece and, once the sustain time is over, starts StartDestroy, which ends the
 * motion and returns the object. Pieces of the player's plane are also entered in one shared list,
 * from which PlayerWreckCentre takes their average position.
 */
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
// The death camera watches the player's own wreck from well back: its pieces are drawn larger, so
// that they read as parts of a plane there rather than as sparks.
constexpr float kPlayerShardScale = 3.5f;

std::vector<engine::Ref<PlaneDebris>>& PlayerPieces() {
    static std::vector<engine::Ref<PlaneDebris>> pieces;
    return pieces;
}

} // namespace

// Leaves the output untouched when it returns false, so a caller can keep its last centre.
bool PlaneDebris::PlayerWreckCentre(Vector3& centre) {
    auto& pieces = PlayerPieces();
    // Pieces that are gone or have stopped are dropped first: the loop below dereferences each
    // entry without a check, and the average must not count a wreck that has burnt out.
    std::erase_if(pieces, [](const engine::Ref<PlaneDebris>& piece) { return !piece || !piece->isMoving; });
    if (pieces.empty())
        return false;
    Vector3 sum;
    for (const engine::Ref<PlaneDebris>& piece : pieces)
        sum = sum + piece->GetTransform().GetPosition();
    centre = sum * (1.0f / static_cast<float>(pieces.size()));
    return true;
}

// The flag and the list entry go together. With the flag left set, the next throw of this pooled
// object would take it for listed already and not enter it.
void PlaneDebris::OnDisabled() {
    isPlayerPiece = false;
    std::erase_if(PlayerPieces(), [this](const engine::Ref<PlaneDebris>& piece) { return piece.Get() == this; });
}

void PlaneDebris::OnObjectCreated() {
    particleSystemArr.clear();
    initStartSizeArr.clear();
    for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particleSystemArr.emplace_back(system);
        initStartSizeArr.push_back(system->main.startSize.constant);
    }
    shards.clear();
    engine::Transform& self = GetTransform();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        engine::Transform& child = self.GetChild(i);
        if (!child.GetGameObject().GetName().starts_with("Shard"))
            continue;
        shards.emplace_back(child);
        // The model under a piece takes the piece's layer, where the sun lights it.
        const int layer = child.GetGameObject().GetLayer();
        for (engine::Transform* node : child.GetGameObject().GetComponentsInChildren<engine::Transform>(true))
            node->GetGameObject().SetLayer(layer);
    }
}

// A reused piece ended its last life faded out, so the alpha goes back to full before it is thrown
// again.
void PlaneDebris::OnEnabled() {
    isDestroying = false;
    alpha = 1.0f;
    SetAlpha(1.0f);
}

void PlaneDebris::StartMove(std::string pool, Vector3 startSpeed, bool isOnPlayer) {
    poolName = std::move(pool);
    isMoving = true;
    // The flag keeps a piece that is thrown again while still listed from being entered twice,
    // which would count it double in the average.
    if (isOnPlayer && !isPlayerPiece)
        PlayerPieces().emplace_back(*this);
    isPlayerPiece = isOnPlayer;
    startTime = static_cast<float>(engine::Time::GameTime());
    startVertSpeed = startSpeed.y;
    const engine::Vector2 horizontal{startSpeed.x, startSpeed.z};
    // Splits the throw into a sideways speed and a unit direction. A throw of (3, 5, 4) gives
    // speed 5 and direction (0.6, 0.8), whose y holds the world's z. A throw straight up has no
    // direction, and zero stands in to avoid dividing by zero.
    startHorizSpeed = horizontal.Magnitude();
    startHorizDir = startHorizSpeed > 0.0f ? horizontal * (1.0f / startHorizSpeed) : engine::Vector2{0.0f, 0.0f};
    // A piece taken from its pool burns afresh.
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystemArr) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Clear(false);
            system->Play(false);
        }
    }
    // Which piece shows and how it tumbles is look alone: it draws from a generator of its own,
    // so that a seeded battle plays the same.
    static engine::Random looks;
    // -1 marks an object without shards; OnFrame tests for it before using the number as an index.
    shownShard = shards.empty() ? -1 : looks.Range(0, static_cast<int>(shards.size()));
    for (std::size_t i = 0; i < shards.size(); ++i) {
        if (engine::Transform* shard = shards[i].Get()) {
            shard->GetGameObject().SetActive(static_cast<int>(i) == shownShard);
            const float scale = isOnPlayer ? kPlayerShardScale : 1.0f;
            shard->SetLocalScale({scale, scale, scale});
            shard->SetLocalRotation(engine::Quaternion::Euler(
                {looks.Range(0.0f, 360.0f), looks.Range(0.0f, 360.0f), looks.Range(0.0f, 360.0f)}));
        }
    }
    tumbleAxis = looks.OnUnitSphere();
    tumbleRate = looks.Range(200.0f, 480.0f);
    // Whichever branch runs takes two draws from the shared generator, size and then sustain.
    // Another draw here would shift the numbers that its later users get.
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
    // A size written as a range keeps its range: the scale applies to both its ends.
    if (initStartSizeCurves.size() != particleSystemArr.size()) {
        initStartSizeCurves.clear();
        for (const engine::Ref<engine::ParticleSystem>& ref : particleSystemArr)
            initStartSizeCurves.push_back(ref ? ref->main.startSize : engine::ParticleCurve(1.0f));
    }
    for (std::size_t i = 0; i < particleSystemArr.size(); ++i) {
        if (engine::ParticleSystem* system = particleSystemArr[i].Get()) {
            engine::ParticleCurve size = initStartSizeCurves[i];
            size.constant *= sizeScale;
            size.constantMin *= sizeScale;
            size.constantMax *= sizeScale;
            size.multiplier *= sizeScale;
            system->main.startSize = size;
        }
    }
}

// Touches only the alpha of the start colour, so each system keeps its tint through the fade.
void PlaneDebris::SetAlpha(float value) {
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystemArr) {
        if (engine::ParticleSystem* system = ref.Get())
            system->main.startColor.color.a = value;
    }
}

void PlaneDebris::OnFrame() {
    if (!isMoving)
        return;
    // The velocity is worked out afresh from the time since the throw, so only the position is
    // built up frame by frame. For the throw (3, 5, 4) with a vertAcc of 8, after 2 seconds the
    // vertical speed is 5 - 16 = -11 and the sideways speed 5 - 2.4 = 2.6.
    const float t = static_cast<float>(engine::Time::GameTime()) - startTime;
    const float vertical = startVertSpeed - t * vertAcc;
    // No floor on the sideways speed: once spent, a piece drifts back.
    const float h = startHorizSpeed - t * horizAcc;
    currentSpeed = {startHorizDir.x * h, vertical, startHorizDir.y * h};
    engine::Transform& self = GetTransform();
    self.SetPosition(self.GetPosition() + currentSpeed * engine::Time::DeltaTime());
    // A zero velocity has no direction to look along, so the piece then keeps its last rotation.
    if (currentSpeed.SqrMagnitude() > 0.0f)
        self.SetRotation(engine::Quaternion::LookRotation(currentSpeed, Vector3::Up()));
    if (shownShard >= 0) {
        // Multiplying from the left turns the shard about an axis fixed in its parent's space, on
        // top of the rotation it already has.
        if (engine::Transform* shard = shards[static_cast<std::size_t>(shownShard)].Get())
            shard->SetLocalRotation(engine::Quaternion::AngleAxis(tumbleRate * engine::Time::DeltaTime(), tumbleAxis) *
                                    shard->GetLocalRotation());
    }
    // isDestroying, which the routine sets at its start, keeps later frames from starting a second
    // fade.
    if (!isDestroying && t > sustain)
        StartRoutine(StartDestroy());
}

// Runs beside OnFrame, which keeps the piece falling all through the fade because isMoving is
// still true. At half the alpha a second the fade takes about 2 seconds, and the wait adds 1, so a
// player's piece with a sustain of 2 goes back roughly 5 seconds after its throw.
engine::Routine PlaneDebris::StartDestroy() {
    isDestroying = true;
    while (alpha >= 0.0f) {
        alpha -= engine::Time::DeltaTime() * kFadePerSecond;
        SetAlpha(alpha);
        co_await engine::WaitForEndOfFrame{};
    }
    // The wreck burns out with its flames.
    for (const engine::Ref<engine::Transform>& shard : shards) {
        if (engine::Transform* piece = shard.Get())
            piece->GetGameObject().SetActive(false);
    }
    co_await engine::WaitForSeconds{kAfterFadeSeconds};
    // Cleared before the hand-back, so that OnFrame no longer moves the object and
    // PlayerWreckCentre no longer counts it. Without a pool manager the piece just stays where it
    // stopped.
    isMoving = false;
    isDestroying = false;
    if (PoolManager::Exist())
        PoolManager::Inst()->Unspawn(poolName, GetGameObject(), 0.0f);
}

} // namespace Zarn
