/*
 * Flies a set of markers to their rest places and then flashes them between red and white.
 * StartMove is the entry: it turns the distance into one path per marker and starts the Move
 * routine, which samples those paths once a frame. One path is worked out from the distance, and
 * the others are that path turned around the local origin. OnObjectCreated has to run first, since
 * it records the rest place on which the paths end.
 */
#include "game/battle/hud/lock_rect_move.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"

#include <array>
#include <cmath>

namespace Zarn {

namespace {

using engine::Vector3;

/// The battle's red, the enemy colour, which the markers fly in.
constexpr engine::Color kLockRed{0.980f, 0.353f, 0.196f, 1.0f};
constexpr std::array<float, LockRectMove::kMaxPointCnt> kCurveAngles{30.0f,  60.0f,  90.0f,  120.0f, 150.0f, 180.0f,
                                                                     210.0f, 240.0f, 270.0f, 300.0f, 330.0f};
constexpr float kDistanceSpan = LockRectMove::MaxDis - LockRectMove::MinDis;

// A point on the involute of a circle around the origin. Its distance from there is radius *
// sqrt(1 + theta * theta), so the curve winds outwards as the angle grows.
Vector3 Involute(float radius, float degrees) {
    const float theta = degrees * engine::Mathf::kDeg2Rad;
    return {radius * (std::cos(theta) + theta * std::sin(theta)), radius * (std::sin(theta) - theta * std::cos(theta)),
            0.0f};
}

Vector3 RotateZ(Vector3 v, float degrees) {
    const float a = degrees * engine::Mathf::kDeg2Rad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

} // namespace

void LockRectMove::OnObjectCreated() {
    _color = kLockRed;
    // Without a list of its own the markers are the display's children.
    if (ArrowObjs.empty()) {
        for (std::size_t i = 0; i < GetTransform().ChildCount(); ++i)
            ArrowObjs.emplace_back(&GetTransform().GetChild(i).GetGameObject());
    }
    _sprites.clear();
    for (const engine::Ref<engine::GameObject>& marker : ArrowObjs) {
        _sprites.push_back(marker ? marker->GetComponent<engine::Graphic>() : nullptr);
    }
    // Read before a move shifts the marker. The other markers' own places are not used: CalcPoints
    // derives their rests from this one.
    if (!ArrowObjs.empty() && ArrowObjs.front())
        _fixedPos = ArrowObjs.front()->GetTransform().GetLocalPosition();
}

float LockRectMove::CurveRadius(float distance) {
    if (distance > MaxDis)
        return MinRadius;
    if (distance < MinDis)
        return MaxRadius;
    // Falls linearly with distance: 2500 gives 20, 100 gives 70, and 1300 gives 1200 * 50 / 2400 +
    // 20 = 45.
    return (MaxDis - distance) * (MaxRadius - MinRadius) / kDistanceSpan + MinRadius;
}

float LockRectMove::StraightLength(float distance) const {
    if (distance > MaxDis)
        return MinStraightLen;
    if (distance < MinDis)
        return MaxStraightLen;
    return MinStraightLen + (MaxDis - distance) * (MaxStraightLen - MinStraightLen) / kDistanceSpan;
}

std::vector<Vector3> LockRectMove::FirstPath() const {
    if (PathType == RadarPathType::Straight) {
        // The approach follows the ray from the local origin through the rest place: a rest at
        // (30, 40) with a length of 100 starts at (90, 120).
        const Vector3 outwards = _fixedPos.Normalized();
        return {_fixedPos + outwards * _straightLen, _fixedPos};
    }
    const int count = std::min(PointCnt, kMaxPointCnt);
    // A negative PointCnt has to become 0 before the cast, which would turn it into a huge size.
    std::vector<Vector3> points(static_cast<std::size_t>(std::max(count, 0)));
    const Vector3 origin = Involute(_curveRadius, kCurveAngles[0]);
    // The involute is shifted so that its 30 degree point falls on the rest place, and the path is
    // filled from the back because it runs inwards. With 8 points, i = 0 lands in slot 7 with no
    // offset, and i = 7, at 240 degrees, becomes the start in slot 0.
    for (int i = 0; i < count; ++i) {
        points[static_cast<std::size_t>(count - 1 - i)] =
            _fixedPos + (Involute(_curveRadius, kCurveAngles[i]) - origin);
    }
    return points;
}

void LockRectMove::CalcPoints() {
    _movePaths.clear();
    const std::size_t n = ArrowObjs.size();
    if (n == 0)
        return;
    _curveRadius = CurveRadius(_distance);
    _straightLen = StraightLength(_distance);
    const std::vector<Vector3> first = FirstPath();
    for (std::size_t k = 0; k < n; ++k) {
        MovePath path;
        // Four markers get 0, 90, 180 and 270 degrees.
        const float angle = 360.0f / static_cast<float>(n) * static_cast<float>(k);
        for (const Vector3& point : first)
            path.PathPoints.push_back(RotateZ(point, angle));
        _movePaths.push_back(std::move(path));
    }
}

Vector3 LockRectMove::PointOnPath(const std::vector<Vector3>& points, float t) {
    if (points.empty())
        return Vector3::Zero();
    if (points.size() == 1)
        return points.front();
    // The path's points with one more mirrored at each end, read in place: a lock moves every frame.
    const std::size_t last = points.size() + 1;
    // Indices 1 to points.size() are the real points. The mirrored ends need at least two points,
    // which the early returns ensure.
    const auto control = [&](std::size_t i) {
        if (i == 0)
            return points[0] + (points[0] - points[1]);
        if (i == last)
            return points.back() + (points.back() - points[points.size() - 2]);
        return points[i - 1];
    };
    const int segments = static_cast<int>(points.size()) - 1;
    const float scaled = t * static_cast<float>(segments);
    // Without the cap, t = 1 would name a segment past the end. With 8 points, scaled is 7, index
    // 6 and u 1, which gives exactly the last point. Callers must keep t within 0 to 1, as it is
    // not clamped here.
    const int index = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    const float u = scaled - static_cast<float>(index);
    const Vector3 a = control(static_cast<std::size_t>(index));
    const Vector3 b = control(static_cast<std::size_t>(index + 1));
    const Vector3 c = control(static_cast<std::size_t>(index + 2));
    const Vector3 d = control(static_cast<std::size_t>(index + 3));
    // Runs from b at u = 0 to c at u = 1; a and d just shape the bend, so the curve passes through
    // the path's points.
    return ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
            (-a + c) * u + 2.0f * b) *
           0.5f;
}

void LockRectMove::SetColor(engine::Color color) {
    _color = color;
    for (const engine::Ref<engine::Graphic>& sprite : _sprites) {
        if (sprite)
            sprite->SetColor(color);
    }
}

// Starts from kLockRed, not _color, so the fade in is red whatever colour was set before.
void LockRectMove::SetAlpha(float alpha) {
    engine::Color color = kLockRed;
    color.a = alpha;
    SetColor(color);
}

void LockRectMove::SetScale(Vector3 scale) {
    for (const engine::Ref<engine::GameObject>& marker : ArrowObjs) {
        if (marker)
            marker->GetTransform().SetLocalScale(scale);
    }
}

void LockRectMove::StartMove(float distance, float time) {
    _distance = distance;
    CalcPoints();
    SetColor(kLockRed);
    SetScale(_orgScale * 2.0f);
    _moveTime = time;
    // Ends a move still under way; otherwise two routines would write the same positions, scales
    // and colours.
    StopAllRoutines();
    // ArrowObjs is public and may have changed size, so both lists bound the loop. An inactive
    // frame starts no routine and keeps the rest places set here.
    for (std::size_t k = 0; k < ArrowObjs.size() && k < _movePaths.size(); ++k) {
        if (ArrowObjs[k] && !_movePaths[k].PathPoints.empty())
            ArrowObjs[k]->GetTransform().SetLocalPosition(_movePaths[k].PathPoints.back());
    }
    if (GetGameObject().IsActiveInHierarchy())
        StartRoutine(Move());
}

engine::Routine LockRectMove::Move() {
    const double start = engine::Time::GameTime();
    const Vector3 fromScale = _orgScale * 2.0f;
    // A time of zero skips the loop, so the division by _moveTime is not reached.
    while (engine::Time::GameTime() - start < _moveTime) {
        const float progress = engine::Mathf::Clamp01(static_cast<float>(engine::Time::GameTime() - start) / _moveTime);
        Vector3 scale = Vector3::Lerp(fromScale, _orgScale, progress);
        scale.z = 0.0f;
        SetScale(scale);
        for (std::size_t k = 0; k < ArrowObjs.size() && k < _movePaths.size(); ++k) {
            if (ArrowObjs[k])
                ArrowObjs[k]->GetTransform().SetLocalPosition(PointOnPath(_movePaths[k].PathPoints, progress));
        }
        // Full opacity comes at half the time, while flight and shrinking go on.
        SetAlpha(engine::Mathf::Clamp01(2.0f * progress));
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing progress 1, so the final scale and places are set here.
    SetScale(_orgScale);
    for (std::size_t k = 0; k < ArrowObjs.size() && k < _movePaths.size(); ++k) {
        if (ArrowObjs[k] && !_movePaths[k].PathPoints.empty())
            ArrowObjs[k]->GetTransform().SetLocalPosition(_movePaths[k].PathPoints.back());
    }
    for (const auto& [from, to] :
         {std::pair{kLockRed, engine::Color::White()}, std::pair{engine::Color::White(), kLockRed}}) {
        float passed = 0.0f;
        while (passed < kFlashSeconds) {
            // The cap makes the last step land exactly on the target colour, even after a long
            // frame. The two halves take 0.33 seconds together.
            passed = std::min(passed + engine::Time::DeltaTime(), kFlashSeconds);
            SetColor(engine::Color::Lerp(from, to, passed / kFlashSeconds));
            co_await engine::NextFrame{};
        }
    }
    SetColor(kLockRed);
}

} // namespace Zarn
