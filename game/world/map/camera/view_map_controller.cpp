#include "game/world/map/camera/view_map_controller.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/input/ext_gestures.h"
#include "game/chests/battle_chest_profile.h"
#include "game/core/base/messenger.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/anim/view_collection_res_anim_mgr.h"
#include "game/world/map/views/map_building_pos_mgr.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

constexpr float kTapBlockSeconds = 0.2f;
constexpr float kReturnSize = 4.0f;
// How far a "new" mark bobs above its place.
constexpr float kNewMarkBob = 10.0f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Clamps one axis of the reference point to [-(limit + far), limit + near]: the camera, at its
// negative, may go past the map's far edge (top, right) by `far` and past its near edge by `near`.
// The limits cross when the view is larger than the map; the map then stands in the middle of
// what the page leaves clear.
float ClampAxis(float v, float limit, float far, float near = 0.0f) {
    return limit <= 0.0f ? -0.5f * (far - near) : std::clamp(v, -limit - far, limit + near);
}

engine::Transform* FindChild(engine::Transform* root, const std::string& name) {
    if (root == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        engine::Transform& child = root->GetChild(i);
        if (child.GetGameObject().GetName() == name)
            return &child;
    }
    return nullptr;
}

// The chest slots that were empty when the last battle left the map.
std::vector<std::string> g_emptyChestSlots;

// The chest in a slot that was empty when the battle started; 0 when there is none.
std::int32_t ChestFilledSinceBattle() {
    auto chests = ProfileMgr::Get<BattleChestProfile>();
    if (!chests)
        return 0;
    for (const std::string& slot : g_emptyChestSlots) {
        const auto chest = chests->GetBattleChest(slot);
        if (chest != nullptr && chest->RealtimeState() != BattleChestState::Empty && chest->chestId > 0)
            return chest->chestId;
    }
    return 0;
}

} // namespace

void ViewMapController::Construct() {
    curOrthographicSize = _cameraSize;
    Apply();
}

void ViewMapController::Release() {}

void ViewMapController::IgnoreFinger(bool ignore) {
    if (!Exist())
        return;
    ViewMapController* self = Inst();
    self->ignoreFinger = ignore;
    if (self->MapCanvas) {
        if (auto* group = self->MapCanvas->GetComponent<engine::CanvasGroup>())
            group->SetBlocksRaycasts(!ignore);
    }
}

bool ViewMapController::InMap() const {
    return MapCanvas && MapCanvas->IsActiveInHierarchy();
}

bool ViewMapController::IsBlockBuildingTap() const {
    return ignoreFinger || _draggedThisTouch ||
           (lastOperateTime >= 0.0 && engine::Time::GameTime() - lastOperateTime < kTapBlockSeconds);
}

float ViewMapController::Aspect() const {
    return engine::Screen::height > 0 ? static_cast<float>(engine::Screen::width) / engine::Screen::height : 1.0f;
}

engine::Vector2 ViewMapController::Edge() const {
    if (!Map)
        return {};
    const engine::Vector2 size = Map->GetSizeDelta();
    return {size.x * 0.5f / kUnitsPerWorld, size.y * 0.5f / kUnitsPerWorld};
}

float ViewMapController::Scale() {
    if (baseScale == 0.0f) {
        const float h = engine::Screen::height > 0 ? static_cast<float>(engine::Screen::height) : 1080.0f;
        // The map's canvas keeps the height of 1080 lines whatever the screen.
        baseScale = 1080.0f / h;
    }
    return baseScale * (_cameraSize / 10.0f) / kUnitsPerWorld;
}

engine::Vector3 ViewMapController::ClampPoint(engine::Vector3 p) const {
    const engine::Vector2 edge = Edge();
    const float h = _cameraSize;
    // Canvas units of the page's cover in world units at this size.
    const float toWorld = h / 10.0f / kUnitsPerWorld;
    const float hint = BuildingArea().bottom + 540.0f;
    return {ClampAxis(p.x, edge.x - h * Aspect(), _cover.right * toWorld),
            ClampAxis(p.y, edge.y - h, _cover.top * toWorld, hint * toWorld), 0.0f};
}

void ViewMapController::SetPosition(engine::Vector3 p) {
    const engine::Vector3 v = ClampPoint(p);
    targetPosition = v;
    _refPoint = v;
    _cameraPosition = {-v.x, -v.y};
    Apply();
}

void ViewMapController::Apply() {
    const float k = 10.0f / std::max(_cameraSize, 0.01f);
    const engine::Vector2 offset{-_cameraPosition.x * kUnitsPerWorld * k, -_cameraPosition.y * kUnitsPerWorld * k};
    for (engine::RectTransform* layer : {Map.Get(), mapBuildingRoot.Get()}) {
        if (layer == nullptr)
            continue;
        layer->GetTransform().SetLocalScale({k, k, 1.0f});
        layer->SetAnchoredPosition(offset);
    }
    ClipBuildingsToArea();
}

ViewMapController::ClearArea ViewMapController::BuildingArea() const {
    // The map's canvas keeps 1080 lines; its width follows the screen's shape.
    const float halfWidth = 540.0f * Aspect();
    ClearArea area{-halfWidth, halfWidth - _cover.right, -540.0f, 540.0f - _cover.top};
    if (const engine::RectTransform* h = Hint.Get(); h != nullptr && h->GetGameObject().IsActiveInHierarchy()) {
        const float bottom =
            (h->GetAnchorMin().y - 0.5f) * 1080.0f + h->GetAnchoredPosition().y - h->GetPivot().y * h->GetSizeDelta().y;
        area.bottom = bottom + h->GetSizeDelta().y + kHintGap;
    }
    return area;
}

void ViewMapController::ClipBuildingsToArea() {
    if (!mapBuildingRoot)
        return;
    auto* mask = mapBuildingRoot->GetGameObject().GetComponent<engine::RectMask2D>();
    const float k = mapBuildingRoot->GetTransform().GetLocalScale().x;
    if (mask == nullptr || k <= 0.0f)
        return;
    // The clear area in the layer's own units, as the padding in from the layer's rectangle.
    const engine::Vector2 at = mapBuildingRoot->GetAnchoredPosition();
    const engine::Rect r = mapBuildingRoot->GetRect();
    const ClearArea area = BuildingArea();
    mask->padding = {(area.left - at.x) / k - r.XMin(), (area.bottom - at.y) / k - r.YMin(),
                     r.XMax() - (area.right - at.x) / k, r.YMax() - (area.top - at.y) / k};
}

void ViewMapController::OnEnabled() {
    ExtGestures::OnDragEvt.Add({this, &ViewMapController::OnDrag});
    ExtGestures::OnPinchEvt.Add({this, &ViewMapController::OnPinch});
}

void ViewMapController::OnDisabled() {
    ExtGestures::OnDragEvt.Remove({this, &ViewMapController::OnDrag});
    ExtGestures::OnPinchEvt.Remove({this, &ViewMapController::OnPinch});
    StopAllRoutines();
    // Stopped tweens never reach their end, so their flags would block every gesture.
    isTweeningOrthographicSize = false;
    isTweeningPosition = false;
    _returningFromBattle = false;
}

void ViewMapController::OnFirstFrame() {
    curOrthographicSize = _cameraSize;
    Apply();
    StartRoutine(ReturnFromBattle());
}

void ViewMapController::OnDrag(engine::DragGesture& gesture) {
    OnGesture(gesture);
}

void ViewMapController::OnPinch(engine::PinchGesture& gesture) {
    OnGesture(gesture);
}

void ViewMapController::OnGesture(engine::Gesture& gesture) {
    if (!IsActiveAndEnabled() || !InMap() || ignoreFinger)
        return;
    auto* drag = gesture.As<engine::DragGesture>();
    auto* pinch = gesture.As<engine::PinchGesture>();
    if ((drag != nullptr || pinch != nullptr) && _forbiddenCtrl)
        return;
    if (IsMovingToFocus())
        return;
    if (drag != nullptr && !isInPinch) {
        if (gesture.phase == engine::GesturePhase::Ended)
            DragEnd(gesture.fingers);
        else if (gesture.phase == engine::GesturePhase::Updated)
            DragMove(drag->deltaMove, gesture.fingers, engine::Time::UnscaledDeltaTime());
    } else if (pinch != nullptr && !isInDrag) {
        if (gesture.phase == engine::GesturePhase::Started) {
            velocity = {};
        } else if (gesture.phase == engine::GesturePhase::Updated) {
            lastOperateTime = engine::Time::GameTime();
            isInPinch = true;
            Zoom(pinch->delta, false);
        } else if (gesture.phase == engine::GesturePhase::Ended) {
            isInPinch = false;
            Zoom(pinch->delta, true);
        }
    }
}

void ViewMapController::DragMove(engine::Vector2 move, const engine::TouchList& fingers, float unscaledDelta) {
    isInDrag = true;
    lastOperateTime = engine::Time::GameTime();
    _movedThisFrame = true;
    if (move.SqrMagnitude() > 0.0f)
        _draggedThisTouch = true;
    if (unscaledDelta > 0.0f) {
        const float k = Clamp01(unscaledDelta * 10.0f);
        velocity = velocity + (move * (1.0f / unscaledDelta) - velocity) * k;
    }
    Pan(move);
    if (fingers.Count() >= 2) {
        const float d = fingers.Gap();
        if (lastFingerDis == 0.0f)
            lastFingerDis = d;
        Zoom(d - lastFingerDis, false);
        lastFingerDis = d;
    }
}

void ViewMapController::DragEnd(const engine::TouchList& fingers) {
    isInDrag = false;
    targetPosition = _refPoint;
    if (fingers.Count() >= 2) {
        Zoom(fingers.Gap() - lastFingerDis, true);
        lastFingerDis = 0.0f;
    }
}

void ViewMapController::Zoom(float delta, bool end) {
    // A guide's hole over a building stays over it.
    if (TutorialMgr::IsWork())
        return;
    pinchEnd = end;
    ScaleBy(end ? -3.0f * delta : -delta);
}

void ViewMapController::ScaleBy(float s) {
    const float step = engine::Time::DeltaTime() * scaleSpeed * s;
    curOrthographicSize =
        std::clamp(curOrthographicSize + step, UltimateMinOrthographicSize(), UltimateMaxOrthographicSize());
    if (s <= 0.0f)
        return;
    // Zooming out near an edge pushes the view back inside.
    const engine::Vector2 edge = Edge();
    const float h = curOrthographicSize;
    const float a = Aspect();
    engine::Vector3 cam{_cameraPosition.x, _cameraPosition.y, 0.0f};
    const float x = cam.x;
    if (x - h * a < -edge.x)
        cam.x += step;
    if (x + h * a > edge.x)
        cam.x -= step;
    const float y = cam.y;
    if (y - h < -edge.y)
        cam.y += step;
    if (y + h > edge.y)
        cam.y -= step;
    const engine::Vector3 clamped = ClampPoint({-cam.x, -cam.y, 0.0f});
    _refPoint = clamped;
    _cameraPosition = {-clamped.x, -clamped.y};
    Apply();
}

void ViewMapController::Pan(engine::Vector2 screenMove) {
    if (!InMap())
        return;
    const float scale = Scale();
    SetPosition(_refPoint + engine::Vector3{screenMove.x * scale, screenMove.y * scale, 0.0f});
}

void ViewMapController::OnLateFrame() {
    const engine::Input& input = engine::Input::Main();
    bool began = input.GetMouseButtonDown(0);
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began)
        began = true;
    Step(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime(), began);
    ClipBuildingsToArea();
    KeepNamePlatesOnScreen();
    KeepNewMarksWithTheirBuildings();
    KeepPromptsInArea();
}

float ViewMapController::PlateRestY(engine::RectTransform& plate) {
    std::erase_if(_plateRestY, [](const auto& entry) { return !entry.first; });
    for (const auto& [rect, y] : _plateRestY)
        if (rect.Get() == &plate)
            return y;
    _plateRestY.emplace_back(&plate, plate.GetAnchoredPosition().y);
    return _plateRestY.back().second;
}

namespace {

// Shows or hides a name plate without touching its active state, which its view binds: a hidden
// plate takes no taps either.
void ShowPlate(engine::RectTransform& plate, bool shown) {
    auto* group = plate.GetGameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        if (shown)
            return;
        group = &plate.GetGameObject().AddComponent<engine::CanvasGroup>();
    }
    const float alpha = shown ? 1.0f : 0.0f;
    if (group->GetAlpha() == alpha)
        return;
    group->SetAlpha(alpha);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}

} // namespace

// A building's name plate ("Frame" on a mission or boss, "NamePlate" on a resource base) stands
// centred under it. Near the sides of the clear area (the screen's left edge, the strip of the
// page's column at the right) the plate slides along, so that its name and level stay whole, but
// never so far that it leaves the middle of its building. Near the clear area's bottom (the hint,
// or the screen's bottom edge) it rises to stand inside it, again never past its building's
// middle. A plate that cannot come wholly into the clear area belongs to a building lying off the
// screen or under the page's panels: it hides with its building until the view brings it out.
void ViewMapController::KeepNamePlatesOnScreen() {
    if (!mapBuildingRoot)
        return;
    constexpr float kMargin = 8.0f;   // canvas units kept clear inside the area's edges
    constexpr float kOverlap = 40.0f; // the plate still reaches this far past its building's middle
    const float k = mapBuildingRoot->GetTransform().GetLocalScale().x;
    if (k <= 0.0f)
        return;
    const ClearArea area = BuildingArea();
    const float left = area.left + kMargin;
    const float right = area.right - kMargin;
    const engine::Vector2 rootAt = mapBuildingRoot->GetAnchoredPosition();
    engine::Transform& root = mapBuildingRoot->GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& view = root.GetChild(i).GetGameObject();
        auto* viewRect = view.GetComponent<engine::RectTransform>();
        if (viewRect == nullptr)
            continue;
        const engine::Vector2 viewAt = viewRect->GetAnchoredPosition();
        for (const char* name : {"Frame", "NamePlate"}) {
            engine::Transform* plate = view.GetTransform().Find(name);
            auto* rect = plate != nullptr ? plate->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (rect == nullptr)
                continue;
            const float half = rect->GetSizeDelta().x * 0.5f;
            const float centre = rootAt.x + k * viewAt.x;
            const float restY = PlateRestY(*rect);
            const float middle = rootAt.y + k * (viewAt.y + restY);
            const float halfHeight = k * rect->GetSizeDelta().y * 0.5f;
            float shift = 0.0f;
            if (centre - k * half < left)
                shift = (left - (centre - k * half)) / k;
            else if (centre + k * half > right)
                shift = (right - (centre + k * half)) / k;
            const float most = std::max(half - kOverlap, 0.0f);
            shift = std::clamp(shift, -most, most);
            const float plateLeft = centre + k * (shift - half);
            const float plateRight = centre + k * (shift + half);
            // How far the plate must rise to stand in the area, a margin above the screen's edge.
            const float need = std::max(area.bottom, -540.0f + kMargin) - (middle - halfHeight);
            const float highest = std::max(-restY - rect->GetSizeDelta().y * 0.5f, 0.0f);
            const float rise = std::clamp(need / k, 0.0f, highest);
            const bool cut = plateLeft < left - 0.01f || plateRight > right + 0.01f ||
                             middle + k * rise + halfHeight > area.top ||
                             middle + k * rise - halfHeight < area.bottom - 0.01f;
            ShowPlate(*rect, !cut);
            const engine::Vector2 at = rect->GetAnchoredPosition();
            const engine::Vector2 place{shift, restY + rise};
            if (std::abs(at.x - place.x) > 0.01f || std::abs(at.y - place.y) > 0.01f)
                rect->SetAnchoredPosition(place);
        }
    }
}

// A resource base's collect prompt stands over it. Near the page's top strip or an edge of the
// clear area it moves in until it stands whole inside, the height of its bob included, so that
// the clip never cuts it; a base outside the area keeps its prompt with it.
void ViewMapController::KeepPromptsInArea() {
    if (!mapBuildingRoot)
        return;
    constexpr float kMargin = 8.0f; // canvas units kept clear inside the area's edges
    constexpr float kBob = 12.0f;   // how far the card bobs above its place, in the base's units
    const float k = mapBuildingRoot->GetTransform().GetLocalScale().x;
    if (k <= 0.0f)
        return;
    const ClearArea area = BuildingArea();
    const engine::Vector2 rootAt = mapBuildingRoot->GetAnchoredPosition();
    engine::Transform& root = mapBuildingRoot->GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& view = root.GetChild(i).GetGameObject();
        auto* viewRect = view.GetComponent<engine::RectTransform>();
        engine::Transform* prompt = view.GetTransform().Find("Prompt");
        auto* rect = prompt != nullptr ? prompt->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (viewRect == nullptr || rect == nullptr || !rect->GetGameObject().IsActiveInHierarchy())
            continue;
        const engine::Vector2 viewAt = viewRect->GetAnchoredPosition();
        const float centreX = rootAt.x + k * viewAt.x;
        const float centreY = rootAt.y + k * viewAt.y;
        const float restY = PlateRestY(*rect);
        if (centreX < area.left || centreX > area.right || centreY < area.bottom || centreY > area.top) {
            if (std::abs(rect->GetAnchoredPosition().y - restY) > 0.01f || rect->GetAnchoredPosition().x != 0.0f)
                rect->SetAnchoredPosition({0.0f, restY});
            continue;
        }
        const float halfW = rect->GetSizeDelta().x * 0.5f;
        const float halfH = rect->GetSizeDelta().y * 0.5f;
        engine::Vector2 place{0.0f, restY};
        const float top = centreY + k * (place.y + halfH + kBob);
        if (top > area.top - kMargin)
            place.y -= (top - (area.top - kMargin)) / k;
        const float bottom = centreY + k * (place.y - halfH);
        if (bottom < area.bottom + kMargin)
            place.y += (area.bottom + kMargin - bottom) / k;
        const float left = centreX + k * (place.x - halfW);
        const float right = centreX + k * (place.x + halfW);
        if (left < area.left + kMargin)
            place.x += (area.left + kMargin - left) / k;
        else if (right > area.right - kMargin)
            place.x -= (right - (area.right - kMargin)) / k;
        const engine::Vector2 at = rect->GetAnchoredPosition();
        if (std::abs(at.x - place.x) > 0.01f || std::abs(at.y - place.y) > 0.01f)
            rect->SetAnchoredPosition(place);
    }
}

// A building's "new" mark stands at its top right corner. It shows only while the building's
// middle and the whole mark (as high as its bob takes it) are in the clear area, so that a
// building off the edge or under the page's panels leaves no mark floating over the map without
// it, and no mark shows cut by the clip.
void ViewMapController::KeepNewMarksWithTheirBuildings() {
    if (!mapBuildingRoot)
        return;
    const float k = mapBuildingRoot->GetTransform().GetLocalScale().x;
    const ClearArea area = BuildingArea();
    const engine::Vector2 rootAt = mapBuildingRoot->GetAnchoredPosition();
    engine::Transform& root = mapBuildingRoot->GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& view = root.GetChild(i).GetGameObject();
        engine::Transform* mark = view.GetTransform().Find("New/Mark");
        auto* viewRect = view.GetComponent<engine::RectTransform>();
        auto* markRect =
            mark != nullptr ? mark->GetParent()->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (mark == nullptr || viewRect == nullptr || markRect == nullptr)
            continue;
        const engine::Vector2 at = rootAt + viewRect->GetAnchoredPosition() * k;
        // Where the mark rests, not where its bob has taken it, so that it does not flicker.
        const engine::Vector2 centre =
            at + engine::Vector2{markRect->GetAnchoredPosition().x, PlateRestY(*markRect)} * k;
        const engine::Vector2 half = markRect->GetSizeDelta() * (0.5f * k);
        const bool onScreen = at.x >= area.left && at.x <= area.right && at.y >= area.bottom && at.y <= area.top &&
                              centre.x - half.x >= area.left && centre.x + half.x <= area.right &&
                              centre.y + half.y + kNewMarkBob * k <= area.top;
        if (mark->GetGameObject().IsActiveSelf() != onScreen)
            mark->GetGameObject().SetActive(onScreen);
    }
}

void ViewMapController::Step(float dt, float unscaledDt, bool touchBegan) {
    if (pinchEnd && !IsMovingToFocus()) {
        if (curOrthographicSize < minOrthographicSize - 0.001f)
            curOrthographicSize = Lerp(curOrthographicSize, minOrthographicSize, endScaleSpringSpeed * dt);
        if (curOrthographicSize > maxOrthographicSize + 0.001f)
            curOrthographicSize = Lerp(curOrthographicSize, maxOrthographicSize, endScaleSpringSpeed * dt);
    }
    if (std::abs(_cameraSize - curOrthographicSize) > 0.01f) {
        _cameraSize = Lerp(_cameraSize, curOrthographicSize, endScaleSpringSpeed * dt);
        Apply();
    }
    const engine::Vector3 p = _refPoint;
    const engine::Vector3 v = ClampPoint(p + (targetPosition - p) * Clamp01(moveSpringSpeed * dt));
    if ((v - p).SqrMagnitude() > 1e-12f)
        SetPosition(v);
    if (touchBegan) {
        velocity = {};
        _draggedThisTouch = false;
    }
    // A finger held still on the map leaves nothing to fling when it lifts.
    if (isInDrag && !_movedThisFrame)
        velocity = velocity * (1.0f - Clamp01(unscaledDt * 10.0f));
    _movedThisFrame = false;
    if (velocity.SqrMagnitude() < 1e-10f || isInDrag)
        return;
    const float keep = std::pow(decelerationRate, unscaledDt);
    velocity = velocity * keep;
    if (std::abs(velocity.x) < 1.0f)
        velocity.x = 0.0f;
    if (std::abs(velocity.y) < 1.0f)
        velocity.y = 0.0f;
    Pan(velocity * unscaledDt);
}

engine::Vector3 ViewMapController::FindBuidingPosition(const std::string& posId) const {
    engine::Transform* child = mapBuildingRoot ? FindChild(&mapBuildingRoot->GetTransform(), posId) : nullptr;
    engine::Vector3 local{};
    if (child != nullptr)
        local = child->GetLocalPosition();
    // Back from a battle the views are not placed yet; the position's marker stands where its
    // view will.
    else if (!MapBuildingPosMgr::Exist() || !MapBuildingPosMgr::Inst()->TryGetLocalPos(posId, local))
        return {};
    return {-local.x / kUnitsPerWorld, -local.y / kUnitsPerWorld, 0.0f};
}

void ViewMapController::FocusMissionBuilding(const std::string& posId, float targetSize) {
    SGData::Put("FocusBuilding", engine::Value(posId), SGData::DataScope::Game);
    SGData::Put("orthographicSize", engine::Value(curOrthographicSize), SGData::DataScope::Game);
    float size = targetSize < 0.0f ? curOrthographicSize / 1.8f : targetSize;
    size = std::max(size, UltimateMinOrthographicSize());
    pinchEnd = true;
    StopRoutine(_sizeTween);
    _sizeTween = StartRoutine(TweenSize(0.0f, false, size, tempTweenSizeTime, tempEaseType));
    StopRoutine(_positionTween);
    _positionTween = StartRoutine(TweenPosition(FindBuidingPosition(posId), tempTweenPosTime, posId));
}

void ViewMapController::FocusBuildingImmediate(const std::string& posId, float targetSize) {
    float size = targetSize < 0.0f ? curOrthographicSize / 1.8f : targetSize;
    size = std::max(size, UltimateMinOrthographicSize());
    curOrthographicSize = size;
    _cameraSize = size;
    SetPosition(FindBuidingPosition(posId));
}

engine::Routine ViewMapController::TweenSize(float from, bool hasFrom, float to, float time,
                                             EasingCurvesUtil::EaseType ease) {
    isTweeningOrthographicSize = true;
    if (hasFrom) {
        curOrthographicSize = from;
        _cameraSize = from;
        Apply();
    } else {
        from = curOrthographicSize;
    }
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= time)
            break;
        curOrthographicSize = EasingCurvesUtil::Easing(from, to, elapsed / time, ease);
    }
    isTweeningOrthographicSize = false;
}

engine::Routine ViewMapController::TweenPosition(engine::Vector3 to, float time, std::string posId) {
    isTweeningPosition = true;
    const engine::Vector3 from = targetPosition;
    const engine::Vector3 way = to - from;
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= time)
            break;
        const float t = EasingCurvesUtil::easeOutQuad(0.0f, 1.0f, elapsed / time);
        SetPosition(from + way * t);
    }
    isTweeningPosition = false;
    if (SGData::PopBool("newBossOpen", false, SGData::DataScope::Scene))
        Messenger<std::string>::Broadcast("BossBuildingFocused", posId, MessengerMode::DontRequireListener);
}

void ViewMapController::NoteEmptyChestSlots() {
    g_emptyChestSlots.clear();
    auto chests = ProfileMgr::Get<BattleChestProfile>();
    if (!chests)
        return;
    for (const std::string& slot : chests->GetAllSlots()) {
        const auto chest = chests->GetBattleChest(slot);
        if (chest == nullptr || chest->RealtimeState() == BattleChestState::Empty)
            g_emptyChestSlots.push_back(slot);
    }
}

engine::Routine ViewMapController::ReturnFromBattle() {
    const engine::Value focus = SGData::Pop("FocusBuilding", SGData::DataScope::Game);
    _returningFromBattle = focus.Type() == engine::ValueType::String;
    if (!_returningFromBattle)
        co_return;
    const std::string posId = focus.ToString();
    curOrthographicSize = kReturnSize;
    _cameraSize = kReturnSize;
    SetPosition(FindBuidingPosition(posId));
    co_await engine::WaitForSeconds{tempTweenSizeWaitTime};
    const float back = SGData::PopFloat("orthographicSize", 10.0f, SGData::DataScope::Game);
    _sizeTween = StartRoutine(TweenSize(kReturnSize, true, back, tempTweenSizeTime2, tempEaseType2));
    const engine::Value completed = SGData::Pop("CompleteMission", SGData::DataScope::Game);
    if (!completed.IsNone()) {
        co_await engine::WaitForSeconds{0.3f};
        if (ViewCollectionResAnimMgr::Exist())
            ViewCollectionResAnimMgr::Inst()->DisplayMissionCompleteAnim(posId);
    }
    std::int32_t chest = SGData::PopInt("newChestFlag", 0, SGData::DataScope::Game);
    if (chest < 1 && !completed.IsNone())
        chest = ChestFilledSinceBattle();
    g_emptyChestSlots.clear();
    if (chest >= 1) {
        // The chest sets out once the victory ribbon has gone, so that it never flies over its word.
        co_await engine::WaitWhile{[this] {
            return isTweeningOrthographicSize || !ViewCollectionResAnimMgr::IsMissionCompleteAnimFinished();
        }};
        auto param = ZarnGUI::PageParam::Hash("chestId", chest, "posId", posId);
        ZarnGUI::PageMgr::ShowTipPage("PopPage_ChestAnim", param.get());
    }
    _returningFromBattle = false;
}

} // namespace Zarn
