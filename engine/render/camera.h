#pragma once

#include "engine/math/vector.h"
#include "engine/render/bounding_sphere.h"
#include "engine/render/render_math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags : std::uint8_t { Skybox, SolidColor, Depth, Nothing };

/// A part of the target, from 0 to 1 in each direction, measured from the bottom left.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

/// A point of view: where it is, what it sees (layers, clip range, projection) and where it
/// draws (the screen or a render texture, within a viewport rectangle). Cameras draw in order
/// of `depth`. Its projections and frustum tests need no drawing and no device, so targeting
/// works on frames that are not drawn.
///
/// World space is left-handed with y up; the camera looks along its local +z.
class Camera {
public:
    static constexpr float kDefaultNear = 5.0f;
    static constexpr float kDefaultFar = 45000.0f;

    using PreCullHook = std::function<void(Camera&)>;
    /// Called with the finished image; must leave its result in `destination` (nullptr: the
    /// screen), for instance with Graphics::Blit through a material.
    using RenderImageHook = std::function<void(Camera&, const std::shared_ptr<RenderTexture>& source,
                                               const std::shared_ptr<RenderTexture>& destination)>;

    Camera();
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    /// Every live camera, in order of creation.
    static const std::vector<Camera*>& AllCameras();

    bool enabled = true;
    float depth = 0.0f;
    /// Bit n set: renderers of layer n are drawn.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool orthographic = false;
    /// Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = kDefaultNear;
    float farClipPlane = kDefaultFar;
    ViewportRect rect;
    std::shared_ptr<RenderTexture> targetTexture;
    /// Per layer: renderers farther than this are not drawn; 0 uses the far clip plane.
    std::array<float, 32> layerCullDistances{};
    bool allowHDR = false;
    bool allowMSAA = false;
    bool useOcclusionCulling = false;
    std::string name;

    void SetPosition(const Vector3& position) { _position = position; }
    void SetRotation(const Quaternion& rotation) { _rotation = rotation; }
    void SetPose(const Vector3& position, const Quaternion& rotation);
    const Vector3& Position() const { return _position; }
    const Quaternion& Rotation() const { return _rotation; }
    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    /// Width over height of the pixel rectangle, unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    int PixelWidth() const;
    int PixelHeight() const;
    /// x, y, width, height in pixels of the target.
    std::array<int, 4> PixelRect() const;

    /// World to the camera's view space, which looks down -z as the device expects.
    Mat4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& matrix) { _worldToCamera = matrix; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
    Mat4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Mat4& matrix) { _projection = matrix; }
    void ResetProjectionMatrix() { _projection.reset(); }
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }
    /// This camera's projection with its near plane replaced by `clipPlane` (in view space), so
    /// that nothing on the plane's negative side is drawn.
    Mat4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

    /// Pixels from the bottom left of the target; z is the distance along the view direction.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// 0 to 1 across the camera's rectangle; z is the distance along the view direction.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;

    /// The six frustum planes (left, right, bottom, top, near, far) as (normal, distance), with
    /// normals pointing inwards.
    std::array<Vector4, 6> FrustumPlanes() const;
    /// Whether a sphere touches the frustum.
    bool IsVisible(const BoundingSphere& sphere) const { return SphereInPlanes(FrustumPlanes(), sphere); }
    static bool SphereInPlanes(const std::array<Vector4, 6>& planes, const BoundingSphere& sphere);

    /// Runs before the camera culls, each time it draws.
    int AddPreCullHook(PreCullHook hook);
    /// Runs on the finished image, in the order added.
    int AddRenderImageHook(RenderImageHook hook);
    void RemoveHook(int id);
    const std::vector<std::pair<int, PreCullHook>>& PreCullHooks() const { return _preCull; }
    const std::vector<std::pair<int, RenderImageHook>>& RenderImageHooks() const { return _renderImage; }

    /// Draws this camera once now, enabled or not.
    void Render();
    /// Takes every setting of another camera, its pose included; hooks stay.
    void CopyFrom(const Camera& other);

private:
    Vector3 _position;
    Quaternion _rotation;
    std::optional<float> _aspect;
    std::optional<Mat4> _worldToCamera;
    std::optional<Mat4> _projection;
    std::vector<std::pair<int, PreCullHook>> _preCull;
    std::vector<std::pair<int, RenderImageHook>> _renderImage;
    int _nextHookId = 1;
};

} // namespace engine
