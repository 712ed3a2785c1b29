#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Graphic;
} // namespace engine

namespace Zarn {

enum class RadarPathType : std::uint8_t { Curve = 0, Straight = 1 };

/// The points one lock marker flies through, in the frame's local space; the last is its rest.
struct MovePath {
    std::vector<engine::Vector3> PathPoints;
};

/// The lock display of a target frame: while the missile locks on, the corner markers fly in to
/// their places along a spiral or a straight line, large and faint at first, then flash once the
/// lock time has run. A near target gets a wider spiral and a longer approach than a far one. The
/// markers run on game time, so a paused game holds them.
class LockRectMove : public engine::Component {
public:
    static constexpr float MaxDis = 2500.0f;
    static constexpr float MinDis = 100.0f;
    static constexpr float MaxRadius = 70.0f;
    static constexpr float MinRadius = 20.0f;
    static constexpr int kMaxPointCnt = 11;
    static constexpr float kFlashSeconds = 0.165f;

    std::vector<engine::Ref<engine::GameObject>> ArrowObjs;
    RadarPathType PathType = RadarPathType::Curve;
    int PointCnt = 8;
    float MaxStraightLen = 300.0f;
    float MinStraightLen = 100.0f;

    void StartMove(float distance, float time);
    void SetColor(engine::Color color);
    void SetScale(engine::Vector3 scale);
    const std::vector<MovePath>& Paths() const { return _movePaths; }

    /// The spiral's radius and the straight approach's length for a target this far away.
    static float CurveRadius(float distance);
    float StraightLength(float distance) const;
    /// The point at progress t (0..1) of a uniform Catmull-Rom spline through the points, each end
    /// extended by its mirror.
    static engine::Vector3 PointOnPath(const std::vector<engine::Vector3>& points, float t);

protected:
    void OnObjectCreated() override;

private:
    void CalcPoints();
    std::vector<engine::Vector3> FirstPath() const;
    engine::Routine Move();
    void SetAlpha(float alpha);

    float _distance = 0.0f;
    float _moveTime = 0.0f;
    float _curveRadius = 30.0f;
    float _straightLen = 100.0f;
    engine::Vector3 _orgScale{1.0f, 1.0f, 0.0f};
    engine::Vector3 _fixedPos;
    std::vector<MovePath> _movePaths;
    std::vector<engine::Ref<engine::Graphic>> _sprites;
    engine::Color _color;
};

} // namespace Zarn
