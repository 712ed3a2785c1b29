/*
 * Tracks registered missiles and, each frame, sorts out which of them threaten the player. OnFrame
 * asks IsThreat about each one, gives a threat an arrow and triggers the warning, and takes the
 * arrow back from the rest; a second pass then updates the arrows in use. Arrows move between a
 * map keyed by missile and a pool of spare ones, so they are reused rather than created for each
 * threat.
 */
#include "game/battle/hud/missile_radar.h"

#include "engine/base/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/arrow_behaviour.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/missile_trace_source.h"
#include "game/battle/hud/missile_warning.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/assets/loader.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

// Applied to the squared distance: 1000 units give 1000000 * 0.0000008 = 0.8 seconds. The lower
// limit holds below about 387 units and the upper one above about 1118.
constexpr float kSustainPerSqrUnit = 0.0000008f;
constexpr float kLeastSustain = 0.12f;
constexpr float kMostSustain = 1.0f;

float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    const float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // A vector of no length has no direction; the angle 0 then makes a missile right at the
    // player's position count as heading for it.
    if (lengths < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = engine::Mathf::Clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * engine::Mathf::kRad2Deg;
}

} // namespace

void MissileRadar::Construct() {
    for (int i = 0; i < PreInitSize; ++i) {
        if (ArrowBehaviour* arrow = MakeArrow()) {
            arrow->SetVisible(false);
            _availableMissileArrows.emplace_back(arrow);
        }
    }
}

ArrowBehaviour* MissileRadar::MakeArrow() {
    ArrowBehaviour* source = Loader::MissileArrowRadarLoader();
    if (source == nullptr) {
        engine::Log::Error("MissileRadar: the template MissileArrowRadar has no ArrowBehaviour");
        return nullptr;
    }
    return &engine::Object::Instantiate(*source, &GetTransform());
}

// The list holds bare pointers that OnFrame dereferences, so a missile must unregister before it
// is destroyed.
void MissileRadar::RegisterMissile(IMissileTraceSource& missile) {
    _traces.push_back(&missile);
}

void MissileRadar::UnRegisterMissile(IMissileTraceSource& missile) {
    std::erase(_traces, &missile);
    FreeArrow(&missile);
}

// Does nothing for a missile without an arrow, so OnFrame can call it for each missile that is no
// threat. An arrow whose reference is empty is dropped instead of pooled.
void MissileRadar::FreeArrow(IMissileTraceSource* missile) {
    const auto found = _missileArrows.find(missile);
    if (found == _missileArrows.end())
        return;
    if (found->second) {
        found->second->SetVisible(false);
        _availableMissileArrows.push_back(found->second);
    }
    _missileArrows.erase(found);
}

// The map entries stay, so ThreatCount still counts these missiles.
void MissileRadar::HideAllArrow() {
    for (auto& [missile, arrow] : _missileArrows) {
        if (arrow)
            arrow->SetVisible(false);
    }
}

ArrowBehaviour* MissileRadar::ArrowOf(const IMissileTraceSource& missile) const {
    // The cast just matches the map's key type; the missile is not changed.
    const auto found = _missileArrows.find(const_cast<IMissileTraceSource*>(&missile));
    return found != _missileArrows.end() ? found->second.Get() : nullptr;
}

float MissileRadar::Sustain(float distanceSqr) {
    return engine::Mathf::Clamp(distanceSqr * kSustainPerSqrUnit, kLeastSustain, kMostSustain);
}

bool MissileRadar::IsThreat(IMissileTraceSource& missile, const UnitManager* player, engine::Vector3 playerPosition,
                            bool untargetedFromEnemy) {
    // A target settles the matter alone: distance, heading and untargetedFromEnemy play no part,
    // and a missile chasing another unit is no threat however near it is.
    if (const UnitManager* target = missile.TargetUnitManager())
        return player != nullptr && target == player;
    if (!untargetedFromEnemy)
        return false;
    const engine::Transform& trace = missile.TraceTransform();
    const engine::Vector3 toPlayer = playerPosition - trace.GetPosition();
    // WarningDistance is a squared value, 9000000 for 3000 units, so it is compared without a
    // square root.
    return toPlayer.SqrMagnitude() < WarningDistance && AngleBetween(trace.Forward(), toPlayer) < WaringAngle;
}

void MissileRadar::MissileWaring(float distanceSqr) {
    const float sustain = Sustain(distanceSqr);
    const double now = engine::Time::GameTime();
    // The wait is the sustain of the last warning given: after one of 0.8 seconds at time 10, the
    // next can come just after 10.8. Further threats in the same frame stop here too, so the first
    // in registration order sets the pace.
    if (now - _lastAlertTime <= _lastAlertIntevalTime)
        return;
    HudBattleState::PlayUIClip("MissileIncomming");
    if (MissileWarning)
        MissileWarning->ShowWarning(sustain);
    _lastAlertTime = now;
    _lastAlertIntevalTime = sustain;
}

void MissileRadar::OnFrame() {
    // Once the battle is over the arrows leave with the HUD, clear of the end texts.
    if (HudBattleState::IsGameOver()) {
        HideAllArrow();
        return;
    }
    engine::Transform* playerRoot = HudBattleState::PlayerRoot();
    if (playerRoot == nullptr || !HudBattleState::PlayerAlive()) {
        HideAllArrow();
        return;
    }
    const UnitManager* player =
        BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerUnitManager.Get() : nullptr;
    const Camp playerCamp = BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerCamp() : Camp::Blue;
    const engine::Vector3 playerPosition = playerRoot->GetPosition();
    // Walks a copy, so a change to _traces during the loop cannot invalidate the iteration.
    for (IMissileTraceSource* missile : std::vector<IMissileTraceSource*>(_traces)) {
        const UnitManager* attacker = missile->Attacker();
        const bool fromEnemy = attacker != nullptr && attacker != player && attacker->Camp != playerCamp;
        if (!IsThreat(*missile, player, playerPosition, fromEnemy)) {
            FreeArrow(missile);
            continue;
        }
        if (!_missileArrows.contains(missile)) {
            engine::Ref<ArrowBehaviour> arrow;
            // Pooled references may have gone empty; those are discarded until a live arrow turns
            // up.
            while (!arrow && !_availableMissileArrows.empty()) {
                arrow = _availableMissileArrows.front();
                _availableMissileArrows.pop_front();
            }
            if (!arrow)
                arrow = MakeArrow();
            if (arrow) {
                arrow->GetTransform().SetLocalPosition(_arrowLocalPosition);
                arrow->SetMissileArrow(*playerRoot, missile->TraceTransform());
                _missileArrows[missile] = arrow;
            }
        }
        // Runs even when no arrow could be made, so the sound and text do not depend on the
        // template.
        MissileWaring((missile->TraceTransform().GetPosition() - playerPosition).SqrMagnitude());
    }
    for (auto it = _missileArrows.begin(); it != _missileArrows.end(); ++it) {
        if (it->second && it->second->OnUpdate())
            continue;
        if (it->second)
            _availableMissileArrows.push_back(it->second);
        // Erasing invalidates the iterator, so the walk must not continue from it; at most one
        // arrow is given up here per frame.
        _missileArrows.erase(it);
        return;
    }
}

} // namespace Zarn
