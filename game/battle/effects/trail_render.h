#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/flight/aerobatic_type.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
} // namespace engine

namespace Zarn {

class PlayerControl5;
class SpeedControl;
class UnitHierarchyKeeper;

/// A vapour trail from one wing tip: a line laid every frame along the path the tip has flown,
/// read from a short ring of sampled positions and stretched to cover about the same length of
/// sky at any speed. The player's own trails show only when the plane flies faster than its
/// cruise (a boost, a dive, a manoeuvre), fade in and out, bend during a roll and draw towards
/// the other wing's trail along their length; other planes' trails are shorter, straight and
/// steady.
///
/// Right after the trail is switched on only the samples taken since then count: the head is the
/// newest, and any point that would reach further back takes the oldest of them, so a trail never
/// streaks back to where the plane flew before (or to the world's origin).
class TrailRender : public engine::Component {
public:
    enum class TrailType : std::int32_t { TL = 0, TR = 1 };
    enum class TrailStatus : std::int32_t { InAerobatics = 0, AerobaticsEnding = 1, AerobaticsEnd = 2 };
    enum class SpeedStatus : std::int32_t { Normal = 0, SpeedUp = 1, SpeedDown = 2 };

    static constexpr int FramesCount = 30;
    static inline float TrailLen = 67.08f;
    static constexpr float LineWidthStart = 0.25f;
    static constexpr float LineWidthEnd = 0.75f;
    static constexpr int kPlayerPoints = 18;
    static constexpr int kOtherPoints = 8;

    /// Called once by the plane's set-up right after the trail is placed under its wing-tip
    /// anchor ("TL" or "TR"). The player's plane is the one with a flight control.
    void SetUp(engine::GameObject& plane);
    void ChangeSpeedStatus(SpeedStatus newStatus);

    /// The point `index` of the offset table, read from the ring.
    engine::Vector3 GetPos(int index) const;
    int SamplesTaken() const { return _realFramesCount; }

    float curvePro = 0.35f;
    float toCenterPro = 0.25f;
    float curAlphaScale = 1.0f;
    float maxTargetAlphaScale = 1.5f;
    float toMaxSmoothTime = 0.1f;
    float toMinSmoothTime = 0.75f;
    float aeroAndGravityMul = 0.83f;
    float speedUpMul = 2.0f;
    bool isAutoPilot = false;
    TrailStatus aeroHorizRollStauts = TrailStatus::AerobaticsEnd;
    float aerobaticEndingTime = 0.0f;
    float aerobaticEndingUsedTime = 0.0f;
    TrailStatus aeroStatus = TrailStatus::AerobaticsEnd;
    float speedPro = 1.0f;
    SpeedStatus curSpeedStatus = SpeedStatus::Normal;
    bool IsMySelf = false;
    engine::Ref<engine::LineRenderer> LineRenderer;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnObjectDestroyed() override;

private:
    const float* Offsets() const;
    int PointCount() const { return IsMySelf ? kPlayerPoints : kOtherPoints; }
    void FreshPoints();
    void CalSpeedPro();
    float CalAlpha();
    float RollBend();
    engine::Vector3 GetPosByIndex(int index, float angle, float bend) const;
    void Subscribe(bool on);
    bool IsFlying() const;

    void OnUpSpeed() { ChangeSpeedStatus(SpeedStatus::SpeedUp); }
    void OnDownSpeed() { ChangeSpeedStatus(SpeedStatus::SpeedDown); }
    void OnAdjustSpeed() { ChangeSpeedStatus(SpeedStatus::Normal); }
    void OnShowAutopilot(bool on) { isAutoPilot = on; }
    void OnStartAerobatic(AerobaticType type, bool isLeft);
    void OnEndingAeroHorizRoll(AerobaticType type, float timeLeft);
    void OnEndAero() { aeroStatus = TrailStatus::AerobaticsEnd; }

    TrailType _trailType = TrailType::TR;
    engine::Ref<TrailRender> _otherTRender;
    engine::Ref<engine::Transform> _pointTargets;
    int _realFramesCount = 0;
    int _nowFramesIndex = 0;
    std::array<engine::Vector3, FramesCount> _framePositions{};
    float _startTime = 0.0f;
    float _alphaScaleVelocity = 0.0f;
    float _speedUpMulTemp = 1.0f;
    engine::Ref<PlayerControl5> playControl;
    engine::Ref<SpeedControl> _speedControl;
    engine::Ref<engine::Transform> mainCamera;
    engine::Ref<UnitHierarchyKeeper> _keeper;
    bool _subscribed = false;
    engine::Color _initStartColor;
    engine::Color _initEndColor;
    engine::Color _startColor;
    engine::Color _endColor;
};

} // namespace Zarn
