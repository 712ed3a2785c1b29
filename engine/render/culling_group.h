#pragma once

#include "engine/render/bounding_sphere.h"
#include "engine/scene/ref.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Transform;

/// One sphere's change, as a culling group reports it.
struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    int currentDistance = 0;
    int previousDistance = 0;

    bool HasBecomeVisible() const { return isVisible && !wasVisible; }
    bool HasBecomeInvisible() const { return !isVisible && wasVisible; }
};

/// Many bounding spheres tested against one camera every frame, drawn or not, reporting only
/// what changed: a sphere became visible or invisible, or moved into another distance band.
/// Band i holds the spheres nearer than bounding distance i (measured from the reference point
/// to the sphere's surface) and not nearer than distance i - 1; the band past the last distance
/// has the index of the distance count. Spheres start invisible in band 0. It is a plain object
/// that a component owns; the camera and reference transform it follows are held by `Ref`, so a
/// destroyed camera just leaves every sphere invisible.
class CullingGroup {
public:
    using StateChanged = std::function<void(const CullingGroupEvent&)>;

    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    static const std::vector<CullingGroup*>& AllGroups();

    /// The spheres, copied; the count of those in use stays as set unless it exceeds them.
    void SetBoundingSpheres(std::span<const BoundingSphere> spheres);
    void SetBoundingSphereCount(int count);
    int BoundingSphereCount() const { return _count; }
    void SetBoundingDistances(std::span<const float> distances);
    void SetDistanceReferencePoint(const Vector3& point) { _reference = point; }
    /// Follows a transform's world position as the reference point, read every update.
    void SetDistanceReferencePoint(Transform* reference);
    /// Visibility is decided by this camera's frustum; with none, every sphere is invisible.
    Ref<Camera> targetCamera;
    StateChanged onStateChanged;

    bool IsVisible(int index) const;
    int GetDistance(int index) const;
    /// Retests every sphere now and reports the changes. The frame loop calls this once a frame
    /// (Graphics::Cull or Graphics::RenderFrame), whether or not the frame is drawn.
    void Update();
    /// Stops reporting and forgets the spheres.
    void Dispose();

private:
    int BandOf(float distance) const;

    std::vector<BoundingSphere> _spheres;
    std::vector<float> _distances;
    std::vector<bool> _visible;
    std::vector<int> _bands;
    int _count = 0;
    std::optional<Vector3> _reference;
    Ref<Transform> _referenceTransform;
};

} // namespace engine
