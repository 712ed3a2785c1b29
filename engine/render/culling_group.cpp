/*
 * Tracks which spheres the target camera sees and which distance band each lies in. Update
 * compares fresh results with the stored ones and raises onStateChanged where they differ;
 * IsVisible and GetDistance only return what is stored. The sphere, visibility and band vectors
 * run in parallel by index, so they must be resized together.
 */
#include "engine/render/culling_group.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<CullingGroup*>& Groups() {
    static std::vector<CullingGroup*> groups;
    return groups;
}

} // namespace

CullingGroup::CullingGroup() {
    Groups().push_back(this);
}

CullingGroup::~CullingGroup() {
    std::erase(Groups(), this);
}

const std::vector<CullingGroup*>& CullingGroup::AllGroups() {
    return Groups();
}

void CullingGroup::SetBoundingSpheres(std::span<const BoundingSphere> spheres) {
    _spheres.assign(spheres.begin(), spheres.end());
    _visible.resize(_spheres.size(), false);
    _bands.resize(_spheres.size(), 0);
    // Keeps an earlier count, cut to the new size, and takes all spheres if it was 0: after 3, a
    // list of 2 gives 2 and a list of 10 gives 3.
    _count = std::min<int>(_count ? _count : static_cast<int>(_spheres.size()), static_cast<int>(_spheres.size()));
}

void CullingGroup::SetBoundingSphereCount(int count) {
    if (count < 0 || count > static_cast<int>(_spheres.size()))
        throw ArgumentError("sphere count outside the spheres given");
    _count = count;
}

void CullingGroup::SetBoundingDistances(std::span<const float> distances) {
    _distances.assign(distances.begin(), distances.end());
}

void CullingGroup::SetDistanceReferencePoint(Transform* reference) {
    _referenceTransform = reference;
}

bool CullingGroup::IsVisible(int index) const {
    if (index < 0 || index >= _count)
        throw IndexError("sphere index outside the culling group");
    return _visible[index];
}

int CullingGroup::GetDistance(int index) const {
    if (index < 0 || index >= _count)
        throw IndexError("sphere index outside the culling group");
    return _bands[index];
}

// The distances must rise: 10 and 50 make band 0 below 10, band 1 from 10 to below 50, and band 2
// from there on.
int CullingGroup::BandOf(float distance) const {
    for (std::size_t i = 0; i < _distances.size(); ++i)
        if (distance < _distances[i])
            return static_cast<int>(i);
    return static_cast<int>(_distances.size());
}

void CullingGroup::Update() {
    std::optional<Vector3> reference = _reference;
    if (const Transform* follow = _referenceTransform.Get())
        reference = follow->GetPosition();
    std::optional<std::array<Vector4, 6>> planes;
    if (const Camera* camera = targetCamera.Get())
        planes = camera->FrustumPlanes();
    for (int i = 0; i < _count; ++i) {
        const BoundingSphere& s = _spheres[i];
        // Without a target camera there are no planes, and every sphere counts as hidden.
        const bool visible = planes && Camera::SphereInPlanes(*planes, s);
        int band = _bands[i];
        // Measures to the sphere's surface: 12 away with radius 3 counts as 9, and a reference
        // inside it as 0.
        if (reference && !_distances.empty())
            band = BandOf(std::max(0.0f, Vector3::Distance(*reference, s.position) - s.radius));
        if (visible == _visible[i] && band == _bands[i])
            continue;
        const CullingGroupEvent e{i, visible, _visible[i], band, _bands[i]};
        // Stored before the callback, so a handler that asks IsVisible or GetDistance gets the new
        // state.
        _visible[i] = visible;
        _bands[i] = band;
        if (!onStateChanged)
            continue;
        try {
            // A standard exception is logged and the loop goes on, so the remaining spheres are
            // still updated.
            onStateChanged(e);
        } catch (const std::exception&) {
            Log::CurrentException("culling group state change");
        }
    }
}

// The group stays in AllGroups until it is destroyed, but with a count of 0 Update has nothing to
// visit.
void CullingGroup::Dispose() {
    onStateChanged = nullptr;
    targetCamera.Reset();
    _referenceTransform.Reset();
    _spheres.clear();
    _visible.clear();
    _bands.clear();
    _count = 0;
}

} // namespace engine
