#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/render/bounding_sphere.h"
#include "engine/scene/component.h"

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

/// A point of view, as a component: it stands where its object's transform puts it, sees what
/// its settings say (layers, clip range, projection) and draws to the screen or a render
/// texture, within a viewport rectangle. While it is enabled on an active object the frame loop
/// draws it, cameras in order of `depth`. Its projections and frustum tests need no drawing and
/// no device, so targeting works on frames that are not drawn.
///
/// World space is left-handed with y up; the camera looks along its object's +z.
class Camera : public Component {
public:
    static constexpr float kDefaultNear = 5.0f;
    static constexpr float kDefaultFar = 45000.0f;

    using PreCullHook = std::function<void(Camera&)>;
    /// Called with the finished image; must leave its result in `destination` (nullptr: the
    /// screen), for instance with Graphics::Blit through a material.
    using RenderImageHook = std::function<void(Camera&, const std::shared_ptr<RenderTexture>& source,
                                               const std::shared_ptr<RenderTexture>& destination)>;

    Camera() = default;
    /// A copy (a clone) takes the settings and any set matrices; hooks stay with the original.
    Camera(const Camera& other);
    ~Camera() override;

    /// Every camera that is enabled on an active object, in the order they were switched on.
    static const std::vector<Camera*>& AllCameras();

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

    /// Its transform's world position and rotation.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    /// Width over height of the pixel rectangle, unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    int PixelWidth() const;
    int PixelHeight() const;
    /// x, y, width, height in pixels of the target.
    std::array<int, 4> PixelRect() const;

    /// World to the camera's view space, which looks down -z as the device expects.
    Matrix4x4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { _worldToCamera = matrix; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { _projection = matrix; }
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }
    /// This camera's projection with its near plane replaced by `clipPlane` (in view space), so
    /// that nothing on the plane's negative side is drawn.
    Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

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
    /// Takes every setting of another camera, and moves this one's transform to its world pose;
    /// hooks and whether this camera is enabled stay.
    void CopyFrom(const Camera& other);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void CopySettings(const Camera& other);

    std::optional<float> _aspect;
    std::optional<Matrix4x4> _worldToCamera;
    std::optional<Matrix4x4> _projection;
    std::vector<std::pair<int, PreCullHook>> _preCull;
    std::vector<std::pair<int, RenderImageHook>> _renderImage;
    int _nextHookId = 1;
};

} // namespace engine
