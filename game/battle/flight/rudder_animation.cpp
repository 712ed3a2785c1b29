/*
 * Poses one control surface from stick deflection or from the brake state. Recognition sorts the
 * part by its object's name on creation, SetUp reads that result to sign and store the limits, and
 * Animate eases the local rotation toward a target derived from them. The speed messages only set
 * _speedDown; the spoiler branch of Animate is where that flag becomes movement.
 */
#include "game/battle/flight/rudder_animation.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/flight/plane_rudder_angle_data_mgr.h"
#include "game/core/base/messenger.h"
#include "game/core/data/regex_pools.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

constexpr float kSpoilerOpenTime = 0.12f;
constexpr float kSpoilerCloseTime = 0.2f;
constexpr float kRudderTime = 0.5f;
constexpr float kRollTime = 0.5f;
constexpr float kPitchTime = 0.25f;

float Entry(const std::map<std::string, float>& map, const char* key, float fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

} // namespace

void RudderAnimation::Recognition() {
    IsLeft = false;
    IsUp = false;
    const std::string& n = GetGameObject().GetName();
    // The first pattern that matches wins, so the order of these branches decides a name that fits
    // several.
    if (RegexPools::SpoilerRegex.IsMatch(n)) {
        RudderType = Zarn::RudderType::Spoiler;
        // In effect IsUp is true for every spoiler name except one ending in "X".
        IsUp = n.ends_with("S") || !n.ends_with("X");
        // A name that matches both side patterns, or neither, counts as left.
        IsLeft = RegexPools::SpoilerLRegex.IsMatch(n) || !RegexPools::SpoilerRRegex.IsMatch(n);
    } else if (RegexPools::WingQRegex.IsMatch(n)) {
        RudderType = Zarn::RudderType::FrontHorizontalTrail;
        IsLeft = n.ends_with("L");
    } else if (RegexPools::WingMRegex.IsMatch(n)) {
        RudderType = Zarn::RudderType::Wing;
        IsLeft = n.ends_with("L");
    } else if (RegexPools::TailHRegex.IsMatch(n)) {
        RudderType = Zarn::RudderType::HorizontalTrail;
        IsLeft = n.ends_with("L");
    } else if (RegexPools::TailVRegex.IsMatch(n)) {
        RudderType = Zarn::RudderType::VerticalTrail;
    } else {
        RudderType = Zarn::RudderType::None;
    }
}

// Call this after Recognition: RudderType picks the table section, and IsUp and IsLeft pick the
// signs. Limits are assigned afresh before any sign change, so a repeated call does not flip them
// back.
void RudderAnimation::SetUp(const RudderAngle& angle) {
    switch (RudderType) {
    case Zarn::RudderType::Spoiler: {
        const auto take = [&](const engine::Vector3& v) {
            // Given (60, 10, 0), a right part with IsUp false opens to (-60, -10, 0); z is taken
            // as it is.
            _speedDownAngle = {IsUp ? v.x : -v.x, IsLeft ? v.y : -v.y, v.z};
        };
        if (const auto it = angle.Spoiler.find("Angle"); it != angle.Spoiler.end())
            take(it->second);
        // This comes after "Angle" so that the more specific entry overrides the shared one. If no
        // key applies, the opening stays as it was.
        if (const auto it = angle.Spoiler.find("Angle_Up"); it != angle.Spoiler.end() && IsUp)
            take(it->second);
        if (const auto it = angle.Spoiler.find("Angle_Down"); it != angle.Spoiler.end() && !IsUp)
            take(it->second);
        break;
    }
    case Zarn::RudderType::VerticalTrail:
        _maxRotateAngleTail = angle.VerticalTrail;
        break;
    case Zarn::RudderType::HorizontalTrail:
    case Zarn::RudderType::Wing:
    case Zarn::RudderType::FrontHorizontalTrail: {
        const std::map<std::string, float>& map = RudderType == Zarn::RudderType::HorizontalTrail
                                                      ? angle.HorizontalTrail
                                                  : RudderType == Zarn::RudderType::Wing ? angle.Wing
                                                                                         : angle.FrontHorizontalTrail;
        // A key the table lacks becomes 0, which stops the surface from answering that axis
        // instead of keeping its built-in limit.
        _maxRotateAngleWing = Entry(map, "Wing", 0.0f);
        _maxRotateAngleTail = Entry(map, "Tail", 0.0f);
        // Canards pitch against the tailplanes; the left roll surface moves against the right.
        if (RudderType == Zarn::RudderType::FrontHorizontalTrail)
            _maxRotateAngleTail = -_maxRotateAngleTail;
        if (IsLeft)
            _maxRotateAngleWing = -_maxRotateAngleWing;
        break;
    }
    case Zarn::RudderType::None:
        break;
    }
}

// The components of `maxAcceleration` that a surface uses are divisors and must not be zero. The
// ratio is not clamped here, so an output beyond the maximum asks for an angle beyond the limit.
void RudderAnimation::Animate(engine::Vector2 output, engine::Vector2 maxAcceleration, float deltaTime) {
    engine::Transform& transform = GetTransform();
    switch (RudderType) {
    case Zarn::RudderType::Spoiler: {
        const engine::Vector3 target = _speedDown ? _speedDownAngle : engine::Vector3{};
        _angleSpoiler = engine::Vector3::SmoothDamp(_angleSpoiler, target, _velocitySpeedDown,
                                                    _speedDown ? kSpoilerOpenTime : kSpoilerCloseTime, deltaTime);
        transform.SetLocalEulerAngles(_angleSpoiler);
        break;
    }
    case Zarn::RudderType::VerticalTrail:
        // Half deflection with a limit of 25 asks for -12.5 degrees, against the sign of output.x.
        _angleTail = engine::Mathf::SmoothDampAngle(_angleTail, -(output.x / maxAcceleration.x * _maxRotateAngleTail),
                                                    _velocityTrail, kRudderTime, deltaTime);
        transform.SetLocalEulerAngles({0.0f, _angleTail, 0.0f});
        break;
    case Zarn::RudderType::HorizontalTrail:
    case Zarn::RudderType::Wing:
    case Zarn::RudderType::FrontHorizontalTrail:
        _angleWing = engine::Mathf::SmoothDampAngle(_angleWing, output.x / maxAcceleration.x * _maxRotateAngleWing,
                                                    _velocityWing, kRollTime, deltaTime);
        _angleTail = engine::Mathf::SmoothDampAngle(_angleTail, -(output.y / maxAcceleration.y * _maxRotateAngleTail),
                                                    _velocityTrail, kPitchTime, deltaTime);
        // Roll and pitch turn the part about the same axis, so each is smoothed with its own
        // velocity and the results are added: a settled roll of 45 and pitch of -25 show as 20.
        transform.SetLocalEulerAngles({_angleTail + _angleWing, 0.0f, 0.0f});
        break;
    case Zarn::RudderType::None:
        break;
    }
}

void RudderAnimation::OnObjectCreated() {
    Recognition();
    _speedEffect = CfgDataCollection::GetScriptableCfg<PlaneRudderAngleDataMgr>()->speedDownEffect();
    // The setting is kept in _speedEffect so that OnObjectDestroyed removes listeners only if they
    // were added. With it off, _speedDown stays false and the spoiler's target remains closed.
    if (_speedEffect) {
        Messenger<>::AddListener("InUpSpeed", {this, &RudderAnimation::OnUpSpeed});
        Messenger<>::AddListener("InDownSpeed", {this, &RudderAnimation::OnDownSpeed});
        Messenger<>::AddListener("InAdjustSpeed", {this, &RudderAnimation::OnAdjustSpeed});
    }
}

void RudderAnimation::OnFrame() {
    // PENDING(battle/flight): Animate with ControlInputMgr.Output and FlightAcceleration.maxAcceleration each frame
}

void RudderAnimation::OnDisabled() {
    // Dropping the brake flag and the velocities keeps an old command or swing from carrying over
    // to the next time the part is enabled.
    _speedDown = false;
    _velocitySpeedDown = {};
    _velocityTrail = 0.0f;
    _velocityWing = 0.0f;
    GetTransform().SetLocalEulerAngles({});
}

void RudderAnimation::OnObjectDestroyed() {
    if (_speedEffect) {
        Messenger<>::RemoveListener("InUpSpeed", {this, &RudderAnimation::OnUpSpeed});
        Messenger<>::RemoveListener("InDownSpeed", {this, &RudderAnimation::OnDownSpeed});
        Messenger<>::RemoveListener("InAdjustSpeed", {this, &RudderAnimation::OnAdjustSpeed});
    }
}

void RudderAnimation::OnUpSpeed() {
    _speedDown = false;
}

void RudderAnimation::OnDownSpeed() {
    // SpeedControl repeats its message on each braking frame. Setting a flag makes the repeats
    // harmless, and the opening speed depends on Animate's deltaTime alone.
    _speedDown = true;
}

void RudderAnimation::OnAdjustSpeed() {
    _speedDown = false;
}

} // namespace Zarn
