#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/battle/hud/missile_warning.h"
#include "game/core/base/component_singleton.h"

#include <deque>
#include <map>
#include <vector>

namespace Zarn {

class ArrowBehaviour;
class IMissileTraceSource;
class MissileWarning;
class UnitManager;

/// Every missile in flight, and the warning of those that threaten the player: a missile locked
/// on the player wherever it is, or an enemy's untargeted missile near the player and heading its
/// way. Each threat gets an arrow around the radar, and the warning beeps and flashes, faster
/// the nearer the first threat is. Once the battle is over the arrows hide.
class MissileRadar : public ComponentSingleton<MissileRadar> {
public:
    static constexpr engine::Vector3 _arrowLocalPosition{0.0f, -50.0f, 0.0f};
    static constexpr int PreInitSize = 5;
    static constexpr float WarningDistance = 9000000.0f;
    static constexpr float WaringAngle = 60.0f;

    engine::Ref<Zarn::MissileWarning> MissileWarning;

    void RegisterMissile(IMissileTraceSource& missile);
    void UnRegisterMissile(IMissileTraceSource& missile);
    const std::vector<IMissileTraceSource*>& Traces() const { return _traces; }
    void HideAllArrow();
    /// A beep and the warning text for a threat at this squared distance.
    void MissileWaring(float distanceSqr);
    ArrowBehaviour* ArrowOf(const IMissileTraceSource& missile) const;
    /// How many missiles in flight, and how many of them have a warning arrow.
    int MissileCount() const { return static_cast<int>(_traces.size()); }
    int ThreatCount() const { return static_cast<int>(_missileArrows.size()); }

    /// Whether a missile threatens the player's unit at that position.
    static bool IsThreat(IMissileTraceSource& missile, const UnitManager* player, engine::Vector3 playerPosition,
                         bool untargetedFromEnemy);
    /// How long the warning of a threat at this squared distance holds, and the beep interval.
    static float Sustain(float distanceSqr);

protected:
    void Construct() override;
    void Release() override {}
    void OnFrame() override;

private:
    ArrowBehaviour* MakeArrow();
    void FreeArrow(IMissileTraceSource* missile);

    std::map<IMissileTraceSource*, engine::Ref<ArrowBehaviour>> _missileArrows;
    std::deque<engine::Ref<ArrowBehaviour>> _availableMissileArrows;
    std::vector<IMissileTraceSource*> _traces;
    double _lastAlertTime = 0.0;
    float _lastAlertIntevalTime = 0.1f;
};

} // namespace Zarn
