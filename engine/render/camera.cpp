#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

float Sign(float v) {
    return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
}

Vector4 Row(const Mat4& m, int r) {
    return {m.At(r, 0), m.At(r, 1), m.At(r, 2), m.At(r, 3)};
}

Vector4 Plane(const Vector4& a, const Vector4& b, float sign) {
    Vector4 p{a.x + sign * b.x, a.y + sign * b.y, a.z + sign * b.z, a.w + sign * b.w};
    const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    return len > 0 ? Vector4{p.x / len, p.y / len, p.z / len, p.w / len} : p;
}

} // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Cameras();
}

void Camera::SetPose(const Vector3& position, const Quaternion& rotation) {
    _position = position;
    _rotation = rotation;
}

Vector3 Camera::Forward() const {
    return rmath::Rotate(_rotation, {0, 0, 1});
}
Vector3 Camera::Right() const {
    return rmath::Rotate(_rotation, {1, 0, 0});
}
Vector3 Camera::Up() const {
    return rmath::Rotate(_rotation, {0, 1, 0});
}

std::array<int, 4> Camera::PixelRect() const {
    const int tw = targetTexture ? targetTexture->Width() : Screen::width;
    const int th = targetTexture ? targetTexture->Height() : Screen::height;
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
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

Mat4 Camera::WorldToCameraMatrix() const {
    if (_worldToCamera)
        return *_worldToCamera;
    // The inverse of the camera's pose, then a flip of z: the device's view space looks down -z.
    const Quaternion inv{-_rotation.x, -_rotation.y, -_rotation.z, _rotation.w};
    const Mat4 view = Mat4::Rotate(inv) * Mat4::Translate(rmath::Mul(_position, -1.0f));
    return Mat4::Scale({1, 1, -1}) * view;
}

Mat4 Camera::ProjectionMatrix() const {
    if (_projection)
        return *_projection;
    if (orthographic) {
        const float h = orthographicSize, w = h * Aspect();
        return Mat4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Mat4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
    Mat4 p = ProjectionMatrix();
    const Vector4 q = p.Inverse() * Vector4{Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f};
    const float dot = clipPlane.x * q.x + clipPlane.y * q.y + clipPlane.z * q.z + clipPlane.w * q.w;
    const float s = dot != 0 ? 2.0f / dot : 0.0f;
    const Vector4 c{clipPlane.x * s, clipPlane.y * s, clipPlane.z * s, clipPlane.w * s};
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
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    const Mat4 invProjection = ProjectionMatrix().Inverse();
    const Vector3 nearView = invProjection.MultiplyPoint({nx, ny, -1.0f});
    const Vector3 farView = invProjection.MultiplyPoint({nx, ny, 1.0f});
    // Along the ray through this point, find where the view depth equals the asked distance.
    const float span = farView.z - nearView.z;
    const float t = span != 0 ? (-viewport.z - nearView.z) / span : 0.0f;
    const Vector3 view = rmath::Add(nearView, rmath::Mul(rmath::Sub(farView, nearView), t));
    return WorldToCameraMatrix().Inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const auto r = PixelRect();
    return {r[0] + v.x * r[2], r[1] + v.y * r[3], v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const auto r = PixelRect();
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
    const Mat4 m = ViewProjectionMatrix();
    const Vector4 r0 = Row(m, 0), r1 = Row(m, 1), r2 = Row(m, 2), r3 = Row(m, 3);
    return {Plane(r3, r0, 1),  Plane(r3, r0, -1), Plane(r3, r1, 1),
            Plane(r3, r1, -1), Plane(r3, r2, 1),  Plane(r3, r2, -1)};
}

bool Camera::SphereInPlanes(const std::array<Vector4, 6>& planes, const BoundingSphere& s) {
    for (const Vector4& p : planes)
        if (p.x * s.position.x + p.y * s.position.y + p.z * s.position.z + p.w < -s.radius)
            return false;
    return true;
}

int Camera::AddPreCullHook(PreCullHook hook) {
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
    enabled = o.enabled;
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
    _position = o._position;
    _rotation = o._rotation;
    _aspect = o._aspect;
    _worldToCamera = o._worldToCamera;
    _projection = o._projection;
}

} // namespace engine
