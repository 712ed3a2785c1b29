#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/mirror_plane_action.h"
#include "game/battle/net/fire_data.h"

#include <cstdint>
#include <memory>

namespace Zarn {

class AIPlaneHierarchyKeeper;

/// The actor of a computer plane: on the client that runs the pilot it sets the pilot up from
/// the unit's AI id and fires the weapons the pilot's states ask for, reporting every shot and
/// launch; on the other clients it is a mirror plane like any other.
class AIPlaneAction : public MirrorPlaneAction {
public:
    /// Unit data key of the AI id.
    static constexpr std::uint8_t kAIIdKey = 192;

    void InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) override;
    void InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> record) override;
    void UpdateMissileProperty(const Zarn::MissileProperty& record) override;
    float GetSpeed() const override { return NowSpeed; }
    /// A fresh pilot at cruise speed; the target chosen before death is forgotten.
    void Revive() override;
    std::int32_t GetAIId() const { return AIId; }

    /// One cannon shot from the plane's nose, reported as a held trigger.
    void CannonFire();
    void CannonFireContinues(float leftTime, float interval);
    /// Reports the burst's end; no shot.
    void CannonFireStop();
    /// One missile at the pilot's target.
    void MissileFire();
    using MirrorPlaneAction::CannonFire;
    using MirrorPlaneAction::MissileFire;

    const CannonFireData& LastCannonFireData() const { return _cannonFireData; }
    const MissileFireData& LastMissileFireData() const { return _missileFireData; }

    engine::Ref<AIPlaneHierarchyKeeper> AiKeeper;
    std::int32_t AIId = 0;
    /// The pilot's target; missiles are launched at its unit.
    engine::Ref<engine::Transform> target;
    /// The shots and launches so far, for whoever watches the fight.
    std::int32_t CannonShots = 0;
    std::int32_t MissileLaunches = 0;

private:
    CannonFireData _cannonFireData;
    MissileFireData _missileFireData;
    bool _recordsMade = false;

    void SetUpPilot();
    /// The pilot's agility and lock distance follow the plane's records.
    void ApplyPilotProperties();
    void SendCannonRecord(bool pressed);
};

} // namespace Zarn
