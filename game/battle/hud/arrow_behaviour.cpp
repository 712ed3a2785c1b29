/*
 * Turns a target's position in the camera's view into the rotation, radial distance, scale and
 * visibility of one HUD arrow. A set-up method stores source and target; OnUpdate then works in a
 * fixed order: rotation, which also decides visibility, distance for radar arrows only, and size.
 * Rotation and distance are smoothed from values kept between frames. Set-up does not reset these,
 * so an arrow given a new target moves over from where it stood.
 */
#include "game/battle/hud/arrow_behaviour.h"

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/hud_icons.h"
#include "game/battle/hud/radar.h"
#include "game/battle/hud/target_rect_mgr.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"

#include <cmath>

namespace Zarn {

namespace {

using engine::Mathf;
using engine::Vector3;

// The alpha of 1 is not what shows: ModifyColorAlpha replaces it with kArrowAlpha, about 0.61.
constexpr engine::Color kFriendColour{0.235f, 0.784f, 1.0f, 1.0f};
constexpr engine::Color kEnemyColour{0.980f, 0.353f, 0.196f, 1.0f};
/// Within this fraction of the centre on each axis a point is in view: 1 % margin on every side.
constexpr float kViewHalf = 0.49f;

const char* TypeIcon(SpecificType type) {
    switch (type) {
    case SpecificType::Planes:
        return "Plane_Versus_E";
    case SpecificType::BalloonBomb:
        return "Icon_Balloonbomb";
    case SpecificType::AAGun:
        return "Icon_Anti-aircraft_guns";
    case SpecificType::AAMissile:
        return "Icon_Anti-aircraft_empty_missile";
    case SpecificType::RadarUnit:
        return "Icon_Radar";
    case SpecificType::Pilotless:
        return "Icon_UAV";
    default:
        return "";
    }
}

engine::Transform* SourceOf(const UnitManager& unit) {
    if (unit.Keeper && unit.Keeper->Root)
        return unit.Keeper->Root.Get();
    return &const_cast<UnitManager&>(unit).GetTransform();
}

} // namespace

void ArrowBehaviour::OnObjectCreated() {
    // The arrow's pictures are the glyphs "Arrow" in its body and "Icon" in its icon frame.
    if (!ArrowSprite && ArrowEntity) {
        if (engine::Transform* arrow = ArrowEntity->Find("Arrow"))
            ArrowSprite = arrow->GetGameObject().GetComponent<engine::Graphic>();
    }
    if (!IconSprite && IconBox) {
        if (engine::Transform* icon = IconBox->GetTransform().Find("Icon"))
            IconSprite = icon->GetGameObject().GetComponent<engine::Graphic>();
    }
    if (ArrowSprite) {
        if (auto* rect = ArrowSprite->GetGameObject().GetComponent<engine::RectTransform>())
            _arrowSize = rect->GetSizeDelta();
    }
    if (Radar::Exist() && GetTransform().GetParent() != &Radar::Inst()->GetTransform())
        GetTransform().SetParent(&Radar::Inst()->GetTransform(), false);
}

void ArrowBehaviour::OnFirstFrame() {
    GetTransform().SetLocalScale(Vector3::One());
}

// The icon parts need both this flag and _iconShown, while the arrow itself follows the flag
// alone. The flag is kept so that a set-up can apply a new _iconShown without changing the
// visibility.
void ArrowBehaviour::SetVisible(bool visible) {
    _visible = visible;
    for (const engine::Ref<engine::Graphic>& graphic : {ArrowSprite, IconBox, IconSprite}) {
        if (graphic)
            graphic->SetEnabled(visible && ((graphic != IconBox && graphic != IconSprite) || _iconShown));
    }
}

void ArrowBehaviour::ModifyColorAlpha(engine::Graphic* graphic, engine::Color colour) {
    if (graphic == nullptr)
        return;
    colour.a = kArrowAlpha;
    graphic->SetColor(colour);
}

// Does nothing unless IconSprite is a text, since the icon is drawn as a character.
void ArrowBehaviour::SetIcon(const std::string& glyph) {
    if (auto* text = dynamic_cast<engine::Text*>(IconSprite.Get())) {
        text->SetText(glyph);
        text->GetTransform().SetLocalScale({kIconScale, kIconScale, 1.0f});
    }
}

void ArrowBehaviour::SetUpRadarArrow(const UnitManager& player, const UnitManager& target) {
    SetUpRadarArrow(*SourceOf(player), target);
}

void ArrowBehaviour::SetUpRadarArrow(engine::Transform& source, const UnitManager& target) {
    _arrowType = ArrowType::RadarArrow;
    _src = &source;
    // A target without a model leaves _target empty, and the next OnUpdate then hides the arrow
    // and returns false.
    _target = target.Keeper && target.Keeper->Model ? target.Keeper->Model : engine::Ref<engine::Transform>();
    _iconShown = false;
    const bool friendly =
        target.Camp == (BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerCamp() : Camp::Blue);
    ModifyColorAlpha(ArrowSprite.Get(), friendly ? kFriendColour : kEnemyColour);
    if (!friendly) {
        if (target.SpecificType == SpecificType::BossPlanes) {
            _iconShown = true;
            ModifyColorAlpha(IconBox.Get(), kEnemyColour);
            SetIcon(HudIcons::Glyph("Icon_Target_Boss"));
        }
        const GameMode mode = BattleContext::GameMode();
        // Runs after the boss case, so in CLG_SC its icon replaces the boss's. In other modes an
        // empty glyph leaves the icon's text as it was.
        if (HudBattleState::IsFlagTarget(&target) || mode == GameMode::CLG_SC) {
            _iconShown = true;
            if (mode == GameMode::CLG_SC)
                SetIcon(HudIcons::Glyph(target.UnitFlag == 1 ? "Icon_NPC" : "Icon_Player"));
            else if (const std::string glyph = HudIcons::Glyph(TypeIcon(target.SpecificType)); !glyph.empty())
                SetIcon(glyph);
        }
    }
    SetVisible(_visible);
}

void ArrowBehaviour::SetMissileArrow(engine::Transform& source, engine::Transform& missile) {
    _arrowType = ArrowType::MissileArrow;
    _src = &source;
    _target = &missile;
    // Reaches the graphics at the next OnUpdate, through SetVisible.
    _iconShown = false;
}

bool ArrowBehaviour::OnUpdate() {
    // Past this check the later steps use _target and _src without testing them again.
    if (!_target || !_src || !_target->GetGameObject().IsActiveInHierarchy() ||
        !_src->GetGameObject().IsActiveInHierarchy()) {
        SetVisible(false);
        return false;
    }
    // Shown or hidden once a frame: each switch of its graphics costs a layout pass.
    SetVisible(SetArrowParentRotate());
    if (_arrowType == ArrowType::RadarArrow)
        SetArrowLocalPosition();
    SetArrowsSize();
    return true;
}

// A viewport point of (0.8, 0.5) becomes (0.3, 0) ahead of the camera and (-0.3, 0) behind it.
Vector3 ArrowBehaviour::GetRelativePoint(Vector3 v) {
    if (v.z < 0.0f)
        return {0.5f - v.x, 0.5f - v.y, v.z};
    return {v.x - 0.5f, v.y - 0.5f, v.z};
}

bool ArrowBehaviour::IsInCameraViewport(Vector3 r) {
    return r.z >= 0.0f && r.x >= -kViewHalf && r.x <= kViewHalf && r.y >= -kViewHalf && r.y <= kViewHalf;
}

float ArrowBehaviour::GetRotateZAngle2(Vector3 viewport) {
    Vector3 r = GetRelativePoint(viewport);
    // The -1 cannot be mistaken for a direction: atan2 in degrees plus 270 stays between 90 and
    // 450.
    if (IsInCameraViewport(r))
        return -1.0f;
    // Behind the camera x is stretched by a factor of 1 to 3, which swings the arrow towards the
    // sides: 0.5 becomes 0.5 * 2.5 = 1.25, and 0.1 becomes 0.3. From 3 on it stays unchanged.
    if (r.z < 0.0f) {
        const float a = std::fabs(r.x);
        if (a > 0.2f && a < 1.0f)
            r.x *= Mathf::Clamp(5.0f * a, 1.0f, 3.0f);
        else if (a < 3.0f && a > 0.0f)
            r.x *= Mathf::Clamp(3.0f / a, 1.0f, 3.0f);
    }
    // A target straight above gives 90 + 270 = 360, and one to the right gives 0 + 270 = 270.
    return std::atan2(r.y, r.x) * 57.29578f + 270.0f;
}

float ArrowBehaviour::InViewAngle(Vector3 viewport) {
    const Vector3 r = GetRelativePoint(viewport);
    return std::atan2(r.y, r.x) * 57.29578f + 270.0f;
}

bool ArrowBehaviour::TargetViewport(Vector3& viewport) const {
    engine::Camera* camera = HudBattleState::CurrentCamera();
    if (camera == nullptr || !_target)
        return false;
    viewport = camera->WorldToViewportPoint(_target->GetPosition());
    return true;
}

bool ArrowBehaviour::InShowDistance() const {
    // The limit is the square of 20000 units, so no root is needed.
    return (_target->GetPosition() - _src->GetPosition()).SqrMagnitude() <= RadarShowDisatanceSqr;
}

bool ArrowBehaviour::SetArrowParentRotate() {
    Vector3 viewport;
    if (!TargetViewport(viewport))
        return true;
    float a = GetRotateZAngle2(viewport);
    // A radar arrow gives way to the target's own frame while the target is in view and near,
    // unless the radar is told to keep it: then it points from the centre at the target.
    if (_arrowType == ArrowType::RadarArrow && a == -1.0f) {
        // Leaves before the turn is stored, so the arrow later resumes from its old angle.
        if (!Radar::KeepsArrowsInView() && InShowDistance())
            return false;
        if (Radar::KeepsArrowsInView())
            a = InViewAngle(viewport);
    }
    const float d = std::fmod(a, 360.0f);
    // This comes to d - 10: for d = 90 it is (9 - 1) * 10 = 80.
    const float wanted = (2.0f * d / 20.0f - 1.0f) * 10.0f;
    // Each frame covers a share of the way left: at 0.02 s it is 5 * 0.02 = 0.1, and from 0.2 s on
    // the clamp lets the arrow arrive in one step.
    const float angle =
        Mathf::LerpAngle(_lastRotateZAngle, wanted, Mathf::Clamp01(kTurnRate * engine::Time::DeltaTime()));
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    _lastRotateZAngle = angle;
    return true;
}

// Depth 0 fails the first two tests and counts as behind, giving 354. Depth 500 gives 253 and -500
// gives 422.
float ArrowBehaviour::RadialDistanceFor(float z) {
    if (z > 0.0f && z < 500.0f)
        return 303.0f;
    if (z >= 500.0f)
        return 253.0f;
    if (z > -500.0f)
        return 354.0f;
    return 422.0f;
}

float ArrowBehaviour::RadialDistance() const {
    return ArrowEntity ? ArrowEntity->GetLocalPosition().y : 0.0f;
}

void ArrowBehaviour::SetArrowLocalPosition() {
    Vector3 viewport;
    if (!ArrowEntity || !TargetViewport(viewport))
        return;
    if (IsInCameraViewport(GetRelativePoint(viewport)) && !Radar::KeepsArrowsInView())
        return;
    const float goal = RadialDistanceFor(viewport.z) * DistanceModule;
    // The negative start value marks that no distance has been taken yet; the smoothing then
    // begins at the arrow's present place.
    if (_radialY < 0.0f)
        _radialY = ArrowEntity->GetLocalPosition().y;
    _radialY = Mathf::SmoothDamp(_radialY, goal, _arrowLocalYVelocity, kRadialSmoothTime, engine::Time::DeltaTime());
    // The shift away from controls is not fed back into _radialY, where it would disturb the
    // smoothing towards the goal.
    ArrowEntity->SetLocalPosition({0.0f, ClearOfControls(_radialY), 0.0f});
}

void ArrowBehaviour::FadeOverControl(bool over) {
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>())
        group->SetAlpha(over ? kOverControlAlpha : 1.0f);
}

float ArrowBehaviour::ClearOfControls(float y) {
    const std::vector<engine::Rect>& controls = TargetRectMgr::ControlBoxes();
    const auto* body = ArrowEntity ? ArrowEntity->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (controls.empty() || body == nullptr) {
        FadeOverControl(false);
        return y;
    }
    FadeOverControl(false);
    // The nearest clear distance to its own, inwards first at each step; its own where none is.
    const auto clearAt = [&](float at) {
        // The screen box is taken from the body where it stands, so each trial really moves the
        // arrow.
        ArrowEntity->SetLocalPosition({0.0f, at, 0.0f});
        return !TargetRectMgr::Overlaps(TargetRectMgr::ScreenBox(*body), controls);
    };
    if (clearAt(y))
        return y;
    // From 303 the tries run 295, 311, 287, 319 and so on. Inwards they end at 167, as 159 lies
    // below kNearestRadial, and outwards at 463.
    for (float step = kClearStep; step <= kFarthestShift; step += kClearStep) {
        if (y - step >= kNearestRadial && clearAt(y - step))
            return y - step;
        if (clearAt(y + step))
            return y + step;
    }
    // Controls all along its way: it keeps its place and lets the control read through it.
    ArrowEntity->SetLocalPosition({0.0f, y, 0.0f});
    FadeOverControl(true);
    return y;
}

// At 1000 units the result is 1.5 - 0.25 = 1.25; from 2000 units on it stays at 0.5.
float ArrowBehaviour::SizeFactor(float distanceSqr) {
    return 1.5f - std::min(distanceSqr * 0.00000025f, 1.0f);
}

void ArrowBehaviour::SetArrowsSize() {
    const float s = SizeFactor((_target->GetPosition() - _src->GetPosition()).SqrMagnitude());
    if (std::fabs(s - _scaleModule) <= 0.0001f)
        return;
    // With these limits the factor is 1.2 up to about 1095 units and 0.8 from about 1673 on.
    _scaleModule = Mathf::Clamp(s, 0.8f, 1.2f);
    // The arrow is a glyph, so its size is its scale.
    if (ArrowSprite)
        ArrowSprite->GetTransform().SetLocalScale({_scaleModule, _scaleModule, 1.0f});
}

} // namespace Zarn
