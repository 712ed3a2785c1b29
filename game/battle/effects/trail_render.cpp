/*
 * Samples a wing tip's position each late frame and lays a line renderer's points along the
 * samples. SetUp must come first: it decides whether the trail is the player's, which fixes the
 * offset table, the point count and whether flight messages are heard. After that OnLateFrame
 * drives everything in order: store a sample, find the other wing's trail, set the alpha, work out
 * the stretch, then place the points. The messages only change state fields, which the next late
 * frame turns into alpha and bend.
 */
#include "game/battle/effects/trail_render.h"

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/ui/lookups/ui_data_utils.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

using engine::Vector3;

namespace {

// Offsets count samples back from the newest and are multiplied by speedPro before use. Points
// crowd near the head. Both tables must end at kLastOffset, because CalSpeedPro scales that many
// steps to TrailLen.
constexpr float kPlayerOffsets[TrailRender::kPlayerPoints] = {0,    0.15f, 0.45f, 0.75f, 1.05f, 1.5f, 2.1f, 2.7f, 3.3f,
                                                              3.9f, 4.5f,  5.1f,  5.7f,  6.3f,  6.9f, 7.5f, 8.1f, 10};
constexpr float kOtherOffsets[TrailRender::kOtherPoints] = {0, 0.75f, 2.1f, 3.9f, 5.7f, 7.5f, 8.1f, 10};
constexpr float kLastOffset = 10.0f;
// The buffer's reach over the last entry of the short table, a little under.
constexpr float kMaxSpeedPro = TrailRender::FramesCount / kLastOffset - 0.1f;
// Once the ring is full, a tip that moved less than this adds no sample, so a nearly still plane
// does not squeeze its path into a few points.
constexpr float kMinStep = 1.0f;
constexpr float kMaxBend = 3.0f;
constexpr float kFlickerRate = 1000.0f;

engine::Color FromBytes(float r, float g, float b, float a) {
    return UIDataUtils::ConvertColor(r, g, b, a);
}

} // namespace

// These two colours are the base whose alpha OnLateFrame scales afresh each frame, so they must
// stay unchanged; scaling _startColor in place would compound from frame to frame.
void TrailRender::OnObjectCreated() {
    LineRenderer = GetComponent<engine::LineRenderer>();
    _initStartColor = FromBytes(200, 200, 200, 100);
    _initEndColor = FromBytes(188, 188, 188, 150);
}

const float* TrailRender::Offsets() const {
    return IsMySelf ? kPlayerOffsets : kOtherOffsets;
}

// A trail without a keeper counts as flying. With one, its manager and that manager's action must
// both exist, otherwise OnLateFrame takes no samples at all.
bool TrailRender::IsFlying() const {
    if (!_keeper)
        return true;
    return _keeper->Manager && _keeper->Manager->Action;
}

void TrailRender::SetUp(engine::GameObject& plane) {
    _keeper = plane.GetComponent<UnitHierarchyKeeper>();
    playControl = plane.GetComponent<PlayerControl5>();
    _speedControl = plane.GetComponent<SpeedControl>();
    // PointCount and Subscribe below depend on this flag, so it has to be set before them.
    IsMySelf = static_cast<bool>(playControl);
    if (IsMySelf && CameraManager::Exist() && CameraManager::Inst()->MainCamera)
        mainCamera = CameraManager::Inst()->MainCamera->GetTransform();
    if (LineRenderer)
        LineRenderer->SetPositionCount(PointCount());
    _pointTargets = GetTransform().GetParent();
    // Anything but an anchor named "TL" counts as the right side, a missing parent included.
    // OnLateFrame looks for the partner under the opposite name.
    _trailType = _pointTargets && _pointTargets->GetGameObject().GetName() == "TL" ? TrailType::TL : TrailType::TR;
    if (IsMySelf)
        Subscribe(true);
}

// Adds or removes all listeners together. The flag makes repeated calls harmless and lets
// OnObjectDestroyed call this for trails that never subscribed. A message added in the first half
// needs its removal in the second, since the listener carries a pointer to this object.
void TrailRender::Subscribe(bool on) {
    if (on == _subscribed)
        return;
    _subscribed = on;
    if (on) {
        Messenger<>::AddListener("InUpSpeed", {this, &TrailRender::OnUpSpeed});
        Messenger<>::AddListener("InDownSpeed", {this, &TrailRender::OnDownSpeed});
        Messenger<>::AddListener("InAdjustSpeed", {this, &TrailRender::OnAdjustSpeed});
        Messenger<bool>::AddListener("ShowAutopilot", {this, &TrailRender::OnShowAutopilot});
        Messenger<AerobaticType, bool>::AddListener("StartAerobatic", {this, &TrailRender::OnStartAerobatic});
        Messenger<AerobaticType, float>::AddListener("EndingAeroHorizRoll",
                                                     {this, &TrailRender::OnEndingAeroHorizRoll});
        Messenger<>::AddListener("EndAero", {this, &TrailRender::OnEndAero});
        return;
    }
    Messenger<>::RemoveListener("InUpSpeed", {this, &TrailRender::OnUpSpeed});
    Messenger<>::RemoveListener("InDownSpeed", {this, &TrailRender::OnDownSpeed});
    Messenger<>::RemoveListener("InAdjustSpeed", {this, &TrailRender::OnAdjustSpeed});
    Messenger<bool>::RemoveListener("ShowAutopilot", {this, &TrailRender::OnShowAutopilot});
    Messenger<AerobaticType, bool>::RemoveListener("StartAerobatic", {this, &TrailRender::OnStartAerobatic});
    Messenger<AerobaticType, float>::RemoveListener("EndingAeroHorizRoll", {this, &TrailRender::OnEndingAeroHorizRoll});
    Messenger<>::RemoveListener("EndAero", {this, &TrailRender::OnEndAero});
}

void TrailRender::OnObjectDestroyed() {
    Subscribe(false);
}

// Repeating the current status leaves a running fade alone. A real change zeroes the damping
// velocity, so the fade restarts from rest. Only SpeedUp raises the multiplier; SpeedDown and
// Normal both use 1.
void TrailRender::ChangeSpeedStatus(SpeedStatus newStatus) {
    if (newStatus == curSpeedStatus)
        return;
    _alphaScaleVelocity = 0.0f;
    curSpeedStatus = newStatus;
    _speedUpMulTemp = newStatus == SpeedStatus::SpeedUp ? speedUpMul : 1.0f;
}

// Every manoeuvre raises the alpha through aeroStatus, but only the two rolls also bend the trail.
void TrailRender::OnStartAerobatic(AerobaticType type, bool) {
    if (type == AerobaticType::RollLeft || type == AerobaticType::RollRight)
        aeroHorizRollStauts = TrailStatus::InAerobatics;
    aeroStatus = TrailStatus::InAerobatics;
}

// Starts the easing out of the bend over timeLeft seconds. aeroStatus is left as it is, so the
// alpha boost lasts until OnEndAero.
void TrailRender::OnEndingAeroHorizRoll(AerobaticType, float timeLeft) {
    aerobaticEndingTime = timeLeft;
    aeroHorizRollStauts = TrailStatus::AerobaticsEnding;
    aerobaticEndingUsedTime = 0.0f;
}

void TrailRender::OnEnabled() {
    isAutoPilot = false;
    aerobaticEndingUsedTime = aerobaticEndingTime = 0.0f;
    aeroStatus = aeroHorizRollStauts = TrailStatus::AerobaticsEnd;
    // Zeroing the count is enough to forget the old path: the slots keep their values, but none is
    // read until it has been written again.
    _realFramesCount = 0;
    _nowFramesIndex = 0;
    _speedUpMulTemp = 1.0f;
    curSpeedStatus = SpeedStatus::Normal;
    _alphaScaleVelocity = 0.0f;
    _startTime = static_cast<float>(engine::Time::GameTime());
    _startColor = _initStartColor;
    _endColor = _initEndColor;
    if (LineRenderer) {
        LineRenderer->SetEnabled(true);
        LineRenderer->startColor = _startColor;
        LineRenderer->endColor = _endColor;
        LineRenderer->startWidth = LineWidthStart;
        LineRenderer->endWidth = LineWidthEnd;
    }
}

void TrailRender::OnDisabled() {
    if (LineRenderer)
        LineRenderer->SetEnabled(false);
}

// Works in two phases. Until the ring is full, _nowFramesIndex is the next slot to write and every
// call stores a sample. The 30th goes into slot 29 and the index stays there, so from then on it
// names the newest sample, and each new one overwrites the oldest.
void TrailRender::FreshPoints() {
    if (!_pointTargets)
        return;
    const Vector3 tip = _pointTargets->GetPosition();
    if (_realFramesCount < FramesCount) {
        _framePositions[static_cast<std::size_t>(_nowFramesIndex)] = tip;
        ++_realFramesCount;
        _nowFramesIndex = std::min(_nowFramesIndex + 1, FramesCount - 1);
        return;
    }
    if (Vector3::Distance(tip, _framePositions[static_cast<std::size_t>(_nowFramesIndex)]) < kMinStep)
        return;
    _nowFramesIndex = (_nowFramesIndex + 1) % FramesCount;
    _framePositions[static_cast<std::size_t>(_nowFramesIndex)] = tip;
}

// Reads the path at a fractional number of samples behind the newest, blending two neighbours. The
// index must be below the point count of the trail it is called on, since that trail's own table
// is used.
Vector3 TrailRender::GetPos(int index) const {
    const float wanted = Offsets()[index] * speedPro;
    if (_realFramesCount < FramesCount) {
        // Still filling: slots 0 .. count - 1 hold this run's samples, the newest last.
        if (_realFramesCount == 0)
            return _pointTargets ? _pointTargets->GetPosition() : GetTransform().GetPosition();
        const int newest = _realFramesCount - 1;
        const float c = static_cast<float>(newest) - std::min(wanted, static_cast<float>(newest));
        const int d = static_cast<int>(c);
        const int e = std::min(d + 1, newest);
        const float t = engine::Mathf::Clamp01(c - static_cast<float>(d));
        const Vector3 a = _framePositions[static_cast<std::size_t>(d)];
        return a + (_framePositions[static_cast<std::size_t>(e)] - a) * t;
    }
    // At the largest speedPro, 2.9, the last offset asks for 29 samples back, which is exactly the
    // oldest slot. Going further would wrap round onto the newest.
    const float o = std::min(wanted, static_cast<float>(FramesCount - 1));
    float c = static_cast<float>(_nowFramesIndex) - o;
    // The small tolerance keeps a rounding error just under zero at slot 0 instead of sending it
    // round the ring. With the newest in slot 5 and 5.5 wanted, c is -0.5 and becomes 29.5,
    // halfway between slots 29 and 0.
    if (c < -0.0001f)
        c += FramesCount;
    const int d = std::clamp(static_cast<int>(c), 0, FramesCount - 1);
    const int e = d + 1 < FramesCount ? d + 1 : 0;
    const float t = engine::Mathf::Clamp01(c - static_cast<float>(d));
    const Vector3 a = _framePositions[static_cast<std::size_t>(d)];
    return a + (_framePositions[static_cast<std::size_t>(e)] - a) * t;
}

// Measures the path over the last ten steps, or fewer while filling, and picks the stretch that
// makes the table span TrailLen. At 10 units a step the sum is 100 and speedPro 0.6708, so the
// last point lies 6.708 samples back, or 67.08 units. At 2 units a step the cap of 2.9 applies and
// the trail is only 58 units long.
void TrailRender::CalSpeedPro() {
    const int available = std::min(_realFramesCount, FramesCount);
    const int steps = std::min(static_cast<int>(kLastOffset), available - 1);
    const int newest = _realFramesCount < FramesCount ? _realFramesCount - 1 : _nowFramesIndex;
    float sum = 0.0f;
    for (int k = 0, i = newest; k < steps; ++k) {
        const int previous = i == 0 ? FramesCount - 1 : i - 1;
        sum += Vector3::Distance(_framePositions[static_cast<std::size_t>(i)],
                                 _framePositions[static_cast<std::size_t>(previous)]);
        i = previous;
    }
    speedPro = sum > 0.0f ? std::min(TrailLen / sum, kMaxSpeedPro) : kMaxSpeedPro;
}

float TrailRender::CalAlpha() {
    // Stays between 0.8 and 1, so the flicker only ever dims.
    const float flicker = 0.9f + 0.1f * std::sin(kFlickerRate * (_startTime + engine::Time::SmoothDeltaTime()));
    if (!IsMySelf)
        return flicker;
    // OnLateFrame switches the line off during autopilot and the entry animation. Coming back, it
    // fades in from nothing rather than from the scale it had before.
    if (LineRenderer && !LineRenderer->IsEnabled()) {
        LineRenderer->SetEnabled(true);
        curAlphaScale = 0.0f;
        _alphaScaleVelocity = 0.0f;
    }
    if (!playControl || !_speedControl)
        return curAlphaScale * flicker;
    const SpeedControl& speed = *_speedControl;
    const float n = speed.NormalSpeed;
    const float p = playControl->GetFlyControl() ? playControl->GetFlyControl()->GravityMovePro() : 0.0f;
    const float m = aeroAndGravityMul;
    const float x = speed.playerSpeed * _speedUpMulTemp + speed.currentGravitySpeed + n * p * m;
    const bool inAerobatics = aeroStatus == TrailStatus::InAerobatics;
    const float s = inAerobatics ? x + n * m : x;
    // Zero up to normal speed, then rising in proportion to the excess, up to the maximum. With n
    // at 100, a boost to 200 gives 1.5, and a manoeuvre at plain cruise gives s = 183 and 1.245.
    // The test on n also prevents a division by zero.
    const float target = s <= n || n <= 0.0f ? 0.0f : std::min((s - n) * maxTargetAlphaScale / n, maxTargetAlphaScale);
    float smoothTime = toMinSmoothTime;
    // Rising is quicker than fading, and in a manoeuvre the rise is immediate.
    if (target >= curAlphaScale)
        smoothTime = inAerobatics ? 0.0f : toMaxSmoothTime;
    if (smoothTime <= 0.0f) {
        curAlphaScale = target;
        _alphaScaleVelocity = 0.0f;
    } else {
        curAlphaScale = engine::Mathf::SmoothDamp(curAlphaScale, target, _alphaScaleVelocity, smoothTime,
                                                  engine::Time::DeltaTime());
    }
    return curAlphaScale * flicker;
}

// Advances the ending timer, so it may run only once a frame; OnLateFrame calls it before the
// point loop and passes the value on.
float TrailRender::RollBend() {
    switch (aeroHorizRollStauts) {
    case TrailStatus::InAerobatics:
        return kMaxBend;
    case TrailStatus::AerobaticsEnding: {
        aerobaticEndingUsedTime += engine::Time::SmoothDeltaTime();
        if (aerobaticEndingUsedTime >= aerobaticEndingTime)
            aeroHorizRollStauts = TrailStatus::AerobaticsEnd;
        const float u =
            aerobaticEndingTime > 0.0f ? std::min(aerobaticEndingUsedTime / aerobaticEndingTime, 1.0f) : 1.0f;
        // Quadratic ease: halfway through the ending the bend is 0.75, a quarter of the full 3. An
        // ending time of zero gives u = 1 and no bend.
        return kMaxBend * (1.0f - u) * (1.0f - u);
    }
    case TrailStatus::AerobaticsEnd:
        break;
    }
    return 0.0f;
}

Vector3 TrailRender::GetPosByIndex(int index, float angle, float bend) const {
    const Vector3 p = GetPos(index);
    // Zero at the head, which keeps the line attached to the wing tip, and growing along the
    // trail. Offset 5.7 gives about 0.2; from 7.5 on the cap of 0.25 holds.
    const float cp = std::min(toCenterPro, Offsets()[index] / kLastOffset * curvePro);
    Vector3 bent;
    if (mainCamera && bend > 0.0f) {
        // The push is strongest when the trail runs along the camera's right axis and vanishes
        // when it is square to it. At the tail in a full roll with an angle of 60 degrees it is
        // 0.25 * 3 * 0.5 * 67.08, about 25 units, to the side the trail already leans.
        const float b = cp * bend * std::sin(std::fabs(90.0f - angle) * engine::Mathf::kDeg2Rad) * TrailLen;
        const Vector3 right = mainCamera->Right();
        if (angle > 90.0f)
            bent = right * -b;
        else if (angle < 90.0f)
            bent = right * b;
    }
    if (!_otherTRender)
        return p;
    // Uses the partner's plain path, not its bent one, so the two trails do not feed their bends
    // into each other.
    const Vector3 partner = _otherTRender->GetPos(index);
    return p + bent + (partner - p) * cp;
}

void TrailRender::OnLateFrame() {
    if (!IsFlying() || !LineRenderer)
        return;
    // Sampling comes before the visibility check, so the ring keeps following the plane while the
    // line is hidden.
    FreshPoints();
    if (!_otherTRender && _pointTargets && _pointTargets->GetParent()) {
        const char* partnerName = _trailType == TrailType::TL ? "TR" : "TL";
        if (engine::Transform* partner = _pointTargets->GetParent()->Find(partnerName))
            _otherTRender = partner->GetGameObject().GetComponentInChildren<TrailRender>(true);
    }
    if (IsMySelf && (isAutoPilot || EnterAnimMgr::IsPlayingNow())) {
        LineRenderer->SetEnabled(false);
        return;
    }
    const float a = CalAlpha();
    _startColor.a = a * _initStartColor.a;
    _endColor.a = a * _initEndColor.a;
    LineRenderer->startColor = _startColor;
    LineRenderer->endColor = _endColor;
    // Must follow FreshPoints and precede every GetPos below, which multiplies its offsets by the
    // new speedPro.
    CalSpeedPro();
    const Vector3 head = GetPos(0);
    if (!IsMySelf) {
        for (int i = 0; i < kOtherPoints; ++i)
            LineRenderer->SetPosition(i, GetPos(i));
        return;
    }
    // Direction from head to tail against the camera's right axis; 90 degrees, the value without a
    // camera, means no sideways bend.
    const float angle = mainCamera ? Vector3::Angle(mainCamera->Right(), GetPos(kPlayerPoints - 1) - head) : 90.0f;
    const float bend = RollBend();
    for (int i = 0; i < kPlayerPoints; ++i)
        LineRenderer->SetPosition(i, GetPosByIndex(i, angle, bend));
}

} // namespace Zarn
