/*
 * Moves a perspective camera over a flat map and turns gestures into pans, zoom levels and a
 * selected region. The gesture handlers, subscribed while the component is enabled, either shift
 * the camera at once or leave a velocity or a flight for Step to carry on frame by frame. Step
 * ends by pushing the view back inside the map's limits, so a pan may overshoot until then. The
 * fit distance, the map rectangles and the pixel rate are kept once worked out, and
 * ReloadLimitScale renews them when the camera's aspect changes. Distance is measured along z,
 * with the camera on the map's smaller-z side.
 */
#include "game/world/territory/map/map_mgr_interaction.h"

#include "engine/base/log.h"
#include "engine/input/gestures/gesture.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/input/ext_gestures.h"
#include "game/core/base/messenger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zarn {

namespace {

constexpr const char* kTerritoryPrefix = "Territory_";

// Equal ends give 0 instead of a division by zero, and a value outside the range is held at 0 or
// 1.
float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// Eases a flight in and out. The halves meet at 0.5 when t is 0.5 (8 * 0.0625 on one side, 1 - 1/2
// on the other); at t 0.25 just 0.03125 of the way is done.
float QuartInOut(float t) {
    return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
}

void BroadcastLevel(std::int32_t level) {
    Messenger<std::int32_t>::Broadcast("MSG_TerritoryLODChange", level, MessengerMode::DontRequireListener);
}

// How far the view [viewLo, viewHi] moves along one axis to stay on the map [lo, hi]: a view wider
// than the map is centred on it, so that the sea bands on either side are equal.
float KeepWithin(float lo, float hi, float viewLo, float viewHi) {
    // Past this test the view is narrower than the map, so it can stick out on one side at most.
    // On a map from -10 to 10, a view of 6 to 12 gives -2 and a view of -12 to -6 gives 2.
    if (viewHi - viewLo >= hi - lo)
        return (lo + hi) / 2.0f - (viewLo + viewHi) / 2.0f;
    if (hi < viewHi)
        return hi - viewHi;
    if (lo > viewLo)
        return lo - viewLo;
    return 0.0f;
}

} // namespace

engine::Transform& MapMgrInteraction::Map() const {
    return GetGameObject().GetTransform();
}

// The camera is looked up by name on first need and then kept; while none is found, a later call
// looks again. The result can be null, so callers test it before use.
engine::Camera* MapMgrInteraction::mainCamera() {
    if (mapCamera == nullptr) {
        if (engine::GameObject* found = engine::GameObject::Find("MapCamera").Get())
            mapCamera = found->GetComponent<engine::Camera>();
    }
    return mapCamera;
}

// A camera at z -25 before a map at z 0 gives 25. Without a camera the result is 0, which reads as
// being closer than any zoom level.
float MapMgrInteraction::Distance() {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return 0.0f;
    return Map().GetPosition().z - camera->GetGameObject().GetTransform().GetPosition().z;
}

// The extra unit keeps a camera resting at the critical level from counting as the overview: with
// the default distance of 25, it starts beyond 26.
bool MapMgrInteraction::IsOverView() {
    return Distance() > camDisLevel[static_cast<std::size_t>(criticalLev)] + 1.0f;
}

float MapMgrInteraction::MapWidthScale() const {
    return Map().GetLocalScale().x;
}

float MapMgrInteraction::MapHeightScale() const {
    return Map().GetLocalScale().y;
}

// The size is in the map's local units, before its scale. A size left at zero is replaced by the
// default, and the replacement is stored.
engine::Vector2 MapMgrInteraction::MapSize() {
    if (_mapSize.SqrMagnitude() < 1e-10f)
        _mapSize = {136.52f, 61.44f};
    return _mapSize;
}

// An area of 0 means "not worked out yet". The rectangle is centred on (0, 0), not on the map's
// position, so world points must have that position subtracted before they are compared with it. A
// later change of scale shows after ReloadLimitScale has cleared the cache.
engine::Rect MapMgrInteraction::RealMapRect() {
    if (_realRect.width * _realRect.height == 0.0f) {
        const float w = MapWidthScale(), h = MapHeightScale();
        const engine::Vector2 size = MapSize();
        _realRect = {-w * size.x / 2.0f, -h * size.y / 2.0f, w * size.x, h * size.y};
    }
    return _realRect;
}

// The real rectangle drawn in by the margins. At scale 1, a left margin of 200 and a right one of
// 100 move the left edge from -68.26 to -66.26 and cut the width from 136.52 to 133.52, so the
// right edge lands on 67.26.
engine::Rect MapMgrInteraction::MapRect() {
    if (_limitRect.width * _limitRect.height == 0.0f) {
        const engine::Rect real = RealMapRect();
        const float w = MapWidthScale(), h = MapHeightScale();
        const engine::Vector2 size = MapSize();
        const auto [left, right, top, bottom] = limitBorder;
        _limitRect = {-(real.width / 2.0f - left / 100.0f), -(real.height / 2.0f - bottom / 100.0f),
                      w * (size.x - (left + right) / 100.0f), h * (size.y - (top + bottom) / 100.0f)};
    }
    return _limitRect;
}

// Here 0 stands for "not known", so a call made before the camera exists does not stop a later one
// from working it out.
float MapMgrInteraction::MaxFitScreenDistance() {
    if (_maxFitScreenDis == 0.0f)
        _maxFitScreenDis = GetFrustumDistance();
    return _maxFitScreenDis;
}

float MapMgrInteraction::GetFrustumDistance() {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return 0.0f;
    // Half the vertical field of view, turned from degrees into radians.
    const float half = camera->fieldOfView * std::numbers::pi_v<float> / 360.0f;
    const engine::Rect limit = MapRect();
    // The distance at which half the rectangle's height fills half the view; the width is first
    // divided by the aspect to get a height to compare. With a field of view of 60, an aspect of
    // 16:9 and the default map, the height needs about 53.2 and the width 66.5, so the result is
    // 67 - 1 = 66.
    const float byHeight = limit.height / 2.0f / std::tan(half);
    const float byWidth = limit.width / camera->Aspect() / 2.0f / std::tan(half);
    // Zoomed out the whole map shows, in any window's shape: the overview is where a player sees
    // all three zones at once, so the shape that leaves sea bands wins over the one that crops.
    return std::ceil(std::max(byHeight, byWidth)) - 1.0f;
}

void MapMgrInteraction::ReloadLimitScale() {
    // Read before it is overwritten, because the test for a player at the whole map compares the
    // camera with the old fit.
    const float oldFit = _maxFitScreenDis;
    // The rectangles must be cleared first: GetFrustumDistance reads them through MapRect and
    // would otherwise use the cached ones.
    _realRect = {};
    _limitRect = {};
    _maxFitScreenDis = GetFrustumDistance();
    camDisLevel[4] = _maxFitScreenDis;
    engine::Camera* camera = mainCamera();
    if (camera == nullptr || _maxFitScreenDis == 0.0f)
        return;
    _fitAspect = camera->Aspect();
    // A player who was looking at the whole map keeps seeing all of it in the new shape; one
    // zoomed in stays where he was, unless the new shape's fit lies closer than that.
    const bool whole =
        (CurrentFocusLevel >= scaleLevel - 1 || (oldFit > 0.0f && Distance() >= oldFit - 0.5f)) && !_tweenActive;
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    engine::Vector3 p = cam.GetPosition();
    if (whole || Distance() > _maxFitScreenDis)
        p.z = Map().GetPosition().z - _maxFitScreenDis;
    cam.SetPosition(p);
    // During a flight Step writes the position from _orgPos and _tgtPos, so the target has to
    // change too. A flight to the last level ends at the new fit. Another one is only drawn closer
    // when it lies beyond the fit, and closer means a larger z, hence the max: with a fit of 60
    // and the map at 0, a target of -66 becomes -60.
    if (_tweenActive && CurrentFocusLevel >= scaleLevel - 1)
        _tgtPos.z = Map().GetPosition().z - _maxFitScreenDis;
    else if (_tweenActive)
        _tgtPos.z = std::max(_tgtPos.z, Map().GetPosition().z - _maxFitScreenDis);
    // Screen pixels per world unit when the limit rectangle's height fills the screen: 1080 pixels
    // over 61.44 units is about 17.6. Pan and PinchStep divide by it.
    _fixedRate = static_cast<float>(camera->PixelHeight()) / MapRect().height;
}

// The last zoom level starts at distance 0 and gets its real value here; with 0, a flight to that
// level would end on the map's own plane.
void MapMgrInteraction::OnObjectCreated() {
    if (MaxFitScreenDistance() == 0.0f)
        return;
    camDisLevel[4] = _maxFitScreenDis;
    if (engine::Camera* camera = mainCamera()) {
        _fitAspect = camera->Aspect();
        _fixedRate = static_cast<float>(camera->PixelHeight()) / MapRect().height;
    }
}

// Enabling again puts the camera back over the whole map. The four subscriptions hold a pointer to
// this object, so a handler added here needs its counterpart in OnDisabled.
void MapMgrInteraction::OnEnabled() {
    CenterMap();
    ExtGestures::OnTapEvt.Add({this, &MapMgrInteraction::OnTap});
    ExtGestures::OnDoubleTapEvt.Add({this, &MapMgrInteraction::OnDoubleTapGesture});
    ExtGestures::OnDragEvt.Add({this, &MapMgrInteraction::OnDrag});
    ExtGestures::OnPinchEvt.Add({this, &MapMgrInteraction::OnPinch});
}

void MapMgrInteraction::OnDisabled() {
    ExtGestures::OnTapEvt.Remove({this, &MapMgrInteraction::OnTap});
    ExtGestures::OnDoubleTapEvt.Remove({this, &MapMgrInteraction::OnDoubleTapGesture});
    ExtGestures::OnDragEvt.Remove({this, &MapMgrInteraction::OnDrag});
    ExtGestures::OnPinchEvt.Remove({this, &MapMgrInteraction::OnPinch});
}

// Takes a point in the map's local space, moves it to the world and backs off along the map's
// forward axis. Sharing the map's rotation keeps the view square to the plane, which the use of
// Distance as a screen depth relies on.
void MapMgrInteraction::SetDestinationAndDistance(engine::Vector2 local, float distance) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return;
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    cam.SetRotation(Map().GetRotation());
    cam.SetPosition(Map().TransformPoint({local.x, local.y, 0.0f}) - Map().Forward() * distance);
}

// Jumps without a flight and therefore announces the level at once, while CameraTweenMove leaves
// that to the end of the flight in Step.
void MapMgrInteraction::CenterMapPosition(engine::Vector2 local, std::int32_t level) {
    level = std::clamp(level, 0, scaleLevel - 1);
    SetDestinationAndDistance(local, camDisLevel[static_cast<std::size_t>(level)]);
    CurrentFocusLevel = level;
    BroadcastLevel(level);
}

void MapMgrInteraction::CenterMap() {
    SetDestinationAndDistance({0.0f, 0.0f}, MaxFitScreenDistance());
    // The whole map is the zoom's last level: the slider and the level of detail say so too.
    CurrentFocusLevel = scaleLevel - 1;
    BroadcastLevel(CurrentFocusLevel);
}

// Starts a flight that Step carries out. The z of the given point is ignored, as the level decides
// the distance. Without force, a flight under way keeps its target; with force it is replaced from
// the camera's present position, and its callback is dropped without being called.
void MapMgrInteraction::CameraTweenMove(engine::Vector3 world, std::int32_t level, bool force,
                                        std::function<void()> callback) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return;
    level = std::clamp(level, 0, scaleLevel - 1);
    CurrentFocusLevel = level;
    if (_tweenActive && !force)
        return;
    _tweenActive = true;
    _tweenTime = 0.0f;
    _orgPos = camera->GetGameObject().GetTransform().GetPosition();
    _tgtPos = {world.x, world.y, Map().GetPosition().z - camDisLevel[static_cast<std::size_t>(level)]};
    _tweenDone = std::move(callback);
}

// Passing the camera's own position keeps x and y, so just the distance changes.
void MapMgrInteraction::SetFocusLevel(std::int32_t level) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr || level == CurrentFocusLevel)
        return;
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    cam.SetRotation(Map().GetRotation());
    CameraTweenMove(cam.GetPosition(), level, true, nullptr);
}

// Rises from 0 at minDis to 1 at the critical level: with the defaults of 8 and 25, a distance of
// 16.5 gives 0.5. GetUIScaleRate takes over from there.
float MapMgrInteraction::GetMapUIScaleRate() {
    const float d = Distance();
    const float critical = camDisLevel[static_cast<std::size_t>(criticalLev)];
    if (d > critical)
        return 1.0f;
    if (d < minDis)
        return 0.0f;
    return InverseLerp(minDis, critical, d);
}

// Stays 0 up to the critical level and reaches 1 at the fit distance: between 25 and a fit of 66,
// a distance of 45.5 gives 0.5.
float MapMgrInteraction::GetUIScaleRate() {
    const float d = Distance();
    const float critical = camDisLevel[static_cast<std::size_t>(criticalLev)];
    if (d < critical)
        return 0.0f;
    if (d > MaxFitScreenDistance())
        return 1.0f;
    return InverseLerp(critical, MaxFitScreenDistance(), d);
}

std::optional<engine::Vector2> MapMgrInteraction::GetLocalHitFromScreenPos(engine::Vector2 screen) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return std::nullopt;
    // The depth handed to the camera is its distance from the map, so the point lands on the map's
    // plane. The bounds test that follows works in local space and thus needs the unscaled size.
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, Distance()});
    const engine::Vector3 local = Map().InverseTransformPoint(world);
    const engine::Vector2 size = MapSize();
    if (std::abs(local.x) > size.x / 2.0f || std::abs(local.y) > size.y / 2.0f)
        return std::nullopt;
    return engine::Vector2{local.x, local.y};
}

void MapMgrInteraction::SetZoomLevel(float z) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return;
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    const engine::Vector2 middle{static_cast<float>(camera->PixelWidth()) / 2.0f,
                                 static_cast<float>(camera->PixelHeight()) / 2.0f};
    const std::optional<engine::Vector2> hit = GetLocalHitFromScreenPos(middle);
    const engine::Vector3 point = hit ? Map().TransformPoint({hit->x, hit->y, 0.0f}) : Map().GetPosition();
    const engine::Vector3 toward = (point - cam.GetPosition()).Normalized();
    // The camera slides along the line between itself and the point: a share of 0.5 with a fit of
    // 66 leaves it 33 units away.
    engine::Vector3 at = point - toward * (std::clamp(z, 0.0f, 1.0f) * MaxFitScreenDistance());
    // A share of 0 would put the camera on the point itself, so it is held a small step in front
    // of the plane.
    const float least = Map().GetLocalScale().y * 0.01f;
    if ((point - at).SqrMagnitude() < least)
        at = point - Map().Forward() * least;
    cam.SetPosition(at);
}

engine::Vector2 MapMgrInteraction::MapRectScale(engine::GameObject* object) {
    if (object == nullptr) {
        engine::Log::Error("WorldMapParent is Null");
        return {};
    }
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) {
        engine::Log::Error("MeshFilter is Null");
        return {};
    }
    if (!renderer->mesh) {
        engine::Log::Error("mesh is Null");
        return {};
    }
    // The box is taken from the mesh's own vertices, so the object's scale plays no part. A mesh
    // needs at least four vertices; exactly three give a zero size without a log entry.
    const std::vector<engine::Vector3>& vertices = renderer->mesh->Vertices();
    if (vertices.size() <= 3) {
        if (vertices.size() < 3)
            engine::Log::Error("不是一个规整的面片");
        return {};
    }
    engine::Vector3 lo = vertices.front(), hi = vertices.front();
    for (const engine::Vector3& v : vertices) {
        lo = engine::Vector3::Min(lo, v);
        hi = engine::Vector3::Max(hi, v);
    }
    return {hi.x - lo.x, hi.y - lo.y};
}

// Step glides on the velocity while no drag is on, so passing a zero velocity also stops an
// earlier glide.
void MapMgrInteraction::SetDraggingStatus(bool dragging, engine::Vector2 velocity) {
    _isDragging = dragging;
    _velocity = velocity;
}

void MapMgrInteraction::Pan(engine::Vector2 move) {
    engine::Camera* camera = mainCamera();
    const float fit = MaxFitScreenDistance();
    if (camera == nullptr || fit == 0.0f)
        return;
    // Turns pixels into world units, fewer the closer the camera is. At half the fit distance and
    // 17.6 pixels per unit, a drag of 100 pixels moves the camera about 2.8 units, against the
    // finger's direction.
    const float k = Distance() / fit / _fixedRate;
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    cam.SetPosition(cam.GetPosition() + engine::Vector3{-move.x * k, -move.y * k, 0.0f});
}

// Holds the distance between minDis and the fit by changing z alone.
void MapMgrInteraction::ClampDistance() {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return;
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    engine::Vector3 p = cam.GetPosition();
    const float mapZ = Map().GetPosition().z;
    if (mapZ - p.z > MaxFitScreenDistance())
        p.z = mapZ - MaxFitScreenDistance();
    else if (mapZ - p.z < minDis)
        p.z = mapZ - minDis;
    cam.SetPosition(p);
}

void MapMgrInteraction::PinchStep(engine::Vector2 centre, float rate) {
    engine::Camera* camera = mainCamera();
    const float fit = MaxFitScreenDistance();
    if (camera == nullptr || fit == 0.0f)
        return;
    // A centre off the map falls back to the map's local origin, so the zoom still has a point to
    // head for.
    const engine::Vector2 hit = GetLocalHitFromScreenPos(centre).value_or(engine::Vector2{});
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    const engine::Vector3 toward = Map().TransformPoint({hit.x, hit.y, 0.0f}) - cam.GetPosition();
    // The step is a share of the remaining way, not a fixed length, so it shrinks as the camera
    // nears. With a fit of 66, 17.6 pixels per unit and a rate of 10, it is about 0.75 percent of
    // the way. Moving along this line keeps the map point under the fingers.
    cam.SetPosition(cam.GetPosition() + toward * (1.0f / fit / _fixedRate * rate * WheelRate2Dis));
    // The distance is clamped first so that the level is judged from where the camera really ends
    // up.
    ClampDistance();
    CheckOutlineLevel();
}

// A level changes when the distance of its neighbour is reached, not halfway, which stops flicker
// around a border. From level 2 at 25, the camera must come to 16 for level 1 or go to 38 for
// level 3; back from level 1, it needs 25 again.
void MapMgrInteraction::CheckOutlineLevel() {
    const float d = Distance();
    const std::int32_t level = CurrentFocusLevel;
    if (level > 0 && d <= camDisLevel[static_cast<std::size_t>(level - 1)]) {
        CurrentFocusLevel = level - 1;
        BroadcastLevel(CurrentFocusLevel);
    } else if (level < scaleLevel - 1 && d >= camDisLevel[static_cast<std::size_t>(level + 1)]) {
        CurrentFocusLevel = level + 1;
        BroadcastLevel(CurrentFocusLevel);
    }
}

std::int32_t MapMgrInteraction::RegionUnder(engine::Vector2 screen) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return 0;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, Distance()});
    for (engine::Collider2D* hit : engine::PhysicsWorld2D::Main().OverlapPointAll({world.x, world.y})) {
        auto* owner = static_cast<engine::GameObject*>(hit->userData);
        // A collider without an owner gets an empty name, which fails the prefix test, so the
        // owner is not null below. The first match ends the search: "Territory_12" gives 12.
        const std::string_view name = owner != nullptr ? std::string_view(owner->GetName()) : std::string_view();
        if (!name.starts_with(kTerritoryPrefix))
            continue;
        // The id is the second part of the name, read as an integer.
        return std::atoi(owner->GetName().c_str() + std::char_traits<char>::length(kTerritoryPrefix));
    }
    return 0;
}

// With a region selected, a tap just clears it, even when it lands on another region; selecting
// that one takes a second tap. Listeners get the message in both cases, with 0 for no selection.
void MapMgrInteraction::OnFingerTap(engine::Vector2 screen) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr || !camera->IsEnabled())
        return;
    if (SelectedTerritory != 0) {
        SelectedTerritory = 0;
    } else {
        SelectedTerritory = RegionUnder(screen);
        if (SelectedTerritory != 0)
            UnitsAudioHelper::PlayeUIClip("TapMapRegion");
    }
    Messenger<std::int32_t>::Broadcast("MSG_ClickTerritory", SelectedTerritory, MessengerMode::DontRequireListener);
}

// Works above the critical level alone: with the defaults, level 4 flies to 3 and 3 to 2, while at
// 2 nothing happens. Without force, a flight in progress is not redirected.
void MapMgrInteraction::OnDoubleTap(engine::Vector2 screen) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr || CurrentFocusLevel <= criticalLev)
        return;
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    cam.SetRotation(Map().GetRotation());
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, Distance()});
    CameraTweenMove(world, CurrentFocusLevel - 1, false, nullptr);
}

void MapMgrInteraction::LimitBorder() {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr)
        return;
    const float d = Distance();
    // MapRect is centred on the origin, so the view's corners are made relative to the map's
    // position before the two are compared.
    const engine::Vector3 mapPos = Map().GetPosition();
    const engine::Vector3 topRight = camera->ViewportToWorldPoint({1.0f, 1.0f, d}) - mapPos;
    const engine::Vector3 bottomLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, d}) - mapPos;
    const engine::Rect r = MapRect();
    const engine::Vector3 shift{KeepWithin(r.XMin(), r.XMax(), bottomLeft.x, topRight.x),
                                KeepWithin(r.YMin(), r.YMax(), bottomLeft.y, topRight.y), 0.0f};
    engine::Transform& cam = camera->GetGameObject().GetTransform();
    cam.SetPosition(cam.GetPosition() + shift);
}

void MapMgrInteraction::Step(float dt) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr || !camera->IsEnabled())
        return;
    // Done before the movement so that the flight and the border below work with the new shape's
    // limits. An aspect of 0 means the fit has not been worked out yet.
    if (_fitAspect != 0.0f && camera->Aspect() != _fitAspect)
        ReloadLimitScale();
    if (_tweenActive) {
        _tweenTime += dt;
        // A flight lasts one second; the clamp makes a long last frame land exactly on the target.
        const float t = QuartInOut(std::clamp(_tweenTime, 0.0f, 1.0f));
        camera->GetGameObject().GetTransform().SetPosition(_orgPos + (_tgtPos - _orgPos) * t);
        if (_tweenTime >= 1.0f) {
            // The flag is cleared and the callback moved out before it runs, so the callback can
            // itself start a new flight without having it wiped afterwards.
            _tweenActive = false;
            BroadcastLevel(CurrentFocusLevel);
            if (auto done = std::move(_tweenDone))
                done();
        }
    }
    if (inertia && _velocity.SqrMagnitude() >= 1e-10f && !_isDragging) {
        // The rate is the share of speed left after one second, raised to dt so that the glide
        // does not depend on the frame rate: 1000 pixels per second fall to 135 after a second.
        // Below 1, an axis stops for good.
        const float keep = std::pow(decelerationRate, dt);
        _velocity.x *= keep;
        _velocity.y *= keep;
        if (std::abs(_velocity.x) < 1.0f)
            _velocity.x = 0.0f;
        if (std::abs(_velocity.y) < 1.0f)
            _velocity.y = 0.0f;
        Pan(_velocity * dt);
    }
    // Comes last, so it corrects whatever the resize, the flight and the glide did to the
    // position.
    LimitBorder();
}

// Unscaled time keeps the camera moving at its own pace when the game's time is slowed or paused.
void MapMgrInteraction::OnFrame() {
    Step(engine::Time::UnscaledDeltaTime());
}

void MapMgrInteraction::OnTap(engine::TapGesture& gesture) {
    OnFingerTap(gesture.position);
}

void MapMgrInteraction::OnDoubleTapGesture(engine::TapGesture& gesture) {
    OnDoubleTap(gesture.position);
}

void MapMgrInteraction::OnDrag(engine::DragGesture& gesture) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr || !camera->IsEnabled() || InPinch)
        return;
    if (gesture.phase == engine::GesturePhase::Started) {
        SetDraggingStatus(true, {});
    } else if (gesture.phase == engine::GesturePhase::Updated) {
        _isDragging = true;
        const float dt = engine::Time::UnscaledDeltaTime();
        // The finger's speed is blended in over several frames, so one jerky frame does not decide
        // the glide. At 60 frames per second k is about 0.17: a move of 10 pixels is 600 per
        // second and lifts a velocity of 0 to 100. A dt of 0 is skipped, as it would be divided
        // by.
        if (dt > 0.0f) {
            const float k = std::clamp(dt * 10.0f, 0.0f, 1.0f);
            _velocity = _velocity + (gesture.deltaMove * (1.0f / dt) - _velocity) * k;
        }
        Pan(gesture.deltaMove);
    } else if (gesture.phase == engine::GesturePhase::Ended) {
        // The velocity is left as it is, and Step turns it into the glide.
        _isDragging = false;
    }
}

void MapMgrInteraction::OnPinch(engine::PinchGesture& gesture) {
    if (gesture.phase == engine::GesturePhase::Started) {
        InPinch = true;
        // OnDrag ignores events during a pinch, including the end of a drag, so the drag state
        // must be cleared here.
        SetDraggingStatus(false, {});
    } else if (gesture.phase == engine::GesturePhase::Updated) {
        InPinch = true;
        // Tiny changes are dropped so that fingers held still do not make the map creep.
        if (std::abs(gesture.delta) > 0.1f)
            PinchStep(gesture.position, gesture.delta);
    } else if (gesture.phase == engine::GesturePhase::Ended) {
        InPinch = false;
    }
}

} // namespace Zarn
