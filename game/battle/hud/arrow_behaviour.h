#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <string>

namespace engine {
class Graphic;
class RectTransform;
} // namespace engine

namespace Zarn {

class UnitManager;

enum class ArrowType : std::uint8_t { RadarArrow = 0, MissileArrow = 1 };

/// One arrow around the HUD's radar centre. A radar arrow points at a unit outside the view,
/// cyan for friends and red for enemies with an icon for bosses and objectives; it turns smoothly
/// to its unit as the camera sees it, sits nearer the centre for units ahead than behind, shrinks
/// with distance and hides while its unit is in view (unless very far). A missile arrow points
/// at an incoming missile and is never hidden by direction.
class ArrowBehaviour : public engine::Component {
public:
    static constexpr float RadarShowDisatanceSqr = 400000000.0f;
    static constexpr float kArrowAlpha = 156.0f * 0.00392f;
    static constexpr float kIconScale = 0.7f;
    static constexpr float kTurnRate = 5.0f;
    static constexpr float kRadialSmoothTime = 0.38f;
    /// To keep clear of a control an arrow comes no nearer the centre than this, moves at most
    /// this far from its own distance, and tries places this far apart.
    static constexpr float kNearestRadial = 160.0f;
    static constexpr float kFarthestShift = 160.0f;
    static constexpr float kClearStep = 8.0f;
    /// How much of an arrow shows where no place near its own is clear of the controls.
    static constexpr float kOverControlAlpha = 0.25f;

    engine::Ref<engine::Transform> ArrowEntity;
    engine::Ref<engine::Graphic> ArrowSprite;
    float DistanceModule = 1.0f;
    engine::Ref<engine::Graphic> IconBox;
    engine::Ref<engine::Graphic> IconSprite;

    void SetVisible(bool visible);
    void SetUpRadarArrow(const UnitManager& player, const UnitManager& target);
    void SetUpRadarArrow(engine::Transform& source, const UnitManager& target);
    void SetMissileArrow(engine::Transform& source, engine::Transform& missile);
    /// False once the target or the source is gone or inactive; the arrow is then hidden.
    bool OnUpdate();

    ArrowType Type() const { return _arrowType; }
    bool IsShown() const { return _visible; }
    float RotateZ() const { return _lastRotateZAngle; }
    float RadialDistance() const;

    /// The target's view point relative to the view's centre; mirrored when behind the camera.
    static engine::Vector3 GetRelativePoint(engine::Vector3 viewport);
    static bool IsInCameraViewport(engine::Vector3 relative);
    /// The arrow's direction in degrees, or -1 for a target in view.
    static float GetRotateZAngle2(engine::Vector3 viewport);
    /// The direction in degrees from the view's centre to a target in view.
    static float InViewAngle(engine::Vector3 viewport);
    /// The radial distance for a target at this depth in front of (or behind) the camera.
    static float RadialDistanceFor(float depth);
    /// The arrow's size factor at this squared distance.
    static float SizeFactor(float distanceSqr);

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;

private:
    bool InShowDistance() const;
    bool TargetViewport(engine::Vector3& viewport) const;
    /// Turns the arrow towards its target; false when the arrow is not to be shown.
    bool SetArrowParentRotate();
    void SetArrowLocalPosition();
    /// The radial distance nearest `y` at which the arrow's body stands clear of the HUD's
    /// controls: `y` itself unless that puts it on one; where none is, `y`, with the arrow faded.
    float ClearOfControls(float y);
    void FadeOverControl(bool over);
    void SetArrowsSize();
    void SetIcon(const std::string& glyph);
    static void ModifyColorAlpha(engine::Graphic* graphic, engine::Color colour);

    float _arrowLocalYVelocity = 0.0f;
    /// The smoothed radial distance, before the arrow gives way to a control.
    float _radialY = -1.0f;
    engine::Vector2 _arrowSize;
    ArrowType _arrowType = ArrowType::RadarArrow;
    float _lastRotateZAngle = 0.0f;
    float _scaleModule = 1.0f;
    engine::Ref<engine::Transform> _src;
    engine::Ref<engine::Transform> _target;
    bool _visible = true;
    bool _iconShown = false;
};

} // namespace Zarn
