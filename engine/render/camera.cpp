/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * World conversions and frustum planes are computed on demand from WorldToCameraMatrix and
 * ProjectionMatrix, so a matrix set by hand reaches them all, and a changed setting or transform
 * shows at the next call. PixelRect feeds the screen conversions and, unless one is set, the
 * aspect ratio. Drawing itself is handed to Graphics.
 */
#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Holds plain pointers that own nothing, so the destructor must erase its camera or the list would
// dangle. AllCameras hands out this same vector: enabling or disabling a camera while looping over
// it can invalidate the loop.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

float Sign(float v) {
    return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
}

// Scales the plane so that its normal has length 1; only then do a dot product and w add up to a
// world distance that SphereInPlanes can hold against a radius.
Vector4 Plane(const Vector4& a, const Vector4& b, float sign) {
    const Vector4 p = a + b * sign;
    const float len = Vector3(p).Magnitude();
    return len > 0 ? p / len : p;
}

} // namespace

Camera::Camera(const Camera& other) : Component(other) {
    CopySettings(other);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Cameras();
}

void Camera::OnEnabled() {
    if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end())
        Cameras().push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Cameras(), this);
}

Vector3 Camera::Position() const {
    return GetTransform().GetPosition();
}
Quaternion Camera::Rotation() const {
    return GetTransform().GetRotation();
}
Vector3 Camera::Forward() const {
    return Rotation() * Vector3::Forward();
}
Vector3 Camera::Right() const {
    return Rotation() * Vector3::Right();
}
Vector3 Camera::Up() const {
    return Rotation() * Vector3::Up();
}

std::array<int, 4> Camera::PixelRect() const {
    const int tw = targetTexture ? targetTexture->Width() : Screen::width;
    const int th = targetTexture ? targetTexture->Height() : Screen::height;
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    // Rounds the edges, not the size, so neighbouring views meet without gap or overlap: on a
    // target 101 wide, two halves cover 0 to 51 and 51 to 101.
    const int px = static_cast<int>(std::lround(x0 * tw)), py = static_cast<int>(std::lround(y0 * th));
    return {px, py, std::max(0, static_cast<int>(std::lround(x1 * tw)) - px),
            std::max(0, static_cast<int>(std::lround(y1 * th)) - py)};
}

int Camera::PixelWidth() const {
    return PixelRect()[2];
}
int Camera::PixelHeight() const {
    return PixelRect()[3];
}

float Camera::Aspect() const {
    if (_aspect)
        return *_aspect;
    const auto r = PixelRect();
    return r[3] > 0 ? static_cast<float>(r[2]) / static_cast<float>(r[3]) : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (_worldToCamera)
        return *_worldToCamera;
    // Scale is left out: a camera under a scaled parent still sees the world at its true size.
    return Matrix4x4::WorldToCamera(Position(), Rotation());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (_projection)
        return *_projection;
    if (orthographic) {
        // A size of 5 with aspect 2 spans -10 to 10 across and -5 to 5 upwards.
        const float h = orthographicSize, w = h * Aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
    Matrix4x4 p = ProjectionMatrix();
    const Vector4 q = p.Inverse() * Vector4{Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f};
    const float dot = Vector4::Dot(clipPlane, q);
    // Scaled so that c dotted with q is 2. Row 2 becomes c minus row 3, so the near plane, row 3
    // plus row 2, is c itself, while q, where row 3 gives 1, gets depth 2 - 1 = 1 and stays on the
    // far plane.
    const Vector4 c = clipPlane * (dot != 0 ? 2.0f / dot : 0.0f);
    p.At(2, 0) = c.x - p.At(3, 0);
    p.At(2, 1) = c.y - p.At(3, 1);
    p.At(2, 2) = c.z - p.At(3, 2);
    p.At(2, 3) = c.w - p.At(3, 3);
    return p;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4{view.x, view.y, view.z, 1.0f};
    const float w = clip.w != 0 ? clip.w : 1e-20f;
    // Check z before using x and y: it is negative behind the camera, where the perspective divide
    // mirrors the other two.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    const Matrix4x4 invProjection = ProjectionMatrix().Inverse();
    const Vector3 nearView = invProjection.MultiplyPoint({nx, ny, -1.0f});
    const Vector3 farView = invProjection.MultiplyPoint({nx, ny, 1.0f});
    // Along the ray through this point, find where the view depth equals the asked distance.
    const float span = farView.z - nearView.z;
    // For distance 10 with near 5 and far 45000, view z runs from -5 to -45000, so t is (-10 + 5)
    // / -44995, about 0.00011. It is not clamped, so distances outside the clip range extend the
    // ray.
    const float t = span != 0 ? (-viewport.z - nearView.z) / span : 0.0f;
    const Vector3 view = nearView + (farView - nearView) * t;
    return WorldToCameraMatrix().Inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const auto r = PixelRect();
    return {r[0] + v.x * r[2], r[1] + v.y * r[3], v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const auto r = PixelRect();
    // An empty rectangle gives 0 here instead of a division by zero.
    return {r[2] ? (s.x - r[0]) / r[2] : 0.0f, r[3] ? (s.y - r[1]) / r[3] : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

std::array<Vector4, 6> Camera::FrustumPlanes() const {
    // Planes of the clip volume read off the rows of the view-projection matrix, in world space.
    const Matrix4x4 m = ViewProjectionMatrix();
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // A point is inside when -w <= x <= w, that is, when row 3 plus row 0 and row 3 minus row 0
    // both give at least 0; the y and z pairs work alike.
    return {Plane(r3, r0, 1),  Plane(r3, r0, -1), Plane(r3, r1, 1),
            Plane(r3, r1, -1), Plane(r3, r2, 1),  Plane(r3, r2, -1)};
}

// Rejects a sphere only when it lies wholly behind one plane: with radius 2, a centre 1.5 outside
// still counts, 2.5 does not. Near a corner a sphere can pass all six without reaching the volume.
bool Camera::SphereInPlanes(const std::array<Vector4, 6>& planes, const BoundingSphere& s) {
    for (const Vector4& p : planes)
        if (Vector3::Dot(Vector3(p), s.position) + p.w < -s.radius)
            return false;
    return true;
}

int Camera::AddPreCullHook(PreCullHook hook) {
    // Both hook lists draw on one counter, so an id names a single hook of this camera and
    // RemoveHook need not know its kind.
    _preCull.emplace_back(_nextHookId, std::move(hook));
    return _nextHookId++;
}

int Camera::AddRenderImageHook(RenderImageHook hook) {
    _renderImage.emplace_back(_nextHookId, std::move(hook));
    return _nextHookId++;
}

void Camera::RemoveHook(int id) {
    std::erase_if(_preCull, [id](const auto& h) { return h.first == id; });
    std::erase_if(_renderImage, [id](const auto& h) { return h.first == id; });
}

void Camera::Render() {
    Graphics::RenderCamera(*this);
}

void Camera::CopyFrom(const Camera& o) {
    CopySettings(o);
    GetTransform().SetPosition(o.Position());
    GetTransform().SetRotation(o.Rotation());
}

// Serves the copy constructor and CopyFrom, so a new setting belongs here. An unset matrix or
// aspect is copied as unset, which drops one set here earlier; the target texture becomes shared.
void Camera::CopySettings(const Camera& o) {
    depth = o.depth;
    cullingMask = o.cullingMask;
    clearFlags = o.clearFlags;
    backgroundColor = o.backgroundColor;
    orthographic = o.orthographic;
    orthographicSize = o.orthographicSize;
    fieldOfView = o.fieldOfView;
    nearClipPlane = o.nearClipPlane;
    farClipPlane = o.farClipPlane;
    rect = o.rect;
    targetTexture = o.targetTexture;
    layerCullDistances = o.layerCullDistances;
    allowHDR = o.allowHDR;
    allowMSAA = o.allowMSAA;
    useOcclusionCulling = o.useOcclusionCulling;
    _aspect = o._aspect;
    _worldToCamera = o._worldToCamera;
    _projection = o._projection;
}

} // namespace engine
