#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_aerobatic_cmd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
}

namespace Zarn {

class AIPlaneAction;
class AIStateMachine;
class UnitManager;
struct AIActionPara;

/// A computer pilot's memory: its plane and model, its target, the tuning values its AI id
/// gives it, and the timers and working values of its states, manoeuvres and aerobatics. It owns
/// the pilot's state machine.
class AIEntity {
public:
    explicit AIEntity(engine::GameObject& aiObj);
    ~AIEntity();
    AIEntity(const AIEntity&) = delete;
    AIEntity& operator=(const AIEntity&) = delete;

    /// The tables of the AI id: behaviour from the action table of the battle, missile interval
    /// and bullet speed from the plane attributes.
    void SetIntelligent(std::int32_t grade, bool isRobot);
    void setIntelligentOrdinary(const AIActionPara& row);
    void setAgility(float rate);
    void SetLockDistance(float distance);

    engine::Transform* targetTransform() const;
    /// A new target replaces the old; a non-empty one also caches its unit (an empty one keeps the
    /// unit cached before).
    void targetTransform(engine::Transform* target);
    UnitManager* targetUnitManager() const;
    std::int32_t intelligent() const { return _intelligent; }
    float CannonMoveSpeed() const { return cannonMoveSpeed; }
    float AdaptiveDiff() const { return _adaptiveDiff; }
    AIStateMachine& getFSM() const { return *sm; }

    engine::Ref<AIPlaneAction> aiPlaneAction;
    engine::Ref<engine::GameObject> AIObj;
    engine::Ref<engine::Transform> fighterTF;
    std::unique_ptr<AIStateMachine> sm;

    bool isRobotAI = false;
    float horizSpeed = 200.0f;
    float searchTime = 3.0f;
    float searchRotateSpeed = 40.0f;
    float otherRotateSpeed = 30.0f;
    float canSearchTime = 30.0f;
    float fireProb = 0.7f;
    float cannonMoveSpeed = 1999.0f;
    bool isInAerobatic = false;
    float aerobaticReactDelay = 1.0f;
    float lastAerobaticFinishTime = 0.0f;
    float enterAerobaticProb = 0.2f;
    float aerobaticAwareTime = 0.0f;
    float aerobaticAwareIntervalTime = 0.5f;
    bool isBeLocked = false;
    bool isBeFiring = false;
    float beFiringDistanceSqrm = 0.0f;
    engine::Ref<engine::Transform> beFiringMissileTF;
    float beFiringAwareDistance = 810000.0f;
    engine::Vector3 specialRotated;
    engine::Vector3 specialRotateVelocity;
    bool isAutoAdjustOver = true;
    float verticalRotateStartTime = 0.0f;
    float verticalSpeedStartTime = 0.0f;
    engine::Vector3 autoAdjustVelocity;
    engine::Vector3 balanceRotate;
    engine::Quaternion balanceRotateQua = engine::Quaternion::Identity();
    std::optional<AIAerobaticCmd> currentSpecialBehaviour;
    float lastChangeDirectionTime = 0.0f;
    float changeDirectionTime = 30.0f;
    std::array<engine::Vector3, 6> nearCirclePoints{};
    bool nearDirectionLeft = false;
    std::int32_t currentNearIndex = 0;
    float speedUpVelocity = 0.0f;
    float fireMissileInterval = 10.0f;
    float lastFireMissileTime = 0.0f;
    float doubleFireProb = 0.0f;
    float sqrLockDistance = 4000000.0f;
    float lockDistance = 2000.0f;
    float lastEnterTime = 0.0f;
    float lastEnterStateTime = 0.0f;
    engine::Quaternion lastRunAwayQuaternion = engine::Quaternion::Identity();
    float lastRotateTime = 0.0f;
    float rotateZVelocity = 0.0f;
    float enterCannonDistance = 2560000.0f;
    float lastSearchSpecialBackTime = 0.0f;
    bool dynamicAgility = false;

private:
    engine::Ref<engine::Transform> _targetTransform;
    engine::Ref<UnitManager> _targetUnitManager;
    std::int32_t _intelligent = 0;
    float _adaptiveDiff = 0.0f;
};

} // namespace Zarn
