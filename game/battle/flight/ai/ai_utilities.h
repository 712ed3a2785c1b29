#pragma once

#include "engine/math/vector.h"

#include <string_view>

namespace engine {
class Transform;
}

namespace Zarn {

class AIEntity;
class PlaneActionBase;
class UnitManager;

/// The steering operations and target tests that every state of a computer pilot uses. The
/// pilot turns its plane only through these: at a bounded rate toward an orientation, banking
/// its model into the turn. A pilot without a live target gets false from every test and the
/// largest float as distance, and the steering toward the target leaves the plane as it is.
class AIUtilities {
public:
    static inline bool showDebug = false;

    /// Game time in seconds since the battle began, which pilots measure everything in. Counting
    /// from the battle's start, not from launch, keeps the pilots' float timers rounding alike in
    /// every battle, so that one seed gives one battle however long the game ran before.
    static float Now();
    /// A battle begins: the pilots' clock starts at 0 and what all pilots share is set back.
    static void StartBattle();
    /// The target while it lives; a dead or destroyed target counts as none.
    static engine::Transform* Target(const AIEntity& entity);
    /// The flight side of a unit: its plane actor, or none.
    static PlaneActionBase* PlaneOf(const UnitManager* unit);
    static bool IsUnitAlive(const UnitManager* unit);

    static void setRotateDirection_new2(AIEntity& entity, engine::Quaternion orientation, float rate);
    static void setRotateDirection_new2(AIEntity& entity, float rate);
    static void setRotateDirection_predict(AIEntity& entity, float rate);
    /// The bank for a turn from one orientation to another: none within 10 degrees of yaw, up to
    /// 45 degrees beyond, negative for a turn to the right.
    static float getRotateZ_new(engine::Quaternion from, engine::Quaternion to);

    static float GetSqrDisToTarget(const AIEntity& entity);
    static float GetDisToTarget(const AIEntity& entity);
    static float GetHeight(const AIEntity& entity);
    static bool IsFaceTarget(const AIEntity& entity);
    static bool isBackOfTarget(const AIEntity& entity);
    static bool isFrontOfTarget(const AIEntity& entity);
    static bool IsNearTarget(const AIEntity& entity);
    static bool IsInAwareDistance(const AIEntity& entity);

    static bool CanSeeTarget(const AIEntity& entity);
    static float GetTargetInterferMLockRng(const AIEntity& entity);
    static bool isInCannonCondition(const AIEntity& entity);
    static bool CanFireMissile(AIEntity& entity);
    static bool BeLocked(const AIEntity& entity);
    static bool canSearchTime(const AIEntity& entity);
    static void ChangeStateByDistance(AIEntity& entity);
    static void debugInfo(std::string_view text);
};

} // namespace Zarn
